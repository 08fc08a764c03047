/*
 * Keeps a scrolled list of games in step with its cells, its state objects and the length of its
 * content. Games arrive through the callback of a manager request and are appended to infos;
 * FillRange then makes and fills cells, and UpdateState switches the state objects and measures
 * the content. Cell i shows infos[i], so the two vectors have to stay in the same order. The size
 * of infos also serves as the starting offset when the next page is requested. Scrolling works
 * through the scrollbar's value, moved by one coroutine at a time.
 */
#include "services/promotion/views/promot_scroll_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/vertical_layout_group.h"
#include "services/promotion/manager/lumora_managers.h"
#include "services/promotion/net/promot_debug.h"

ENGINE_REGISTER_AS(Lumora::PromotScrollList, "PromotScrollList")
void Lumora::PromotScrollList::Reflect(engine::TypeBuilder<PromotScrollList>& t) {
    // The games, the cells, the request and hasLoadAllContent are not registered here: they are
    // state built up at run time.
    t.Field("scrollRect", &PromotScrollList::scrollRect)
        .Field("scrollbarValueType", &PromotScrollList::scrollbarValueType)
        .Field("itemParent", &PromotScrollList::itemParent)
        .Field("layoutGroup", &PromotScrollList::layoutGroup)
        .Field("itemTemplate", &PromotScrollList::itemTemplate)
        .Field("maxCountLimit", &PromotScrollList::maxCountLimit)
        .Field("limitMinShowAreaSize", &PromotScrollList::limitMinShowAreaSize)
        .Field("layoutElementPreset", &PromotScrollList::layoutElementPreset)
        .Field("emptyItemFlags", &PromotScrollList::emptyItemFlags)
        .Field("hasItemsFlags", &PromotScrollList::hasItemsFlags)
        .Field("loadingMoreContentFlags", &PromotScrollList::loadingMoreContentFlags)
        .Field("dragToLoadMoreContentFlags", &PromotScrollList::dragToLoadMoreContentFlags)
        .Field("hasLoadAllContentFlags", &PromotScrollList::hasLoadAllContentFlags)
        .Field("additionElements", &PromotScrollList::additionElements)
        .Method("LoadNextPage", &PromotScrollList::LoadNextPage)
        .Method("ScrollToStart", &PromotScrollList::ScrollToStart)
        .Method("ScrollToEnd", &PromotScrollList::ScrollToEnd);
}
ENGINE_REGISTER_AS(Lumora::PromotScrollList_PromotGames, "PromotScrollList_PromotGames")
void Lumora::PromotScrollList_PromotGames::Reflect(engine::TypeBuilder<PromotScrollList_PromotGames>&) {}
ENGINE_REGISTER_AS(Lumora::PromotScrollList_UnPromotGames, "PromotScrollList_UnPromotGames")
void Lumora::PromotScrollList_UnPromotGames::Reflect(engine::TypeBuilder<PromotScrollList_UnPromotGames>&) {}

namespace Lumora {

// A row of n elements has n - 1 gaps, and layoutPadding is both sides together. Three cells of 100
// with spacing 10 and padding 20 give 300 + 20 + 20 = 340.
float PromotScrollList::GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding) {
    return elementCount * elementSize + (elementCount - 1) * elementSpace + layoutPadding;
}

// The inverse of GetMinLayoutSize, rounded down. Adding one spacing gives the last cell a gap too,
// so that the room divides evenly by the step: for 340, cells of 100, spacing 10 and padding 20 it
// is 330 / 110 = 3, while 339 gives 2.
int PromotScrollList::GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding) {
    float step = elementSize + elementSpace;
    // Avoids a division by zero; callers take a result of 0 or less as no room for a cell and
    // stop.
    if (step <= 0) return 0;
    return static_cast<int>(std::floor((layoutSize - layoutPadding + elementSpace) / step));
}

