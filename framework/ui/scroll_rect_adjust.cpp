/*
 * Watches a scroll rect, asks for more content when the list is pulled past its end, fades out an
 * idle scrollbar, and works out content sizes for layout groups. Update runs the fade countdown
 * first, then compares the content's anchored position with the range that keeps it within the
 * view. Staying outside that range long enough sends the request event once, and coming back
 * inside re-arms it. Helpers that take an axis treat 1 as vertical and other values as horizontal.
 */
#include "framework/ui/scroll_rect_adjust.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

using engine::Vector2;

ENGINE_REGISTER(ScrollRectAdjust)
void ScrollRectAdjust::Reflect(engine::TypeBuilder<ScrollRectAdjust>& t) {
    t.Field("scrollRect", &ScrollRectAdjust::scrollRect)
        .Field("scrollRectRectTransform", &ScrollRectAdjust::scrollRectRectTransform)
        .Field("contentRectTransform", &ScrollRectAdjust::contentRectTransform)
        .Field("requestMoreContensEvent", &ScrollRectAdjust::requestMoreContensEvent)
        .Field("minOutRangeDuration", &ScrollRectAdjust::minOutRangeDuration)
        .Field("minOutRangeOffset", &ScrollRectAdjust::minOutRangeOffset)
        .Field("autoHideFadeTime", &ScrollRectAdjust::autoHideFadeTime)
        .Field("autoHideScrollInterval", &ScrollRectAdjust::autoHideScrollInterval)
        .Field("autoHideScrollbarCanvasGroup", &ScrollRectAdjust::autoHideScrollbarCanvasGroup)
        .Method("ResetAutoHideTimeLeft", &ScrollRectAdjust::ResetAutoHideTimeLeft)
        .Method("InvokeRequestMoreContensEvent", &ScrollRectAdjust::InvokeRequestMoreContensEvent)
        .Method("Reset", &ScrollRectAdjust::Reset);
}

namespace {

std::string RealTimeText() {
    std::ostringstream text;
    text << engine::Time::realtimeSinceStartup;
    return text.str();
}

// Rounds up for a non-negative value and a positive divisor: 7 by 3 gives (7 + 2) / 3 = 3. Callers
// make sure the divisor is at least 1.
int CeilDivide(int value, int divisor) { return (value + divisor - 1) / divisor; }

}  // namespace

// Set-up

void ScrollRectAdjust::Reset() { GetItems(); }

// Fills in missing references from the scroll rect. If either rect is missing, both are replaced,
// so a single rect assigned by hand does not survive.
void ScrollRectAdjust::GetItems() {
    if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    if (!scrollRectRectTransform || !contentRectTransform) {
        scrollRectRectTransform = engine::ComponentCast<engine::RectTransform>(scroll->transform);
        contentRectTransform = scroll->content;
    }
}

void ScrollRectAdjust::Awake() { GetItems(); }

// Restarts the countdown. Once it has run out UpdateAutoHide leaves the alpha alone, so the
// scrollbar stays faded until this is called again.
void ScrollRectAdjust::ResetAutoHideTimeLeft() { autoHideScrollIntervalTimeLeft = autoHideScrollInterval; }

void ScrollRectAdjust::InvokeRequestMoreContensEvent() {
    // Set before the event goes out, so a call made by hand also uses up the one automatic request
    // for the current stay out of range.
    hasSendEvent = true;
    requestMoreContensEvent.Invoke();
}

// Per frame

void ScrollRectAdjust::UpdateAutoHide() {
    engine::CanvasGroup* group = autoHideScrollbarCanvasGroup.Get();
    if (!group || autoHideScrollIntervalTimeLeft <= 0) return;
    autoHideScrollIntervalTimeLeft -= engine::Time::unscaledDeltaTime;
    // With an interval of 2 and a fade time of 0.5, alpha stays 1 until 0.5 s remain, then falls
    // in step with the time: 0.25 s left gives 0.5. The final frame can take the time below zero,
    // hence the max. A fade time of 0 skips the division and hides the group at once.
    if (autoHideScrollIntervalTimeLeft > autoHideFadeTime) group->alpha = 1;
    else if (autoHideFadeTime <= 0) group->alpha = 0;
    else group->alpha = std::max(autoHideScrollIntervalTimeLeft / autoHideFadeTime, 0.0f);
}

