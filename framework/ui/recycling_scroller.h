#pragma once
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_event.h"
#include "framework/ui/i_recycling_scroller_delegate.h"
#include "framework/ui/recycling_scroller_cell_view.h"
#include "framework/ui/small_list.h"

namespace engine {
class HorizontalOrVerticalLayoutGroup;
class LayoutElement;
class RectTransform;
class ScrollRect;
class Scrollbar;
}  // namespace engine

// A scroll view turned into a list of any length that keeps only its visible cells alive: two
// padders stand in for the cells scrolled out of view, and cells that leave the view wait in a
// hidden pool until a template with the same identifier asks for one. It can loop endlessly
// (three copies of the cells, jumping between them), jump and glide to a cell, and snap to a cell
// after a drag. The garage's vehicle, paint and wheel carousels are built on it.
//
// Sections: recycling_scroller.cpp holds the set-up, sizes and positions, the visible range and
// the pool; recycling_scroller_motion.cpp the jumps, the tween routine and snapping;
// recycling_scroller_ease.cpp the easing kinds of the jumps.
class RecyclingScroller : public engine::Behaviour, public engine::IEndDragHandler {
    ENGINE_COMPONENT(RecyclingScroller, engine::Behaviour)
public:
    enum class ScrollDirectionEnum { Vertical = 0, Horizontal = 1 };
    enum class CellViewPositionEnum { Before = 0, After = 1 };
    enum class ScrollbarVisibilityEnum { OnlyIfNeeded = 0, Always = 1, Never = 2 };
    enum class ListPositionEnum { First = 0, Last = 1 };
    // Easing of a jump; this list's own numbering, apart from the tween library's.
    enum class TweenType {
        immediate = 0, linear = 1, spring = 2,
        easeInQuad = 3, easeOutQuad = 4, easeInOutQuad = 5,
        easeInCubic = 6, easeOutCubic = 7, easeInOutCubic = 8,
        easeInQuart = 9, easeOutQuart = 10, easeInOutQuart = 11,
        easeInQuint = 12, easeOutQuint = 13, easeInOutQuint = 14,
        easeInSine = 15, easeOutSine = 16, easeInOutSine = 17,
        easeInExpo = 18, easeOutExpo = 19, easeInOutExpo = 20,
        easeInCirc = 21, easeOutCirc = 22, easeInOutCirc = 23,
        easeInBounce = 24, easeOutBounce = 25, easeInOutBounce = 26,
        easeInBack = 27, easeOutBack = 28, easeInOutBack = 29,
        easeInElastic = 30, easeOutElastic = 31, easeInOutElastic = 32,
    };

    using CellViewVisibilityChangedDelegate = std::function<void(RecyclingScrollerCellView* cellView)>;
    using CellViewWillRecycleDelegate = std::function<void(RecyclingScrollerCellView* cellView)>;
    using ScrollerScrolledDelegate =
        std::function<void(RecyclingScroller* scroller, engine::Vector2 val, float scrollPosition)>;
    using ScrollerSnappedDelegate = std::function<void(RecyclingScroller* scroller, int cellIndex, int dataIndex)>;
    using ScrollerScrollingChangedDelegate = std::function<void(RecyclingScroller* scroller, bool scrolling)>;
    using ScrollerTweeningChangedDelegate = std::function<void(RecyclingScroller* scroller, bool tweening)>;
    using JumpCompleteDelegate = std::function<void()>;

    // Settings (content).
    ScrollDirectionEnum scrollDirection = ScrollDirectionEnum::Vertical;
    float spacing = 0;
    engine::RectOffset padding;
    bool loop = false;
    ScrollbarVisibilityEnum scrollbarVisibility = ScrollbarVisibilityEnum::OnlyIfNeeded;
    bool snapping = false;
    float snapVelocityThreshold = 0;
    float snapWatchOffset = 0;
    float snapJumpToOffset = 0;
    float snapCellCenterOffset = 0;
    bool snapUseCellSpacing = false;
    TweenType snapTweenType = TweenType::immediate;
    float snapTweenTime = 0;
    int centerNumber = 2;
    int dataNumberMuti = 5;
    // Raised after every snap with the item `centerNumber` cells after the snapped cell, counted
    // within one data set.
    engine::BasicUIEvent<int> DragEndEvent;

    // Callbacks set by code; an unset one is skipped.
    CellViewVisibilityChangedDelegate cellViewVisibilityChanged;
    CellViewWillRecycleDelegate cellViewWillRecycle;
    ScrollerScrolledDelegate scrollerScrolled;
    ScrollerSnappedDelegate scrollerSnapped;
    ScrollerScrollingChangedDelegate scrollerScrollingChanged;
    ScrollerTweeningChangedDelegate scrollerTweeningChanged;

    // The data source; setting it reloads the list at the next frame. A data source that is an
    // engine object counts as gone once that object is destroyed.
    IRecyclingScrollerDelegate* Delegate() const;
    void SetDelegate(IRecyclingScrollerDelegate* value);

    // Rebuilds the list at once and scrolls to that fraction of the scrollable length.
    void ReloadData(float scrollPositionFactor = 0);
    // Redraws the visible cells in list order; nothing is recycled or laid out again.
    void RefreshActiveCellViews();
    // A pooled cell with the template's identifier, else a new copy of the template.
    RecyclingScrollerCellView* GetCellView(RecyclingScrollerCellView* cellTemplate);
    // Destroy the visible cells, the pooled cells, or both (visible first). Sizes and the visible
    // range stay as they were.
    void ClearActive();
    void ClearRecycled();
    void ClearAll();
    void ToggleLoop();