// Leaves the first count cells active and the others inactive. Surplus cells are kept for a longer
// list later instead of being destroyed. The list can end up shorter than count when there is no
// template or a copy fails, so callers must check its size.
void PromotScrollList::MakeItems(std::vector<engine::Ref<PromotDetailFillItem>>& list, PromotDetailFillItem* itemTemplate,
                                 int count) {
    // Empty refs go first, so that size() counts usable cells and the last loop can dereference
    // what is left.
    std::erase_if(list, [](const auto& item) { return !item; });
    if (itemTemplate && static_cast<int>(list.size()) < count) {
        engine::GameObject* source = itemTemplate->gameObject;
        bool wasActive = source->ActiveSelf();
        // Copies are taken from an active template; wasActive remembers its state for a template
        // without a parent, which gets it back below.
        if (!wasActive) source->SetActive(true);
        while (static_cast<int>(list.size()) < count) {
            engine::GameObject* copy = engine::Instantiate(source, source->transform->Parent());
            list.push_back(copy ? copy->GetComponent<PromotDetailFillItem>() : nullptr);
            // A copy without the cell component is dropped and the loop ends. Going on would never
            // make the list longer, so the loop would not finish.
            if (!list.back()) {
                list.pop_back();
                break;
            }
        }
        // A template that lives in the scene stays out of sight.
        if (source->transform->Parent()) source->SetActive(false);
        else if (!wasActive) source->SetActive(false);
    }
    for (size_t i = 0; i < list.size(); ++i) PromotDetailFillItem::SetActive(list[i]->gameObject, static_cast<int>(i) < count);
}

// Shows whatever infos holds already and sets the state objects, so the list has a defined look
// before an answer arrives. The derived kinds run this first and then make their request.
void PromotScrollList::Init() {
    FillRange(0);
    UpdateState();
}

// Replaces the games but keeps the cells: AddInfos then starts at index 0 and refills the existing
// ones, and MakeItems hides those left over.
void PromotScrollList::SetInfos(const PromotGameList* list) {
    infos.clear();
    AddInfos(list);
}

void PromotScrollList::AddInfos(const PromotGameList* list) {
    // A null or empty answer is taken as the end of the games, which also stops LoadNextPage from
    // asking again.
    if (!list || list->empty()) {
        hasLoadAllContent = true;
        UpdateState();
        return;
    }
    size_t start = infos.size();
    size_t room = list->size();
    // A limit of 0 or less means no limit. With a limit of 10 and 8 games held, 5 new ones leave
    // room for 2 and mark the list as complete. Reaching exactly 10 does not mark it yet; the next
    // non-empty page then adds nothing and does.
    if (maxCountLimit > 0 && start + list->size() > static_cast<size_t>(maxCountLimit)) {
        // Compared before subtracting, because size_t would wrap to a huge number if the list were
        // already past the limit.
        room = static_cast<size_t>(maxCountLimit) > start ? static_cast<size_t>(maxCountLimit) - start : 0;
        hasLoadAllContent = true;
    }
    infos.insert(infos.end(), list->begin(), list->begin() + static_cast<long>(room));
    // Starts at the first new game, so cells filled earlier are not filled or reported as
    // displayed again.
    FillRange(start);
    UpdateState();
}

// Makes sure there are cells for all of infos, then fills those from start onwards.
void PromotScrollList::FillRange(size_t start) {
    MakeItems(items, itemTemplate.Get(), static_cast<int>(infos.size()));
    // MakeItems may deliver fewer cells than there are games, so the smaller count bounds both
    // loops.
    size_t end = std::min(infos.size(), items.size());
    for (size_t i = start; i < end; ++i) {
        PromotDetailFillItem* cell = items[i].Get();
        engine::Transform* parent = itemParent ? static_cast<engine::Transform*>(itemParent.Get()) : nullptr;
        // Copies are born beside the template, so they move when itemParent is a different object.
        if (parent && cell->gameObject->transform->Parent() != parent) cell->gameObject->transform->SetParent(parent, false);
        // Set after the move, for reused cells as well as new ones, so that they all match the
        // template's scale.
        if (itemTemplate) cell->gameObject->transform->SetLocalScale(itemTemplate->gameObject->transform->LocalScale());
        cell->FillInfo(infos[i]);
    }
    // A separate pass, run once the whole batch is filled. The argument is true for the last cell
    // alone: with start 10 and end 15 that is cell 14.
    for (size_t i = start; i < end; ++i) items[i]->SendDisplayedPromotEvent(i + 1 == end);
}

