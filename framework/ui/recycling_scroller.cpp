// The recycling list's layout side. Sections, in order: set-up; per frame; data source and
// reloads; sizes and offsets; positions; visible cells and the pool; loop and scrollbar settings.
#include "framework/ui/recycling_scroller.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/vertical_layout_group.h"

using engine::Vector2;

ENGINE_REGISTER(RecyclingScroller)
void RecyclingScroller::Reflect(engine::TypeBuilder<RecyclingScroller>& t) {
    t.Field("scrollDirection", &RecyclingScroller::scrollDirection)
        .Field("spacing", &RecyclingScroller::spacing)
        .Field("padding", &RecyclingScroller::padding)
        .Field("loop", &RecyclingScroller::loop)
        .Field("scrollbarVisibility", &RecyclingScroller::scrollbarVisibility)
        .Field("snapping", &RecyclingScroller::snapping)
        .Field("snapVelocityThreshold", &RecyclingScroller::snapVelocityThreshold)
        .Field("snapWatchOffset", &RecyclingScroller::snapWatchOffset)
        .Field("snapJumpToOffset", &RecyclingScroller::snapJumpToOffset)
        .Field("snapCellCenterOffset", &RecyclingScroller::snapCellCenterOffset)
        .Field("snapUseCellSpacing", &RecyclingScroller::snapUseCellSpacing)
        .Field("snapTweenType", &RecyclingScroller::snapTweenType)
        .Field("snapTweenTime", &RecyclingScroller::snapTweenTime)
        .Field("centerNumber", &RecyclingScroller::centerNumber)
        .Field("dataNumberMuti", &RecyclingScroller::dataNumberMuti)
        .Field("DragEndEvent", &RecyclingScroller::DragEndEvent)
        .Method("ReloadData", &RecyclingScroller::ReloadData)
        .Method("RefreshActiveCellViews", &RecyclingScroller::RefreshActiveCellViews)
        .Method("ClearActive", &RecyclingScroller::ClearActive)
        .Method("ClearRecycled", &RecyclingScroller::ClearRecycled)
        .Method("ClearAll", &RecyclingScroller::ClearAll)
        .Method("ToggleLoop", &RecyclingScroller::ToggleLoop)
        .Method("Snap", &RecyclingScroller::Snap)
        .Method("start", &RecyclingScroller::start)
        .Method("StartPosition", &RecyclingScroller::StartPosition)
        .Method("SnapJumpComplete", &RecyclingScroller::SnapJumpComplete);
}

namespace {

// The scroll view reports its place through normalized positions, which come back with float
// noise; a report this close to the stored position is the same place.
constexpr float kSamePositionTolerance = 0.01f;

// A padder is an empty layout element inside the container. SetPadders() gives it the length of
// the cells that are not built, so the layout keeps the built ones in their places.
engine::LayoutElement* MakePadder(const char* name, engine::RectTransform* container) {
    engine::GameObject* object = engine::GameObject::Create(name, container->gameObject->GetScene());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetParent(container, false);
    return object->AddComponent<engine::LayoutElement>();
}

}  // namespace

// Set-up

