#pragma once
// Shared pieces of the list controls' tests: a fixture with a 1280x720 screen that builds canvases,
// rects and drop-downs; for the recycling list a cell that counts its redraws, a data source of
// fixed-length cells that counts what the list asks of it, and a fixture that builds a list at the
// centre of the screen.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/scroll_rect.h"
#include "framework/ui/drop_down_item.h"
#include "framework/ui/i_recycling_scroller_delegate.h"
#include "framework/ui/recycling_scroller.h"
#include "framework/ui/recycling_scroller_cell_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "tests/support/scene_fixture.h"

class CountingCellView : public RecyclingScrollerCellView {
    ENGINE_COMPONENT(CountingCellView, RecyclingScrollerCellView)
public:
    int refreshes = 0;
    void RefreshCellView() override { ++refreshes; }
};

class CountingDataSource : public IRecyclingScrollerDelegate {
public:
    int count = 0;
    std::function<float(int)> length = [](int) { return 100.0f; };
    RecyclingScrollerCellView* cellTemplate = nullptr;
    int sizeQueries = 0;
    int cellRequests = 0;

    int GetNumberOfCells(RecyclingScroller*) override { return count; }
    float GetCellViewSize(RecyclingScroller*, int dataIndex) override {
        ++sizeQueries;
        return length(dataIndex);
    }
    RecyclingScrollerCellView* GetCellView(RecyclingScroller* scroller, int dataIndex, int cellIndex) override;
};

namespace testing_support {

struct ListSettings {
    RecyclingScroller::ScrollDirectionEnum direction = RecyclingScroller::ScrollDirectionEnum::Horizontal;
    int cells = 20;
    float cellLength = 100;
    float spacing = 10;
    float viewLength = 450;
    bool loop = false;
    engine::ScrollRect::MovementType movement = engine::ScrollRect::MovementType::Elastic;
};

// A world with a 1280x720 screen and a canvas builder, for the list controls' tests.
class ListControlsFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Screen::SetSize(1280, 720);
    }
    engine::Canvas* MakeCanvas(const std::string& name = "Canvas") { return Create(name)->AddComponent<engine::Canvas>(); }
    // A rect under `parent` with point anchors at the parent's centre.
    engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                    engine::Vector2 size) {
        auto* rect = Create(name)->AddComponent<engine::RectTransform>();
        rect->SetParent(parent, false);
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return rect;
    }
    // An element with a label and a check image.
    DropDownItemElement* MakeElement(const std::string& name, engine::Transform* parent, engine::Vector2 size);
    // A 200x40 drop-down at (0, 50) in `parent`: face, arrow, mask, and a faded panel holding a
    // 120x30 item template.
    DropDownItem* MakeDropDown(const std::string& name, engine::Transform* parent);
};

class RecyclingScrollerFixture : public ListControlsFixture {
protected:
    // Builds the list (view, scroll view, content), lets `configure` set it up before it wakes,
    // gives it the data source and steps one frame so that it loads.
    RecyclingScroller* BuildList(const ListSettings& settings,
                                 const std::function<void(RecyclingScroller&)>& configure = {});
    // Cell indices of the visible cells, in list order.
    std::vector<int> VisibleCells() const;
    // Names of the container's children, in order, with "(off)" after inactive ones.
    std::vector<std::string> ContainerChildren() const;
    int PooledCells() const;
    // Every cell copy alive (the template not counted).
    int LiveCellCopies() const;
    // The cell's left edge (horizontal list) or top edge (vertical list) on screen, relative to the
    // view's leading edge.
    float ScreenOffsetOf(int cellIndex) const;

    CountingDataSource source;
    engine::Canvas* canvas = nullptr;
    engine::GameObject* view = nullptr;
    engine::ScrollRect* scroll = nullptr;
    RecyclingScroller* list = nullptr;
    engine::RectTransform* container = nullptr;
    CountingCellView* cellTemplate = nullptr;
};

}  // namespace testing_support