// Refreshes the sizes, offsets and ranges as well as returning the result. It uses scrollRect
// unchecked, so call it only after the check that Update makes.
bool ScrollRectAdjust::CheckOutRange() {
    engine::ScrollRect* scroll = scrollRect.Get();
    engine::RectTransform* view = scrollRectRectTransform.Get();
    engine::RectTransform* content = contentRectTransform.Get();
    if (!view || !content) return false;
    scrollRectSize = view->GetRect().Size();
    contentSize = content->GetRect().Size();
    contentSizeOffset = contentSize - scrollRectSize;
    bool outOfRange = false;
    float freeMove = 0;
    if (scroll->horizontal) {
        // Tests the low end for horizontal lists: content pulled left beyond the point where its
        // right edge meets the view's right edge.
        outOfRange = CheckAnchorPositionRange(contentHorizontalPositionRange, freeMove, anchorPositionOffset.x,
                                              pivotPositionOffset.x, scrollRectSize.x, contentSize.x,
                                              content->anchorMin.x, content->anchorMax.x, content->pivot.x,
                                              currentContentPosition.x, minOutRangeOffset, true);
    }
    if (scroll->vertical) {
        // Vertical lists are tested at the high end, where the content's bottom edge has risen
        // above the view's bottom edge. The call stands before the || so that the vertical range
        // is still refreshed when the horizontal axis is already out.
        outOfRange = CheckAnchorPositionRange(contentVerticalPositionRange, freeMove, anchorPositionOffset.y,
                                              pivotPositionOffset.y, scrollRectSize.y, contentSize.y,
                                              content->anchorMin.y, content->anchorMax.y, content->pivot.y,
                                              currentContentPosition.y, minOutRangeOffset, false) ||
                     outOfRange;
    }
    return outOfRange;
}

void ScrollRectAdjust::Update() {
    UpdateAutoHide();
    if (!scrollRect) return;
    // Read before CheckOutRange, which compares this stored position with the range.
    if (engine::RectTransform* content = contentRectTransform.Get()) currentContentPosition = content->anchoredPosition;
    inOutRangeState = CheckOutRange();
    if (inOutRangeState) {
        // Counts unscaled time, so the wait is the same while the game is slowed or paused.
        currentOutRangeRangeTime += engine::Time::unscaledDeltaTime;
        if (!hasSendEvent && currentOutRangeRangeTime > minOutRangeDuration) InvokeRequestMoreContensEvent();
    } else {
        // One frame back in range restarts the wait and allows the next request.
        currentOutRangeRangeTime = 0;
        hasSendEvent = false;
    }
}

// Axis and position ranges

int ScrollRectAdjust::GetScrollRectDirectionAxis(engine::ScrollRect* scrollRect) {
    if (!scrollRect) return 0;
    if (scrollRect->horizontal && !scrollRect->vertical) return 0;
    if (scrollRect->vertical && !scrollRect->horizontal) return 1;
    // Reached when both directions or neither are enabled: both fall back to horizontal, neither
    // to vertical.
    engine::Log::Error(scrollRect->Name() + "-> Unknow scroll Direction " + RealTimeText(), scrollRect->gameObject);
    return scrollRect->horizontal ? 0 : 1;
}

float ScrollRectAdjust::GetVectorAxisValue(int axis, Vector2 vector) { return axis == 1 ? vector.y : vector.x; }

Vector2 ScrollRectAdjust::GetPositionRange(float& freeMoveSizeOffset, float& anchorOffset, float& pivotOffset,
                                           float scrollRectSizeValue, float contentSizeValue, float contentAnchorMin,
                                           float contentAnchorMax, float contentPivot) {
    // The result is the span of anchored positions that keeps the view covered. anchorOffset is
    // the view's centre measured from the content's anchor point, and pivotOffset is the pivot
    // measured from the content's centre, so their sum is the position at which content and view
    // are centred on each other. For a view of 100 and content of 300 with anchors and pivot at 1,
    // the free move is 200, the offsets are -50 and 150, and the range is 0 to 200.
    freeMoveSizeOffset = std::max(contentSizeValue - scrollRectSizeValue, 0.0f);
    anchorOffset = ((0.5f - contentAnchorMin) * (1 - contentPivot) + (0.5f - contentAnchorMax) * contentPivot) *
                   scrollRectSizeValue;
    pivotOffset = (contentPivot - 0.5f) * contentSizeValue;
    float centre = anchorOffset + pivotOffset;
    // Content no larger than the view has no free move, so both ends are the same centred
    // position.
    return {centre - freeMoveSizeOffset / 2, centre + freeMoveSizeOffset / 2};
}