void RecyclingScroller::Awake() {
    // Both early returns leave _setUp false, and Update(), ReloadData(), SetScrollPosition() and
    // RefreshActive() then do no layout work.
    auto* scroll = GetComponent<engine::ScrollRect>();
    if (!scroll) {
        engine::Log::Error("RecyclingScroller needs a ScrollRect on its object; the list stays empty", this);
        return;
    }
    engine::RectTransform* content = scroll->content.Get();
    if (!content) {
        engine::Log::Error("RecyclingScroller: the ScrollRect has no content; the list stays empty", this);
        return;
    }
    _scrollRect = scroll;
    _scrollRectTransform = engine::RectTransform::Ensure(gameObject);

    // The children are collected first, because destroying them changes the list being walked.
    // They are destroyed at once so that the container's child order holds nothing but padders and
    // cells from here on.
    std::vector<engine::GameObject*> children;
    for (engine::Transform* child : content->Children()) children.push_back(child->gameObject);
    for (engine::GameObject* child : children) engine::DestroyImmediate(child);
    content->gameObject->SetName("Container");
    content->SetParent(_scrollRectTransform.Get(), true);

    engine::HorizontalOrVerticalLayoutGroup* group = nullptr;
    if (Horizontal()) {
        group = content->gameObject->GetComponent<engine::HorizontalLayoutGroup>();
        if (!group) group = content->gameObject->AddComponent<engine::HorizontalLayoutGroup>();
    } else {
        group = content->gameObject->GetComponent<engine::VerticalLayoutGroup>();
        if (!group) group = content->gameObject->AddComponent<engine::VerticalLayoutGroup>();
    }
    _container = content;

    if (Horizontal()) {
        // The container is pinned to the leading edge and stretched across the other axis. Along
        // the scroll axis both anchors coincide, so sizeDelta there is the content length itself,
        // which Resize() writes.
        content->anchorMin = {0, 0};
        content->anchorMax = {0, 1};
        content->pivot = {0, 0.5f};
    } else {
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
    }
    // Zero offsets put the container's leading edge on the view's leading edge.
    content->SetOffsetMax({0, 0});
    content->SetOffsetMin({0, 0});
    content->SetLocalRotation(engine::Quaternion::Identity());
    content->SetLocalScale(engine::Vector3::One());

    scroll->content = content;
    _scrollbar = Horizontal() ? scroll->horizontalScrollbar : scroll->verticalScrollbar;

    _layoutGroup = group;
    group->spacing = spacing;
    group->padding = padding;
    group->childAlignment = engine::TextAnchor::UpperLeft;
    group->childForceExpandWidth = true;
    group->childForceExpandHeight = true;

    scroll->horizontal = Horizontal();
    scroll->vertical = !Horizontal();

    // The order matters: the first padder becomes the first child and the last padder the last
    // one, and AddCellView() places the cells between them by index.
    _firstPadder = MakePadder("First Padder", content);
    _lastPadder = MakePadder("Last Padder", content);

    // Cells parented to this inactive object are hidden with it, so they need not be switched off
    // one by one.
    engine::GameObject* pool = engine::GameObject::Create("Recycled Cells", gameObject->GetScene());
    _recycledCellViewContainer = pool->AddComponent<engine::RectTransform>();
    _recycledCellViewContainer->SetParent(_scrollRectTransform.Get(), false);
    pool->SetActive(false);

    // The present values are recorded as already applied, so the first Update() does not take them
    // for changes.
    _lastScrollRectSize = ScrollRectSize();
    _lastLoop = loop;
    _lastScrollbarVisibility = scrollbarVisibility;
    _setUp = true;
}

void RecyclingScroller::OnEnable() {
    if (!_scrollRect) return;
    engine::Ref<RecyclingScroller> self(this);
    // The id is kept so that OnDisable() can remove this listener; otherwise each new enabling
    // would add another one.
    _valueChangedListener = _scrollRect->onValueChanged.AddListener([self](Vector2 val) {
        if (self) self->ScrollRectValueChanged(val);
    });
}

void RecyclingScroller::OnDisable() {
    // An id of 0 means that no listener is registered.
    if (_scrollRect && _valueChangedListener != 0) _scrollRect->onValueChanged.RemoveListener(_valueChangedListener);
    _valueChangedListener = 0;
    // Switching off stops the routines; a snap cut short must not leave the list without its
    // inertia, or ignoring drag ends for good once it is back.
    if (_snapJumping) {
        _snapJumping = false;
        if (_scrollRect) _scrollRect->inertia = _snapInertia;
    }
    _isTweening = false;
    _waitToSnap = {};
}

// Per frame

void RecyclingScroller::Update() {
    if (!_setUp) return;
    // SetDelegate() only marks the reload. Doing it here means that several assignments before
    // this point cost a single reload.
    if (_reloadData) ReloadData(0);
    // In a loop the number of copies and the jump positions depend on the view length, so a new
    // view size calls for a new layout. The second test catches a direct write to the loop field.
    // SetLoop() does not touch _lastLoop, so its change passes through here too and is laid out
    // once more at the kept position.
    if ((loop && ScrollRectSize() != _lastScrollRectSize) || loop != _lastLoop) {
        Resize(true);
        _lastScrollRectSize = ScrollRectSize();
        _lastLoop = loop;
    }
    if (scrollbarVisibility != _lastScrollbarVisibility) {
        SetScrollbarVisibility(scrollbarVisibility);
        _lastScrollbarVisibility = scrollbarVisibility;
    }
    // The callback is told only about the change between moving and resting; _isScrolling
    // remembers which of the two was reported last.
    float velocity = LinearVelocity();
    if (velocity != 0 && !_isScrolling) {
        _isScrolling = true;
        if (scrollerScrollingChanged) scrollerScrollingChanged(this, true);
    } else if (velocity == 0 && _isScrolling) {
        _isScrolling = false;
        if (scrollerScrollingChanged) scrollerScrollingChanged(this, false);
    }
}

