#include "tests/framework/ui/list_controls_test_support.h"

#include "engine/core/reflection.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

ENGINE_REGISTER(CountingCellView)
void CountingCellView::Reflect(TypeBuilder<CountingCellView>&) {}

RecyclingScrollerCellView* CountingDataSource::GetCellView(RecyclingScroller* scroller, int, int) {
    ++cellRequests;
    RecyclingScrollerCellView* cell = scroller->GetCellView(cellTemplate);
    if (cell) cell->parentScroller = scroller;
    return cell;
}

namespace testing_support {

DropDownItemElement* ListControlsFixture::MakeElement(const std::string& name, Transform* parent, Vector2 size) {
    RectTransform* rect = MakeRect(name, parent, {}, size);
    auto* element = rect->gameObject->AddComponent<DropDownItemElement>();
    element->elementText = MakeRect("Label", rect, {}, size)->gameObject->AddComponent<Text>();
    element->checkImage = MakeRect("Check", rect, {}, {10, 10})->gameObject->AddComponent<Image>();
    return element;
}

DropDownItem* ListControlsFixture::MakeDropDown(const std::string& name, Transform* parent) {
    RectTransform* root = MakeRect(name, parent, {0, 50}, {200, 40});
    root->gameObject->SetActive(false);
    auto* item = root->gameObject->AddComponent<DropDownItem>();
    item->selectValue = MakeElement("Face", root, {200, 40});
    item->foldArrowFlag = MakeRect("Arrow", root, {90, 0}, {20, 20});
    item->menuBgMask = MakeRect("Mask", root, {}, {10, 10});
    item->menuBgMask->gameObject->AddComponent<Image>();
    item->itemButtonRoot = MakeRect("Items", root, {}, {50, 50});
    item->itemButtonRoot->gameObject->AddComponent<CanvasGroup>();
    item->itemTemplate = MakeElement("Template", item->itemButtonRoot, {120, 30});
    root->gameObject->SetActive(true);
    return item;
}

RecyclingScroller* RecyclingScrollerFixture::BuildList(const ListSettings& settings,
                                                       const std::function<void(RecyclingScroller&)>& configure) {
    bool horizontal = settings.direction == RecyclingScroller::ScrollDirectionEnum::Horizontal;
    canvas = MakeCanvas();
    view = Create("List");
    view->SetActive(false);
    auto* viewRect = view->AddComponent<RectTransform>();
    viewRect->SetParent(canvas->transform, false);
    viewRect->sizeDelta = horizontal ? Vector2{settings.viewLength, 100} : Vector2{200, settings.viewLength};
    view->AddComponent<Image>();
    RectTransform* content = MakeRect("Content", viewRect, {}, {10, 10});
    MakeRect("Left Over", content, {}, {10, 10});
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->movementType = settings.movement;
    list = view->AddComponent<RecyclingScroller>();
    list->scrollDirection = settings.direction;
    list->spacing = settings.spacing;
    list->loop = settings.loop;
    if (configure) configure(*list);
    view->SetActive(true);
    container = content;

    GameObject* templateObject = Create("CellTemplate");
    templateObject->AddComponent<RectTransform>()->sizeDelta = {settings.cellLength, settings.cellLength};
    templateObject->AddComponent<Image>();
    cellTemplate = templateObject->AddComponent<CountingCellView>();
    cellTemplate->cellIdentifier = "Cell";

    source.count = settings.cells;
    float cellLength = settings.cellLength;
    source.length = [cellLength](int) { return cellLength; };
    source.cellTemplate = cellTemplate;
    list->SetDelegate(&source);
    Step();
    return list;
}

std::vector<int> RecyclingScrollerFixture::VisibleCells() const {
    std::vector<int> cells;
    const auto& active = list->activeCellViews();
    for (int i = 0; i < active.Count; ++i)
        if (RecyclingScrollerCellView* cell = active[i].Get()) cells.push_back(cell->cellIndex);
    return cells;
}

std::vector<std::string> RecyclingScrollerFixture::ContainerChildren() const {
    std::vector<std::string> names;
    for (Transform* child : container->Children())
        names.push_back(child->gameObject->Name() + (child->gameObject->ActiveSelf() ? "" : "(off)"));
    return names;
}

int RecyclingScrollerFixture::PooledCells() const {
    Transform* pool = view->transform->Find("Recycled Cells");
    return pool ? pool->ChildCount() : -1;
}

int RecyclingScrollerFixture::LiveCellCopies() const {
    return static_cast<int>(FindObjectsOfType<CountingCellView>(true).size()) - 1;
}

float RecyclingScrollerFixture::ScreenOffsetOf(int cellIndex) const {
    const auto& active = list->activeCellViews();
    for (int i = 0; i < active.Count; ++i) {
        RecyclingScrollerCellView* cell = active[i].Get();
        if (!cell || cell->cellIndex != cellIndex) continue;
        Rect cellRect = static_cast<RectTransform*>(cell->transform)->ScreenRect();
        Rect viewRect = static_cast<RectTransform*>(view->transform)->ScreenRect();
        bool horizontal = list->scrollDirection == RecyclingScroller::ScrollDirectionEnum::Horizontal;
        return horizontal ? cellRect.XMin() - viewRect.XMin() : viewRect.YMax() - cellRect.YMax();
    }
    return -1e9f;
}

}  // namespace testing_support