// The loading and drag-for-more objects exclude each other, since they differ in whether a request
// runs, and both need visible cells and games still to come. The all-loaded objects depend on
// hasLoadAllContent alone, so they also appear on an empty list.
void PromotScrollList::UpdateState() {
    // Looks for active cells instead of a non-empty vector, because hidden surplus cells stay in
    // items.
    bool hasItems = std::any_of(items.begin(), items.end(), [](const auto& item) { return item && item->gameObject->ActiveSelf(); });
    bool running = RequestRunning();
    PromotDetailFillItem::SetActive(emptyItemFlags, !hasItems);
    PromotDetailFillItem::SetActive(hasItemsFlags, hasItems);
    PromotDetailFillItem::SetActive(loadingMoreContentFlags, hasItems && running && !hasLoadAllContent);
    PromotDetailFillItem::SetActive(dragToLoadMoreContentFlags, hasItems && !running && !hasLoadAllContent);
    PromotDetailFillItem::SetActive(hasLoadAllContentFlags, hasLoadAllContent);
    // Comes after the switching above: a state object that is also an additional element adds to
    // the size just while it is active.
    CaculateScrollContentSize();
    // Measured again once layouts settled, whatever the game's time scale.
    if (gameObject->ActiveInHierarchy() && Enabled()) StartCoroutine(MeasureLater());
}

engine::Routine PromotScrollList::MeasureLater() {
    co_await engine::WaitForSecondsRealtime{0.5f};
    CaculateScrollContentSize();
}

// Resizes the content along one axis and leaves the other alone. Without a scroll rect or content
// it does nothing.
void PromotScrollList::SetContentSize(engine::RectTransform::Axis axis, float size) {
    engine::RectTransform* content = scrollRect ? scrollRect->content.Get() : nullptr;
    if (!content) return;
    content->SetSizeWithCurrentAnchors(axis, size);
    // A separate itemParent is stretched over the content so that it follows the new size. The
    // content itself must be skipped, or the stretch would overwrite the size just set. Anchors
    // come before the offsets, which are measured from them.
    if (itemParent && itemParent.Get() != content) {
        itemParent->SetAnchorMin({0, 0});
        itemParent->SetAnchorMax({1, 1});
        itemParent->SetPivot({0.5f, 0.5f});
        itemParent->SetOffsetMin({0, 0});
        itemParent->SetOffsetMax({1, 1});
    }
}

float PromotScrollList::CaculateAdditionLayoutSize(engine::RectTransform::Axis axis) {
    float size = 0;
    for (size_t i = 0; i < additionElements.size(); ++i) {
        engine::LayoutElement* element = additionElements[i].Get();
        if (!element) {
            PromotDebug::LogError(gameObject->Name() + " additionElements[" + std::to_string(i) + "] is null!", this);
            continue;
        }
        // Hidden headers and footers take no room.
        if (!element->gameObject->ActiveSelf()) continue;
        auto* rect = dynamic_cast<engine::RectTransform*>(element->gameObject->transform);
        if (!rect) continue;
        engine::Rect area = rect->GetRect();
        // Uses the element's present rect, unlike the cells, which count with their minimum size.
        // An active header of 80 and footer of 40 add 120.
        size += axis == engine::RectTransform::Axis::Horizontal ? area.width : area.height;
    }
    return size;
}