void RecyclingScroller::LateUpdate() {
    // Handles a refresh that SetScrollPosition() has marked and that no scroll event has carried
    // out yet, so several moves in one frame can share one pass.
    if (_setUp && _refreshActive) RefreshActive();
}

// Data source and reloads

IRecyclingScrollerDelegate* RecyclingScroller::Delegate() const {
    // A data source that is also an engine object is followed through a ref, and its raw pointer
    // is no longer handed out once that ref is empty. Any other source is returned as it is, so
    // its owner must call SetDelegate(nullptr) before destroying it.
    if (_delegateIsObject && !_delegateObject) return nullptr;
    return _delegate;
}

void RecyclingScroller::SetDelegate(IRecyclingScrollerDelegate* value) {
    _delegate = value;
    // The cast gives null both for a plain C++ data source and for a null value; no object is
    // followed in either case.
    auto* object = dynamic_cast<engine::Object*>(value);
    _delegateIsObject = object != nullptr;
    _delegateObject = object;
    _reloadData = true;
}

// Asks the data source on every call. A missing source and a negative count both read as 0, and
// callers that divide by the count test for 0 first.
int RecyclingScroller::NumberOfCells() const {
    IRecyclingScrollerDelegate* source = Delegate();
    if (!source) return 0;
    int count = source->GetNumberOfCells(const_cast<RecyclingScroller*>(this));
    return count < 0 ? 0 : count;
}

void RecyclingScroller::ReloadData(float scrollPositionFactor) {
    _reloadData = false;
    if (!_setUp) return;
    // The cells go back to the pool before the layout is rebuilt, so that Resize() asks the data
    // source for every visible cell anew instead of keeping those still in range.
    RecycleAllCells();
    if (Delegate()) Resize(false);
    _scrollPosition = ScrollSize() * scrollPositionFactor;
    if (Horizontal()) _scrollRect->SetHorizontalNormalizedPosition(scrollPositionFactor);
    else _scrollRect->SetVerticalNormalizedPosition(1 - scrollPositionFactor);
}

// Lets the cells in view redraw themselves in place; the cell count and the sizes are not asked
// for again, so changed data of another length needs ReloadData().
void RecyclingScroller::RefreshActiveCellViews() {
    for (int i = 0; i < _activeCellViews.Count; ++i)
        if (RecyclingScrollerCellView* cell = _activeCellViews[i].Get()) cell->RefreshCellView();
}

void RecyclingScroller::ToggleLoop() { SetLoop(!loop); }

// Sizes and offsets