Vector2 ScrollRectAdjust::GetPositionRange(engine::ScrollRect* scrollRect, engine::RectTransform* scrollContent,
                                           int axis) {
    // A missing scroll rect or content, or a scroll rect without a RectTransform, gives a default
    // range.
    if (!scrollRect || !scrollContent) return {};
    auto* view = engine::ComponentCast<engine::RectTransform>(scrollRect->transform);
    if (!view) return {};
    float freeMove, anchorOffset, pivotOffset;
    return GetPositionRange(freeMove, anchorOffset, pivotOffset, GetVectorAxisValue(axis, view->GetRect().Size()),
                            GetVectorAxisValue(axis, scrollContent->GetRect().Size()),
                            GetVectorAxisValue(axis, scrollContent->anchorMin),
                            GetVectorAxisValue(axis, scrollContent->anchorMax),
                            GetVectorAxisValue(axis, scrollContent->pivot));
}

bool ScrollRectAdjust::CheckAnchorPositionRange(Vector2& range, float& freeMoveSizeOffset, float& anchorOffset,
                                                float& pivotOffset, float scrollRectSizeValue, float contentSizeValue,
                                                float contentAnchorMin, float contentAnchorMax, float contentPivot,
                                                float currentPosition, float maxOffset, bool checkMinRange) {
    range = GetPositionRange(freeMoveSizeOffset, anchorOffset, pivotOffset, scrollRectSizeValue, contentSizeValue,
                             contentAnchorMin, contentAnchorMax, contentPivot);
    // Just one end is tested, and the comparison is strict: with a range of 0 to 200 and a
    // maxOffset of 50, the high end counts as out only above 250.
    return checkMinRange ? range.x - currentPosition > maxOffset : currentPosition - range.y > maxOffset;
}

// Content sizes

float ScrollRectAdjust::CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                           engine::LayoutElement* layoutElementPreset, engine::ScrollRect* scrollRect,
                                           float additionLayoutSize) {
    // The size is computed along the scroll direction, so exactly one direction must be enabled;
    // otherwise the result is 0 and the content is not resized.
    if (!scrollRect || scrollRect->horizontal == scrollRect->vertical) return 0;
    return CaculateLayoutSize(elementCount, layoutGroup, layoutElementPreset, scrollRect->horizontal ? 0 : 1,
                              scrollRect->content.Get(), additionLayoutSize,
                              engine::ComponentCast<engine::RectTransform>(scrollRect->transform));
}

float ScrollRectAdjust::CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                           engine::LayoutElement* layoutElementPreset, int axis,
                                           engine::RectTransform* contentRect, float additionLayoutSize,
                                           engine::RectTransform* limitShowAreaRect) {
    if (!layoutGroup) {
        engine::Log::Error("target layoutGroup is null.  " + RealTimeText());
        return 0;
    }
    float size = 0;
    if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(layoutGroup)) {
        // A preset's minimum size takes the place of the grid's own cell size, which
        // GetMinLayoutSize then writes into the grid.
        Vector2 cellSize = layoutElementPreset ? Vector2{layoutElementPreset->minWidth, layoutElementPreset->minHeight}
                                               : grid->cellSize;
        size = GetMinLayoutSize(elementCount, cellSize, grid, axis, additionLayoutSize);
    } else if (auto* line = dynamic_cast<engine::HorizontalOrVerticalLayoutGroup*>(layoutGroup)) {
        if (!layoutElementPreset) {
            engine::Log::Error("target layoutElementPreset is null.  " + RealTimeText());
            return 0;
        }
        // Three elements of 100 with spacing 10 and total padding 20 need 20 + 300 + 20 = 340,
        // since there is one gap fewer than there are elements.
        size = GetPaddingValue(line, axis) + additionLayoutSize +
               GetElementSizeValue(axis, layoutElementPreset) * static_cast<float>(elementCount) +
               line->spacing * static_cast<float>(elementCount - 1);
    } else {
        engine::Log::Error("ScrollRectAdjust: only grid, horizontal and vertical layouts have a content size",
                           layoutGroup->gameObject);
        return 0;
    }
    // Keeps the content at least as large as the limiting area, so a short list still fills it.
    if (limitShowAreaRect) size = std::max(size, GetVectorAxisValue(axis, limitShowAreaRect->GetRect().Size()));
    // Without a content rect the size is still returned, so a caller can measure without resizing
    // the content.
    if (contentRect)
        contentRect->SetSizeWithCurrentAnchors(
            axis == 1 ? engine::RectTransform::Axis::Vertical : engine::RectTransform::Axis::Horizontal, size);
    return size;
}