// Computes the length from the number of games, so it need not wait for a layout pass. Rows,
// columns and grids are handled; with another layout group, or with a needed reference unset, the
// content keeps its size.
void PromotScrollList::CaculateScrollContentSize() {
    // Without a preset the template's own layout element is taken and kept for later calls.
    if (itemTemplate && !layoutElementPreset) layoutElementPreset = itemTemplate->gameObject->GetComponent<engine::LayoutElement>();
    if (!scrollRect || !layoutGroup || !layoutElementPreset) return;
    auto* view = dynamic_cast<engine::RectTransform*>(scrollRect->gameObject->transform);
    if (!view) return;
    engine::Rect area = view->GetRect();
    int n = static_cast<int>(infos.size());
    const engine::LayoutElement& cell = *layoutElementPreset;
    const engine::RectOffset& pad = layoutGroup->padding;
    using Axis = engine::RectTransform::Axis;
    if (auto* row = dynamic_cast<engine::HorizontalLayoutGroup*>(layoutGroup.Get())) {
        float size = CaculateAdditionLayoutSize(Axis::Horizontal) +
                     GetMinLayoutSize(n, cell.minWidth, row->spacing, static_cast<float>(pad.Horizontal()));
        // Keeps the content at least as long as the visible area: 340 of cells in a view of 600
        // becomes 600.
        if (limitMinShowAreaSize) size = std::max(size, area.width);
        SetContentSize(Axis::Horizontal, size);
    } else if (auto* column = dynamic_cast<engine::VerticalLayoutGroup*>(layoutGroup.Get())) {
        float size = CaculateAdditionLayoutSize(Axis::Vertical) +
                     GetMinLayoutSize(n, cell.minHeight, column->spacing, static_cast<float>(pad.Vertical()));
        if (limitMinShowAreaSize) size = std::max(size, area.height);
        SetContentSize(Axis::Vertical, size);
    } else if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(layoutGroup.Get())) {
        // A grid needs exactly one scroll direction, since the other one decides how many cells
        // fit in a line.
        if (scrollRect->vertical == scrollRect->horizontal || !itemParent) return;
        // The grid gets the same cell size as the arithmetic below; otherwise its lines would
        // break at other places than those counted.
        grid->cellSize = {cell.minWidth, cell.minHeight};
        engine::Rect line = itemParent->GetRect();
        if (scrollRect->vertical) {
            int perRow = GetMaxElementCount(line.width, cell.minWidth, grid->spacing.x, static_cast<float>(pad.Horizontal()));
            // Not even one cell across: the list is left as it is.
            if (perRow <= 0) return;
            // Rounds up, so a partly filled row counts in full: 7 games at 3 per row give 9 / 3 =
            // 3 rows, 6 give 2 and none give 0.
            int rows = (n + perRow - 1) / perRow;
            float size = CaculateAdditionLayoutSize(Axis::Vertical) +
                         GetMinLayoutSize(rows, cell.minHeight, grid->spacing.y, static_cast<float>(pad.Vertical()));
            if (limitMinShowAreaSize) size = std::max(size, area.height);
            SetContentSize(Axis::Vertical, size);
        } else {
            // The same with the axes swapped: the height decides the cells per column, and the
            // columns make up the width.
            int perColumn = GetMaxElementCount(line.height, cell.minHeight, grid->spacing.y, static_cast<float>(pad.Vertical()));
            if (perColumn <= 0) return;
            int columns = (n + perColumn - 1) / perColumn;
            float size = CaculateAdditionLayoutSize(Axis::Horizontal) +
                         GetMinLayoutSize(columns, cell.minWidth, grid->spacing.x, static_cast<float>(pad.Horizontal()));
            if (limitMinShowAreaSize) size = std::max(size, area.width);
            SetContentSize(Axis::Horizontal, size);
        }
    }
}

// Vertical wins when both directions are enabled. The result may be null, so callers check it.
engine::Scrollbar* PromotScrollList::ActiveScrollbar() const {
    if (!scrollRect) return nullptr;
    return scrollRect->vertical ? scrollRect->verticalScrollbar.Get() : scrollRect->horizontalScrollbar.Get();
}

float PromotScrollList::ScrollValue() const {
    engine::Scrollbar* bar = ActiveScrollbar();
    return bar ? bar->value : 0;
}