void RecyclingScroller::Resize(bool keepPosition) {
    float originalPosition = _scrollPosition;
    _cellViewSizeArray.Clear();
    AddCellViewSizes();
    float contentLength = 0;
    for (int i = 0; i < _cellViewSizeArray.Count; ++i) contentLength += _cellViewSizeArray[i];

    if (loop) {
        // A block of cells shorter than the view is repeated until it covers the view; cells of
        // no length cannot cover anything and are not repeated.
        int cellCount = _cellViewSizeArray.Count;
        float viewLength = ScrollRectSize();
        if (contentLength > 0 && contentLength < viewLength)
            DuplicateCellViewSizes(static_cast<int>(std::ceil(viewLength / contentLength)), cellCount);
        // The block is now tripled and its middle copy becomes the home range. With 3 cells of
        // 100, no spacing and a view of 500, ceil(500 / 300) = 2 further copies make a block of 9
        // entries; the home range is then cells 9 to 17 of 27.
        _loopFirstCellIndex = _cellViewSizeArray.Count;
        _loopLastCellIndex = _loopFirstCellIndex * 2 - 1;
        DuplicateCellViewSizes(2, _cellViewSizeArray.Count);
    }

    CalculateCellViewOffsets();

    int axis = Horizontal() ? 0 : 1;
    float paddingSum = static_cast<float>(Horizontal() ? padding.left + padding.right : padding.top + padding.bottom);
    Vector2 size = _container->sizeDelta;
    // Offsets do not contain the padding, so both ends of it are added here.
    size[axis] = _cellViewOffsetArray.Last() + paddingSum;
    _container->sizeDelta = size;

    if (loop) {
        _loopFirstScrollPosition =
            GetScrollPositionForCellViewIndex(_loopFirstCellIndex, CellViewPositionEnum::Before) + spacing * 0.5f;
        _loopLastScrollPosition = GetScrollPositionForCellViewIndex(_loopLastCellIndex, CellViewPositionEnum::After) -
                                  ScrollRectSize() + spacing * 0.5f;
        // In the example of 27 cells without padding, the first position is 900 and the last is
        // 1800 - 500 = 1300. The triggers lie one view length outside them, at 400 and 1800.
        _loopFirstJumpTrigger = _loopFirstScrollPosition - ScrollRectSize();
        _loopLastJumpTrigger = _loopLastScrollPosition + ScrollRectSize();
    }

    // Fills the view for the scroll position as it still stands. If the next step moves it,
    // SetScrollPosition() marks a refresh that corrects the range.
    ResetVisibleCellViews();

    // The kept position is clamped on the way, so a list that has become shorter ends up no
    // further than its last cell.
    if (keepPosition) SetScrollPosition(originalPosition);
    else SetScrollPosition(loop ? _loopFirstScrollPosition : 0);

    SetScrollbarVisibility(scrollbarVisibility);
}

// Every entry but the first includes the spacing in front of its cell: two cells of 100 with
// spacing 10 are stored as 100 and 110. AddCellView() takes the spacing off again.
void RecyclingScroller::AddCellViewSizes() {
    IRecyclingScrollerDelegate* source = Delegate();
    if (!source) return;
    float groupSpacing = _layoutGroup ? _layoutGroup->spacing : spacing;
    for (int i = 0; i < NumberOfCells(); ++i)
        _cellViewSizeArray.Add(source->GetCellViewSize(this, i) + (i == 0 ? 0 : groupSpacing));
}

// Appends copies of the first cellCount entries. Entry 0 has no spacing in front of it, but its
// copies follow another cell and need it: 100, 110 copied once with spacing 10 becomes 100, 110,
// 110, 110.
void RecyclingScroller::DuplicateCellViewSizes(int numberOfTimes, int cellCount) {
    float groupSpacing = _layoutGroup ? _layoutGroup->spacing : spacing;
    for (int copy = 0; copy < numberOfTimes; ++copy)
        for (int i = 0; i < cellCount; ++i)
            _cellViewSizeArray.Add(_cellViewSizeArray[i] + (i == 0 ? groupSpacing : 0));
}

// An offset is the trailing edge of a cell, without the lead padding: sizes 100, 110, 110 give
// 100, 210, 320. As long as no size is negative the offsets do not fall, which the search in
// GetCellViewIndexAtPosition() relies on.
void RecyclingScroller::CalculateCellViewOffsets() {
    _cellViewOffsetArray.Clear();
    float offset = 0;
    for (int i = 0; i < _cellViewSizeArray.Count; ++i) {
        offset += _cellViewSizeArray[i];
        _cellViewOffsetArray.Add(offset);
    }
}

// Positions

float RecyclingScroller::LeadPadding() const {
    return static_cast<float>(Horizontal() ? padding.left : padding.top);
}

float RecyclingScroller::GetScrollPositionForCellViewIndex(int cellViewIndex,
                                                           CellViewPositionEnum insertPosition) const {
    int count = _cellViewOffsetArray.Count;
    if (NumberOfCells() == 0 || count == 0) return 0;
    // A negative index counts as cell 0, and the place before cell 0 is the very start of the
    // content, ahead of the lead padding.
    if (cellViewIndex < 0) cellViewIndex = 0;
    if (cellViewIndex == 0 && insertPosition == CellViewPositionEnum::Before) return 0;
    if (cellViewIndex < count) {
        // With offsets 100, 210, 320, spacing 10 and no padding, the place after cell 2 is 320 and
        // the place before it is 210 + 10 = 220.
        if (insertPosition == CellViewPositionEnum::After) return _cellViewOffsetArray[cellViewIndex] + LeadPadding();
        return _cellViewOffsetArray[cellViewIndex - 1] + spacing + LeadPadding();
    }
    // Past the last cell: the trailing edge of the second-to-last cell (of the only cell in a
    // one-cell list).
    return _cellViewOffsetArray[count >= 2 ? count - 2 : 0];
}