float ScrollRectAdjust::GetMinLayoutSize(int elementCount, Vector2 cellSize, engine::GridLayoutGroup* gridLayoutGroup,
                                         int axis, float additionLayoutSize) {
    if (!gridLayoutGroup) return 0;
    // Changes the grid itself, so that its real layout uses the cell size this calculation
    // assumes.
    gridLayoutGroup->cellSize = cellSize;
    int cross = axis == 1 ? 0 : 1;
    auto* gridRect = engine::ComponentCast<engine::RectTransform>(gridLayoutGroup->transform);
    // Lines fill across the scroll direction, so the number per line comes from the grid's current
    // cross size; that rect must already have its final size.
    float gridCrossSize = gridRect ? GetVectorAxisValue(cross, gridRect->GetRect().Size()) : 0;
    int perLine = GetMaxElementCount(gridCrossSize, GetVectorAxisValue(cross, cellSize),
                                     GetVectorAxisValue(cross, gridLayoutGroup->spacing),
                                     GetPaddingValue(gridLayoutGroup, cross));
    // A grid narrower than one cell still shows one cell per line.
    perLine = std::max(perLine, 1);
    // Seven elements at three per line make three lines, the last one partly filled.
    int lines = elementCount > 0 ? CeilDivide(elementCount, perLine) : 0;
    return GetPaddingValue(gridLayoutGroup, axis) + additionLayoutSize +
           GetVectorAxisValue(axis, cellSize) * static_cast<float>(lines) +
           GetVectorAxisValue(axis, gridLayoutGroup->spacing) * static_cast<float>(lines - 1);
}

float ScrollRectAdjust::GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding) {
    return static_cast<float>(elementCount) * elementSize + static_cast<float>(elementCount - 1) * elementSpace +
           layoutPadding;
}

int ScrollRectAdjust::GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding) {
    float step = elementSize + elementSpace;
    // Avoids dividing by zero when cells and spacing add up to nothing; GetMinLayoutSize raises
    // the 0 to one per line.
    if (step <= 0) return 0;
    // The last element needs no gap after it, so one gap is added to the free space before
    // dividing: 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3, where 320 / 110
    // would give 2.
    return static_cast<int>(std::floor((layoutSize - layoutPadding + elementSpace) / step));
}

float ScrollRectAdjust::GetElementSizeValue(int axis, engine::LayoutElement* layoutElementPreset) {
    if (!layoutElementPreset) return 0;
    // Reads the preset's minimum size, not its preferred or flexible one.
    return axis == 1 ? layoutElementPreset->minHeight : layoutElementPreset->minWidth;
}

float ScrollRectAdjust::GetPaddingValue(engine::LayoutGroup* layoutGroup, int axis) {
    if (!layoutGroup) return 0;
    return static_cast<float>(axis == 1 ? layoutGroup->padding.Vertical() : layoutGroup->padding.Horizontal());
}

float ScrollRectAdjust::CacualteNormalizedPosition(int elementIndex, int totalElementCount, int singleLineElementCount) {
    if (singleLineElementCount <= 0 || totalElementCount <= 0) return 0;
    int lines = CeilDivide(totalElementCount, singleLineElementCount);
    int line = CeilDivide(elementIndex + 1, singleLineElementCount);
    int half = lines / 2;
    // Lines before the halfway line use their leading edge and the rest their trailing edge, so a
    // long list can reach both 0 and 1. With ten elements at two per line there are 5 lines and
    // half is 2: index 0 gives 0 / 5 = 0, index 4 gives 3 / 5 = 0.6 and index 9 gives 5 / 5 = 1.
    float position = line < half ? static_cast<float>(line - 1) / static_cast<float>(lines)
                                 : static_cast<float>(line) / static_cast<float>(lines);
    // An index beyond the list would pass 1, as index 12 does here with 7 / 5, so the result is
    // clamped.
    return engine::Mathf::Clamp01(position);
}
