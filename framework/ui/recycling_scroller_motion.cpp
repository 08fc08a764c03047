// The motion of the recycling list: jumps to a data index (at once or eased), the tween routine,
// snapping to a cell after a drag, and the drag-end event that names the centre item.
#include "framework/ui/recycling_scroller.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/scroll_rect.h"

// Jumps

void RecyclingScroller::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                        TweenType tweenType, float tweenTime, JumpCompleteDelegate jumpComplete) {
    float cellOffsetPosition = 0;
    if (cellOffset != 0) {
        IRecyclingScrollerDelegate* source = Delegate();
        float cellSize = source ? source->GetCellViewSize(this, dataIndex) : 0;
        if (useSpacing) {
            cellSize += spacing;
            if (dataIndex > 0 && dataIndex < NumberOfCells() - 1) cellSize += spacing;
        }
        cellOffsetPosition = cellSize * cellOffset;
    }
    float offset = cellOffsetPosition - ScrollRectSize() * scrollerOffset;

    float newScrollPosition;
    if (loop) {
        // The nearest of the three copies; ties go to the later copy.
        int count = NumberOfCells();
        float set1 = GetScrollPositionForCellViewIndex(dataIndex, CellViewPositionEnum::Before) + offset;
        float set2 = GetScrollPositionForCellViewIndex(dataIndex + count, CellViewPositionEnum::Before) + offset;
        float set3 = GetScrollPositionForCellViewIndex(dataIndex + count * 2, CellViewPositionEnum::Before) + offset;
        float d1 = std::fabs(_scrollPosition - set1);
        float d2 = std::fabs(_scrollPosition - set2);
        float d3 = std::fabs(_scrollPosition - set3);
        if (d1 < d2) newScrollPosition = d1 < d3 ? set1 : set3;
        else newScrollPosition = d2 < d3 ? set2 : set3;
    } else {
        newScrollPosition = GetScrollPositionForDataIndex(dataIndex, CellViewPositionEnum::Before) + offset;
    }
    float last = LastScrollPosition();
    newScrollPosition = engine::Mathf::Clamp(newScrollPosition, 0.0f, last);
    if (useSpacing) newScrollPosition = engine::Mathf::Clamp(newScrollPosition - spacing, 0.0f, last);

    // A list that cannot run routines (inactive or disabled) arrives at once.
    if (!IsActiveAndEnabled()) {
        FinishTween(newScrollPosition, jumpComplete);
        return;
    }
    StartCoroutine(TweenPosition(tweenType, tweenTime, _scrollPosition, newScrollPosition, std::move(jumpComplete)));
}

void RecyclingScroller::JumpToDataIndex(int dataIndex, CellViewPositionEnum position, bool useSpacing) {
    SetScrollPosition(GetScrollPositionForDataIndex(dataIndex, position));
    if (useSpacing)
        SetScrollPosition(position == CellViewPositionEnum::Before ? _scrollPosition - spacing : _scrollPosition + spacing);
}

// Tween routine

void RecyclingScroller::FinishTween(float end, const JumpCompleteDelegate& tweenComplete) {
    SetScrollPosition(end);
    if (tweenComplete) tweenComplete();
    _isTweening = false;
    if (scrollerTweeningChanged) scrollerTweeningChanged(this, false);
}

engine::Routine RecyclingScroller::TweenPosition(TweenType tweenType, float time, float start, float end,
                                                 JumpCompleteDelegate tweenComplete) {
    if (tweenType == TweenType::immediate || time == 0) {
        FinishTween(end, tweenComplete);
        co_return;
    }
    SetVelocity({0, 0});
    _isTweening = true;
    if (scrollerTweeningChanged) scrollerTweeningChanged(this, true);
    _tweenTimeLeft = 0;
    while (_tweenTimeLeft < time) {
        float newPosition = Ease(tweenType, start, end, _tweenTimeLeft / time);
        if (loop) {
            if (end > start && newPosition > _loopLastJumpTrigger)
                newPosition = _loopFirstScrollPosition + (newPosition - _loopLastJumpTrigger);
            else if (start > end && newPosition < _loopFirstJumpTrigger)
                newPosition = _loopLastScrollPosition - (_loopFirstJumpTrigger - newPosition);
        }
        SetScrollPosition(newPosition);
        // Real time: a jump runs at full speed while the game is slowed or paused.
        _tweenTimeLeft += engine::Time::unscaledDeltaTime;
        co_await engine::NextFrame{};
    }
    FinishTween(end, tweenComplete);
}

// Snapping

void RecyclingScroller::OnEndDrag(engine::PointerEventData&) {
    if (!snapping || _snapJumping) return;
    BeginWaitToSnap();
}

void RecyclingScroller::BeginWaitToSnap() {
    if (!IsActiveAndEnabled()) return;
    if (_waitToSnap) StopCoroutine(_waitToSnap);
    _waitToSnap = StartCoroutine(WaitToSnap());
}

engine::Routine RecyclingScroller::WaitToSnap() {
    while (std::fabs(LinearVelocity()) > snapVelocityThreshold) co_await engine::WaitForEndOfFrame{};
    _waitToSnap = {};
    Snap();
}

void RecyclingScroller::Snap() {
    if (NumberOfCells() == 0 || !_scrollRect) return;
    // A snap asked for during a snap jump keeps the inertia saved by the first one, so the
    // setting the list had is what comes back.
    if (!_snapJumping) _snapInertia = _scrollRect->inertia;
    _snapJumping = true;
    SetLinearVelocity(0);
    _scrollRect->inertia = false;

    float watchPosition = _scrollPosition + ScrollRectSize() * engine::Mathf::Clamp01(snapWatchOffset);
    _snapCellViewIndex = GetCellViewIndexAtPosition(watchPosition);
    _snapDataIndex = _snapCellViewIndex % NumberOfCells();
    engine::Ref<RecyclingScroller> self(this);
    JumpToDataIndex(_snapDataIndex, snapJumpToOffset, snapCellCenterOffset, snapUseCellSpacing, snapTweenType,
                    snapTweenTime, [self] {
                        if (self) self->SnapJumpComplete();
                    });
}

void RecyclingScroller::SnapJumpComplete() {
    _snapJumping = false;
    if (_scrollRect) _scrollRect->inertia = _snapInertia;
    if (scrollerSnapped) scrollerSnapped(this, _snapCellViewIndex, _snapDataIndex);
    // Without one whole data set there is no item to name.
    int number = centerDestNumber();
    if (number >= 0) DragEndEvent.Invoke(number);
}

int RecyclingScroller::centerDestNumber() const {
    int setLength = dataNumberMuti > 0 ? NumberOfCells() / dataNumberMuti : 0;
    if (setLength <= 0) return -1;
    int number = (centerNumber + _snapCellViewIndex) % setLength;
    return number < 0 ? number + setLength : number;
}

// Start position

void RecyclingScroller::start() { Invoke("StartPosition", 1); }

void RecyclingScroller::StartPosition() {
    ScrollRectValueChanged({1, 1});
    if (snapping && !_snapJumping) BeginWaitToSnap();
    RefreshActive();
}