// In a loop the index is moved into the second run of the data: with 3 items, data index 1 becomes
// cell 4.
float RecyclingScroller::GetScrollPositionForDataIndex(int dataIndex, CellViewPositionEnum insertPosition) const {
    return GetScrollPositionForCellViewIndex(loop ? NumberOfCells() + dataIndex : dataIndex, insertPosition);
}

// Binary search for the first cell whose trailing edge is at or past the position. With offsets
// 100, 210, 320 and no padding, position 100 gives cell 0, 101 gives cell 1, and 999, past the
// end, gives the last cell. An empty list gives 0.
int RecyclingScroller::GetCellViewIndexAtPosition(float position) const {
    int start = 0;
    int end = _cellViewOffsetArray.Count - 1;
    float lead = LeadPadding();
    while (start < end) {
        int middle = (start + end) / 2;
        if (_cellViewOffsetArray[middle] + lead >= position) end = middle;
        else start = middle + 1;
    }
    return start;
}

// Both ends are inclusive. An empty list yields the range 0 to 0, and AddCellView() then refuses
// the index.
void RecyclingScroller::CalculateCurrentActiveCellRange(int& startIndex, int& endIndex) const {
    startIndex = GetCellViewIndexAtPosition(_scrollPosition);
    endIndex = GetCellViewIndexAtPosition(_scrollPosition + ScrollRectSize());
}

// Loop copies map back to the data by the remainder: with 3 items, cell 7 shows item 1.
int RecyclingScroller::StartDataIndex() const {
    int count = NumberOfCells();
    return count == 0 ? 0 : _activeCellViewsStartIndex % count;
}

int RecyclingScroller::EndDataIndex() const {
    int count = NumberOfCells();
    return count == 0 ? 0 : _activeCellViewsEndIndex % count;
}

engine::ScrollRect* RecyclingScroller::ScrollRect() const { return _scrollRect.Get(); }

// The view's length along the scroll axis, or 0 as long as Awake() has not stored its rectangle.
float RecyclingScroller::ScrollRectSize() const {
    engine::RectTransform* rect = _scrollRectTransform.Get();
    if (!rect) return 0;
    engine::Rect r = rect->GetRect();
    return Horizontal() ? r.width : r.height;
}

// Negative when the content is shorter than the view, so SetScrollPosition() tests the sign before
// dividing by it.
float RecyclingScroller::ScrollSize() const {
    engine::RectTransform* container = _container.Get();
    if (!container) return 0;
    engine::Rect r = container->GetRect();
    return (Horizontal() ? r.width : r.height) - ScrollRectSize();
}

// The upper limit for SetScrollPosition(). An empty list passes index -1 and gets 0, which leaves
// 0 as the only position.
float RecyclingScroller::LastScrollPosition() const {
    return GetScrollPositionForCellViewIndex(_cellViewSizeArray.Count - 1, CellViewPositionEnum::Before);
}

void RecyclingScroller::SetScrollPosition(float value) {
    if (!_setUp) return;
    value = engine::Mathf::Clamp(value, 0.0f, LastScrollPosition());
    // Setting the same place again ends here and neither moves the scroll view nor marks a
    // refresh.
    if (value == _scrollPosition) return;
    _scrollPosition = value;
    // Content no longer than the view has nothing to scroll: the view stays at its start.
    float scrollSize = ScrollSize();
    SetNormalizedScrollPosition(scrollSize > 0 ? value / scrollSize : 0);
    _refreshActive = true;
}

// The scroll view counts vertical positions from the bottom, while this class counts from the top:
// 0.25 is handed on as 0.75.
void RecyclingScroller::SetNormalizedScrollPosition(float value) {
    if (Horizontal()) _scrollRect->SetHorizontalNormalizedPosition(value);
    else _scrollRect->SetVerticalNormalizedPosition(1 - value);
}