// The value at the start depends on the bar's direction: 1 for OneToZero, 0 for ZeroToOne.
void PromotScrollList::ScrollToStart() { ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 1.0f : 0.0f); }
void PromotScrollList::ScrollToEnd() { ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 0.0f : 1.0f); }

void PromotScrollList::ScrollToPosition(float value) {
    engine::Scrollbar* bar = ActiveScrollbar();
    if (!bar) return;
    // An earlier tween has to stop first, or both would write the bar in the same frames. The new
    // one sets out from wherever the bar is now.
    if (scrollTween_) StopCoroutine(scrollTween_);
    scrollTween_ = StartCoroutine(TweenScrollbar(bar->value, value));
}

// Moves the bar linearly over half a second of real time, so it also runs at a time scale of 0.
// The bar is fetched anew in each pass, and the tween ends if it has gone.
engine::Routine PromotScrollList::TweenScrollbar(float from, float to) {
    double start = engine::Time::realtimeSinceStartup;
    while (true) {
        engine::Scrollbar* bar = ActiveScrollbar();
        if (!bar) co_return;
        // Capped at 1 so that a late frame does not overshoot. From 1 to 0, after 0.125 seconds t
        // is 0.25 and the value 0.75.
        float t = static_cast<float>(std::min(1.0, (engine::Time::realtimeSinceStartup - start) / 0.5));
        bar->SetValue(from + (to - from) * t);
        if (t >= 1) co_return;
        co_await engine::NextFrame{};
    }
}

// The handle size s is the visible share of the content, and the value 0 to 1 covers the hidden
// share 1 - s, so one page is s / (1 - s). At s = 0.25 that is a third: three steps cross four
// pages.
void PromotScrollList::ScrollPageOffset(float pageStep) {
    engine::Scrollbar* bar = ActiveScrollbar();
    if (!bar) return;
    float s = bar->size;
    // Everything is visible at a handle size of 1: there is no page to move by.
    if (s >= 1) return;
    // Forward lowers the value of a OneToZero bar. At s = 0.25 a step of 1 leads from 1 to about
    // 0.67, and the clamp stops it at the ends.
    float d = scrollbarValueType == ScrollbarValueType::OneToZero ? -1.0f : 1.0f;
    ScrollToPosition(std::clamp(bar->value + s / (1 - s) * pageStep * d, 0.0f, 1.0f));
}

// Asks for the promoted games in one request, whose answer replaces the list through SetInfos.
// While an earlier request still runs, no second one is started.
void PromotScrollList_PromotGames::Init() {
    PromotScrollList::Init();
    if (RequestRunning()) {
        PromotDebug::Log("In Requesting", this);
        return;
    }
    if (LumoraManagers* manager = LumoraManagers::Instance())
        request = manager->GetPromotGameInfos(gameObject, [this](const PromotGameList* games) { SetInfos(games); });
}

void PromotScrollList_UnPromotGames::Init() {
    PromotScrollList::Init();
    if (RequestRunning()) {
        PromotDebug::Log("In Requesting", this);
        return;
    }
    // Cleared after the check above, so a request still under way keeps the list it is adding to.
    // The new request then starts at offset 0.
    infos.clear();
    if (LumoraManagers* manager = LumoraManagers::Instance())
        request = manager->GetUnPromotGameInfos(gameObject, [this](const PromotGameList* games) { AddInfos(games); }, 0);
}

// The number of games held is the offset of the next page: with 20 in the list it asks from 20.
// Nothing is requested once all is loaded or while a request runs.
void PromotScrollList_UnPromotGames::LoadNextPage() {
    if (!hasLoadAllContent) {
        if (RequestRunning()) {
            PromotDebug::Log("In Requesting", this);
        } else if (LumoraManagers* manager = LumoraManagers::Instance()) {
            request = manager->GetUnPromotGameInfos(gameObject, [this](const PromotGameList* games) { AddInfos(games); },
                                                    static_cast<int>(infos.size()));
        }
    }
    // Comes last, so the loading and drag objects reflect a request stored just above.
    UpdateState();
}

}  // namespace Lumora
