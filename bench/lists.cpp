// Per-frame cost of the recycling list: a 10,000-cell horizontal list scrolled every frame (cells
// leave the view, go to the pool and come back out for the cells entering it), beside the same
// frame with the list at rest.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/ui/i_recycling_scroller_delegate.h"
#include "framework/ui/recycling_scroller.h"
#include "framework/ui/recycling_scroller_cell_view.h"

using namespace engine;

namespace {

constexpr int kCells = 10000;
constexpr float kCellLength = 100;
constexpr float kSpacing = 10;

class FixedCells : public IRecyclingScrollerDelegate {
public:
    RecyclingScrollerCellView* cellTemplate = nullptr;
    int GetNumberOfCells(RecyclingScroller*) override { return kCells; }
    float GetCellViewSize(RecyclingScroller*, int) override { return kCellLength; }
    RecyclingScrollerCellView* GetCellView(RecyclingScroller* scroller, int, int) override {
        return scroller->GetCellView(cellTemplate);
    }
};

// A canvas with a 450-wide view at the screen's centre scrolling the list.
struct ListScene {
    std::unique_ptr<World> world;
    FixedCells source;
    RecyclingScroller* list = nullptr;

    ListScene() {
        Log::SetConsoleEnabled(false);
        world = std::make_unique<World>(std::string(MISSIONS_SOURCE_DIR) + "/content");
        auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        GameObject* view = GameObject::Create("List");
        view->SetActive(false);
        auto* rect = view->AddComponent<RectTransform>();
        rect->SetParent(canvas->transform, false);
        rect->sizeDelta = {450, 100};
        view->AddComponent<Image>();
        GameObject* content = GameObject::Create("Content");
        content->AddComponent<RectTransform>()->SetParent(rect, false);
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->content = static_cast<RectTransform*>(content->transform);
        list = view->AddComponent<RecyclingScroller>();
        list->scrollDirection = RecyclingScroller::ScrollDirectionEnum::Horizontal;
        list->spacing = kSpacing;
        view->SetActive(true);

        GameObject* cell = GameObject::Create("Cell");
        cell->AddComponent<RectTransform>()->sizeDelta = {kCellLength, kCellLength};
        cell->AddComponent<Image>();
        source.cellTemplate = cell->AddComponent<RecyclingScrollerCellView>();
        source.cellTemplate->cellIdentifier = "Cell";
        list->SetDelegate(&source);
        world->Step(1.0 / 60);
    }
};

void BM_RecyclingListScrolledEveryFrame(benchmark::State& state) {
    ListScene scene;
    float end = scene.list->GetScrollPositionForCellViewIndex(kCells - 1, RecyclingScroller::CellViewPositionEnum::Before);
    float position = 0;
    for (auto _ : state) {
        // 37 units a frame: a cell enters and another leaves every third frame or so.
        position += 37;
        if (position > end) position = 0;
        scene.list->SetScrollPosition(position);
        scene.world->Step(1.0 / 60);
    }
    state.counters["visible"] = static_cast<double>(scene.list->activeCellViews().Count);
}
BENCHMARK(BM_RecyclingListScrolledEveryFrame)->Unit(benchmark::kMicrosecond);

void BM_RecyclingListJumpingAcrossTheList(benchmark::State& state) {
    ListScene scene;
    int cell = 0;
    for (auto _ : state) {
        // Every frame a new range of cells: all visible cells recycle and come back out.
        cell = (cell + 4099) % kCells;
        scene.list->JumpToDataIndex(cell);
        scene.world->Step(1.0 / 60);
    }
}
BENCHMARK(BM_RecyclingListJumpingAcrossTheList)->Unit(benchmark::kMicrosecond);

void BM_RecyclingListAtRest(benchmark::State& state) {
    ListScene scene;
    for (auto _ : state) scene.world->Step(1.0 / 60);
}
BENCHMARK(BM_RecyclingListAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