Vector2 RecyclingScroller::Velocity() const { return _scrollRect ? _scrollRect->Velocity() : Vector2{}; }

void RecyclingScroller::SetVelocity(Vector2 value) {
    if (_scrollRect) _scrollRect->SetVelocity(value);
}

float RecyclingScroller::LinearVelocity() const {
    Vector2 velocity = Velocity();
    return Horizontal() ? velocity.x : velocity.y;
}

void RecyclingScroller::SetLinearVelocity(float value) {
    SetVelocity(Horizontal() ? Vector2{value, 0} : Vector2{0, value});
}

void RecyclingScroller::ScrollRectValueChanged(Vector2 val) {
    // The reverse of SetNormalizedScrollPosition(): with a scroll size of 1000, a vertical value
    // of 0.75 means position 250.
    float position = Horizontal() ? val.x * ScrollSize() : (1 - val.y) * ScrollSize();
    if (std::fabs(position - _scrollPosition) > kSamePositionTolerance) _scrollPosition = position;
    _refreshActive = true;
    // Called before the refresh, so listeners get the new position while the active cells are
    // still those of the old one.
    if (scrollerScrolled) scrollerScrolled(this, val, _scrollPosition);
    RefreshActive();
}

void RecyclingScroller::RefreshActive() {
    // Cleared before the work, so that a mark set by SetScrollPosition() during a jump is not
    // wiped out afterwards.
    _refreshActive = false;
    if (!_setUp) return;
    if (loop) {
        // Jumping by one copy shows the same cells; the fling keeps its speed across the jump.
        if (_scrollPosition < _loopFirstJumpTrigger) {
            Vector2 velocity = Velocity();
            // With home positions 900 and 1300 and triggers 400 and 1800, position 390 becomes
            // 1300 - 10 = 1290. That is 900 further on, exactly one block. In the other direction
            // 1810 becomes 900 + 10 = 910.
            SetScrollPosition(_loopLastScrollPosition - (_loopFirstJumpTrigger - _scrollPosition));
            SetVelocity(velocity);
        } else if (_scrollPosition > _loopLastJumpTrigger) {
            Vector2 velocity = Velocity();
            SetScrollPosition(_loopFirstScrollPosition + (_scrollPosition - _loopLastJumpTrigger));
            SetVelocity(velocity);
        }
    }
    int startIndex, endIndex;
    CalculateCurrentActiveCellRange(startIndex, endIndex);
    // Scrolling within the same cells leaves the range unchanged, and then no cell is moved or
    // asked for.
    if (startIndex != _activeCellViewsStartIndex || endIndex != _activeCellViewsEndIndex) ResetVisibleCellViews();
}

// Visible cells and the pool

void RecyclingScroller::ResetVisibleCellViews() {
    int startIndex, endIndex;
    CalculateCurrentActiveCellRange(startIndex, endIndex);

    bool anyRemaining = false;
    int firstRemaining = 0;
    int lastRemaining = 0;
    int i = 0;
    while (i < _activeCellViews.Count) {
        RecyclingScrollerCellView* cell = _activeCellViews[i].Get();
        if (!cell) {
            _activeCellViews.RemoveAt(i);  // destroyed by someone else
        } else if (cell->cellIndex < startIndex || cell->cellIndex > endIndex) {
            // RecycleCell() takes the cell out of the list, so i stays where it is and now points
            // to the next one.
            RecycleCell(cell);
        } else {
            if (!anyRemaining) firstRemaining = cell->cellIndex;
            lastRemaining = cell->cellIndex;
            anyRemaining = true;
            ++i;
        }
    }

    if (!anyRemaining) {
        for (int k = startIndex; k <= endIndex; ++k) AddCellView(k, ListPositionEnum::Last);
    } else {
        // Counts down because each cell is put in front of those already there; this leaves them
        // in rising order.
        for (int k = endIndex; k >= startIndex; --k)
            if (k < firstRemaining) AddCellView(k, ListPositionEnum::First);
        for (int k = startIndex; k <= endIndex; ++k)
            if (k > lastRemaining) AddCellView(k, ListPositionEnum::Last);
    }

    // Stored before SetPadders(), which measures from these two indexes.
    _activeCellViewsStartIndex = startIndex;
    _activeCellViewsEndIndex = endIndex;
    SetPadders();
}