    // Distance scrolled from the start of the content, in layout units.
    float ScrollPosition() const { return _scrollPosition; }
    void SetScrollPosition(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    ScrollbarVisibilityEnum ScrollbarVisibility() const { return scrollbarVisibility; }
    void SetScrollbarVisibility(ScrollbarVisibilityEnum value);
    engine::Vector2 Velocity() const;
    void SetVelocity(engine::Vector2 value);
    // The velocity along the scroll axis.
    float LinearVelocity() const;
    void SetLinearVelocity(float value);
    bool IsScrolling() const { return _isScrolling; }
    bool IsTweening() const { return _isTweening; }

    int StartCellViewIndex() const { return _activeCellViewsStartIndex; }
    int EndCellViewIndex() const { return _activeCellViewsEndIndex; }
    // The visible range as data indices; 0 when there are no cells.
    int StartDataIndex() const;
    int EndDataIndex() const;
    int NumberOfCells() const;
    engine::ScrollRect* ScrollRect() const;
    // The view length: width (horizontal list) or height (vertical list) of the scroll view.
    float ScrollRectSize() const;
    // The container's length minus the view length.
    float ScrollSize() const;
    // The visible cells in cell-index order.
    const SmallList<engine::Ref<RecyclingScrollerCellView>>& activeCellViews() const { return _activeCellViews; }

    float GetScrollPositionForCellViewIndex(int cellViewIndex, CellViewPositionEnum insertPosition) const;
    float GetScrollPositionForDataIndex(int dataIndex, CellViewPositionEnum insertPosition) const;
    // The first cell whose trailing edge reaches the position (0 for an empty list).
    int GetCellViewIndexAtPosition(float position) const;

    // Brings the point at `cellOffset` of the cell's length to `scrollerOffset` of the view, then
    // applies the spacing rule; glides there by `tweenType` over `tweenTime` seconds of real time.
    // A looping list goes to the nearest of the three copies. `jumpComplete` is called once, after
    // the final position was set (before returning for an immediate jump).
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                         TweenType tweenType = TweenType::immediate, float tweenTime = 0,
                         JumpCompleteDelegate jumpComplete = {});
    // Moves at once to the leading (Before) or trailing (After) edge of the data index's cell.
    void JumpToDataIndex(int dataIndex, CellViewPositionEnum position, bool useSpacing = true);
    // Snaps to the cell at the watch offset; ends with scrollerSnapped and DragEndEvent.
    void Snap();
    // The item within one data set that stands `centerNumber` cells after the last snapped cell;
    // -1 when the list holds no whole data set.
    int centerDestNumber() const;
    // Schedules StartPosition by name 1 s later, for scenes to bind.
    void start();
    void StartPosition();
    void SnapJumpComplete();

    // `start` + c * f(t) for the easing kind, t in [0, 1].
    static float Ease(TweenType tweenType, float start, float end, float t);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    bool Horizontal() const { return scrollDirection == ScrollDirectionEnum::Horizontal; }
    float LeadPadding() const;
    void ScrollRectValueChanged(engine::Vector2 val);
    void RecycleAllCells();
    void RecycleCell(RecyclingScrollerCellView* cellView);
    void Resize(bool keepPosition);
    void AddCellViewSizes();
    void DuplicateCellViewSizes(int numberOfTimes, int cellCount);
    void CalculateCellViewOffsets();
    void CalculateCurrentActiveCellRange(int& startIndex, int& endIndex) const;
    void ResetVisibleCellViews();
    void AddCellView(int cellIndex, ListPositionEnum listPosition);
    void SetPadders();
    void RefreshActive();
    void SetNormalizedScrollPosition(float value);
    float LastScrollPosition() const;
    void BeginWaitToSnap();
    engine::Routine WaitToSnap();
    engine::Routine TweenPosition(TweenType tweenType, float time, float start, float end,
                                  JumpCompleteDelegate tweenComplete);
    void FinishTween(float end, const JumpCompleteDelegate& tweenComplete);

    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _scrollRectTransform;
    engine::Ref<engine::Scrollbar> _scrollbar;
    engine::Ref<engine::RectTransform> _container;
    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> _layoutGroup;
    IRecyclingScrollerDelegate* _delegate = nullptr;
    engine::Ref<engine::Object> _delegateObject;
    bool _delegateIsObject = false;
    bool _reloadData = false;
    bool _refreshActive = false;
    SmallList<engine::Ref<RecyclingScrollerCellView>> _recycledCellViews;
    engine::Ref<engine::LayoutElement> _firstPadder;
    engine::Ref<engine::LayoutElement> _lastPadder;
    engine::Ref<engine::RectTransform> _recycledCellViewContainer;
    SmallList<float> _cellViewSizeArray;
    SmallList<float> _cellViewOffsetArray;
    float _scrollPosition = 0;
    SmallList<engine::Ref<RecyclingScrollerCellView>> _activeCellViews;
    int _activeCellViewsStartIndex = 0;
    int _activeCellViewsEndIndex = 0;
    int _loopFirstCellIndex = 0;
    int _loopLastCellIndex = 0;
    float _loopFirstScrollPosition = 0;
    float _loopLastScrollPosition = 0;
    float _loopFirstJumpTrigger = 0;
    float _loopLastJumpTrigger = 0;
    float _lastScrollRectSize = 0;
    bool _lastLoop = false;
    ScrollbarVisibilityEnum _lastScrollbarVisibility = ScrollbarVisibilityEnum::OnlyIfNeeded;
    int _snapCellViewIndex = 0;
    int _snapDataIndex = 0;
    bool _snapJumping = false;
    bool _snapInertia = false;
    float _tweenTimeLeft = 0;
    bool _isScrolling = false;
    bool _isTweening = false;
    engine::Coroutine _waitToSnap;
    int _valueChangedListener = 0;
    bool _setUp = false;
};