void RecyclingScroller::RecycleAllCells() {
    // Each pass removes the front entry, whether its cell still exists or not, so the loop ends
    // with an empty list.
    while (_activeCellViews.Count > 0) {
        RecyclingScrollerCellView* cell = _activeCellViews[0].Get();
        if (cell) RecycleCell(cell);
        else _activeCellViews.RemoveAt(0);
    }
    _activeCellViewsStartIndex = 0;
    _activeCellViewsEndIndex = 0;
}

void RecyclingScroller::RecycleCell(RecyclingScrollerCellView* cellView) {
    // This callback still sees the cell's old indexes; the one at the end sees them reset and
    // active already false.
    if (cellViewWillRecycle) cellViewWillRecycle(cellView);
    _activeCellViews.Remove(engine::Ref<RecyclingScrollerCellView>(cellView));
    _recycledCellViews.Add(cellView);
    // The pool is hidden, so the cell's place there does not matter; keeping its local placement
    // spares the layout a stale offset when the cell comes back.
    cellView->transform->SetParent(_recycledCellViewContainer.Get(), false);
    // Index 0 is also a real cell, so it is the active flag and not the index that tells a pooled
    // cell from a live one.
    cellView->cellIndex = 0;
    cellView->dataIndex = 0;
    cellView->active = false;
    if (cellViewVisibilityChanged) cellViewVisibilityChanged(cellView);
}

void RecyclingScroller::AddCellView(int cellIndex, ListPositionEnum listPosition) {
    int count = NumberOfCells();
    if (count == 0 || cellIndex < 0 || cellIndex >= _cellViewSizeArray.Count) return;
    int dataIndex = cellIndex % count;
    // Delegate() is not null at this point, since without a data source the count above would have
    // been 0.
    RecyclingScrollerCellView* cell = Delegate()->GetCellView(this, dataIndex, cellIndex);
    if (!cell) {
        engine::Log::Error("RecyclingScroller: the data source gave no cell for data index " +
                               std::to_string(dataIndex) + "; the cell is left out",
                           this);
        return;
    }
    cell->cellIndex = cellIndex;
    cell->dataIndex = dataIndex;
    cell->active = true;

    cell->transform->SetParent(_container.Get(), false);
    cell->transform->SetLocalScale(engine::Vector3::One());

    auto* element = cell->gameObject->GetComponent<engine::LayoutElement>();
    if (!element) element = cell->gameObject->AddComponent<engine::LayoutElement>();
    // The layout group adds its own spacing, so the part included in the size entry comes off: an
    // entry of 110 with spacing 10 gives a cell of 100.
    float length = _cellViewSizeArray[cellIndex] - (cellIndex > 0 ? _layoutGroup->spacing : 0);
    if (Horizontal()) element->minWidth = length;
    else element->minHeight = length;

    if (listPosition == ListPositionEnum::First) {
        _activeCellViews.AddStart(cell);
        // Index 0 belongs to the first padder, so a cell added at the front goes right behind it.
        cell->transform->SetSiblingIndex(1);
    } else {
        _activeCellViews.Add(cell);
        // The cell is already a child and counts here. With two padders and this one cell there
        // are 3 children, so it goes to index 1 and the last padder stays at the end.
        cell->transform->SetSiblingIndex(_container->ChildCount() - 2);
    }
    if (cellViewVisibilityChanged) cellViewVisibilityChanged(cell);
}

// The padders take up the length of the cells before and after the built range. With sizes 100,
// 110, 110, offsets 100, 210, 320 and only cell 1 built, the first gets 210 - 110 = 100 and the
// last 320 - 210 = 110.
void RecyclingScroller::SetPadders() {
    if (NumberOfCells() == 0 || _activeCellViewsEndIndex >= _cellViewSizeArray.Count) return;
    float firstLength = _cellViewOffsetArray[_activeCellViewsStartIndex] - _cellViewSizeArray[_activeCellViewsStartIndex];
    float lastLength = _cellViewOffsetArray.Last() - _cellViewOffsetArray[_activeCellViewsEndIndex];
    if (Horizontal()) {
        _firstPadder->minWidth = firstLength;
        _lastPadder->minWidth = lastLength;
        // A padder without length is switched off, because the layout group would still put
        // spacing next to an active one.
        _firstPadder->gameObject->SetActive(_firstPadder->minWidth > 0);
        _lastPadder->gameObject->SetActive(_lastPadder->minWidth > 0);
    } else {
        _firstPadder->minHeight = firstLength;
        _lastPadder->minHeight = lastLength;
        _firstPadder->gameObject->SetActive(_firstPadder->minHeight > 0);
        _lastPadder->gameObject->SetActive(_lastPadder->minHeight > 0);
    }
}

// Takes a pooled cell with the template's identifier and copies the template only when there is
// none, so templates that differ must not share an identifier. Nothing here clears what a pooled
// cell showed before; the data source has to fill it again.
RecyclingScrollerCellView* RecyclingScroller::GetCellView(RecyclingScrollerCellView* cellTemplate) {
    if (!cellTemplate) {
        engine::Log::Error("RecyclingScroller: GetCellView was given no template", this);
        return nullptr;
    }
    for (int i = 0; i < _recycledCellViews.Count; ++i) {
        RecyclingScrollerCellView* pooled = _recycledCellViews[i].Get();
        if (pooled && pooled->cellIdentifier == cellTemplate->cellIdentifier) {
            _recycledCellViews.RemoveAt(i);
            return pooled;
        }
    }
    engine::GameObject* copy = engine::Instantiate(cellTemplate->gameObject, _container.Get(), true);
    auto* cell = copy ? copy->GetComponent<RecyclingScrollerCellView>() : nullptr;
    if (!cell) {
        engine::Log::Error("RecyclingScroller: the copy of template " + cellTemplate->Name() + " has no cell view", this);
        // Destroyed at once because the copy already sits in the container, where it would upset
        // the child order that AddCellView() counts on.
        if (copy) engine::DestroyImmediate(copy);
        return nullptr;
    }
    cell->transform->SetLocalPosition(engine::Vector3::Zero());
    cell->transform->SetLocalRotation(engine::Quaternion::Identity());
    return cell;
}

// The stored active range stays as it was, so cells return only when the range changes or the list
// is laid out again.
void RecyclingScroller::ClearActive() {
    for (int i = 0; i < _activeCellViews.Count; ++i)
        if (RecyclingScrollerCellView* cell = _activeCellViews[i].Get()) engine::DestroyImmediate(cell->gameObject);
    _activeCellViews.Clear();
}

void RecyclingScroller::ClearRecycled() {
    for (int i = 0; i < _recycledCellViews.Count; ++i)
        if (RecyclingScrollerCellView* cell = _recycledCellViews[i].Get()) engine::DestroyImmediate(cell->gameObject);
    _recycledCellViews.Clear();
}

void RecyclingScroller::ClearAll() {
    ClearActive();
    ClearRecycled();
}

// Loop and scrollbar settings

void RecyclingScroller::SetScrollbarVisibility(ScrollbarVisibilityEnum value) {
    // Stored before the test below, so the setting is kept even without a bar or cells; Resize()
    // applies it again when it has new offsets.
    scrollbarVisibility = value;
    engine::Scrollbar* bar = _scrollbar.Get();
    if (!bar || _cellViewOffsetArray.Count == 0) return;
    // When everything fits, or a loop has no real ends, the bar appears only if it is asked for at
    // all times.
    if (_cellViewOffsetArray.Last() < ScrollRectSize() || loop)
        bar->gameObject->SetActive(value == ScrollbarVisibilityEnum::Always);
    else
        bar->gameObject->SetActive(value != ScrollbarVisibilityEnum::Never);
}

void RecyclingScroller::SetLoop(bool value) {
    if (value == loop) return;
    float originalPosition = _scrollPosition;
    loop = value;
    // Before set-up only the field changes; the loop then takes effect with the first Resize().
    if (!_setUp) return;
    Resize(false);
    // The position is shifted by the start of the home range, so the same cells stay in view: with
    // a start of 900, position 10 becomes 910 when the loop goes on, and 910 becomes 10 when it
    // goes off. Resize() writes that start only while looping, so the old value is still there for
    // the way back.
    if (loop) SetScrollPosition(originalPosition + _loopFirstScrollPosition);
    else SetScrollPosition(originalPosition - _loopFirstScrollPosition);
    SetScrollbarVisibility(scrollbarVisibility);
}
