#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_event.h"

namespace engine {
class CanvasGroup;
class GridLayoutGroup;
class LayoutElement;
class LayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

// Placed beside a scroll view: raises an event when the player keeps the content pulled past its
// end (a request for more contents) and fades a scroll bar out some seconds after the last
// scroll. Its static functions hold the layout arithmetic of scroll views: the axis, the range
// of positions that keeps the content over the view, and the content size for a number of
// elements. Axes: 0 horizontal, 1 vertical.
class ScrollRectAdjust : public engine::Behaviour {
    ENGINE_COMPONENT(ScrollRectAdjust, engine::Behaviour)
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> scrollRectRectTransform;
    engine::Ref<engine::RectTransform> contentRectTransform;
    engine::UIEvent requestMoreContensEvent;
    bool hasSendEvent = false;
    bool inOutRangeState = false;
    float minOutRangeDuration = 0.5f;
    float currentOutRangeRangeTime = 0;
    float minOutRangeOffset = 10;
    engine::Vector2 scrollRectSize;
    engine::Vector2 contentSize;
    engine::Vector2 contentSizeOffset;
    engine::Vector2 contentHorizontalPositionRange;
    engine::Vector2 contentVerticalPositionRange;
    engine::Vector2 currentContentPosition;
    engine::Vector2 anchorPositionOffset;
    engine::Vector2 pivotPositionOffset;
    float autoHideFadeTime = 1;
    float autoHideScrollInterval = 5;
    float autoHideScrollIntervalTimeLeft = 0;
    engine::Ref<engine::CanvasGroup> autoHideScrollbarCanvasGroup;

    // Content-tool set-up: the scroll view on the object, then the view's and content's rects.
    void Reset();
    void GetItems();
    // Shows the scroll bar again for autoHideScrollInterval seconds.
    void ResetAutoHideTimeLeft();
    void InvokeRequestMoreContensEvent();

    // 0 when only horizontal scrolling is on, 1 when only vertical; both or neither is logged
    // and gives 0 (both) or 1 (neither).
    static int GetScrollRectDirectionAxis(engine::ScrollRect* scrollRect);
    static float GetVectorAxisValue(int axis, engine::Vector2 vector);
    // The content's (low, high) anchored positions along the axis that keep it over the view.
    static engine::Vector2 GetPositionRange(engine::ScrollRect* scrollRect, engine::RectTransform* scrollContent,
                                            int axis);
    static engine::Vector2 GetPositionRange(float& freeMoveSizeOffset, float& anchorPositionOffset,
                                            float& pivotPositionOffset, float scrollRectSizeValue,
                                            float contentSizeValue, float contentAnchorMin, float contentAnchorMax,
                                            float contentPivot);
    // With checkMinRange: whether low - currentPosition exceeds maxOffset; without: whether
    // currentPosition - high does.
    static bool CheckAnchorPositionRange(engine::Vector2& range, float& freeMoveSizeOffset, float& anchorPositionOffset,
                                         float& pivotPositionOffset, float scrollRectSizeValue, float contentSizeValue,
                                         float contentAnchorMin, float contentAnchorMax, float contentPivot,
                                         float currentPosition, float maxOffset, bool checkMinRange);
    // Content size for elementCount elements along the view's axis (0 when it scrolls both ways
    // or neither), applied to its content.
    static float CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                    engine::LayoutElement* layoutElementPreset, engine::ScrollRect* scrollRect,
                                    float additionLayoutSize);
    static float CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                    engine::LayoutElement* layoutElementPreset, int axis,
                                    engine::RectTransform* contentRect, float additionLayoutSize,
                                    engine::RectTransform* limitShowAreaRect);
    static float GetMinLayoutSize(int elementCount, engine::Vector2 cellSize, engine::GridLayoutGroup* gridLayoutGroup,
                                  int axis, float additionLayoutSize);
    static float GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding);
    static int GetMaxElementCount(float layoutSize, float elementSize, float elementSpace, float layoutPadding);
    static float GetElementSizeValue(int axis, engine::LayoutElement* layoutElementPreset);
    static float GetPaddingValue(engine::LayoutGroup* layoutGroup, int axis);
    // The normalized scroll position that shows an element of a grid of singleLineElementCount
    // elements per line.
    static float CacualteNormalizedPosition(int elementIndex, int totalElementCount, int singleLineElementCount);

    void Awake() override;
    void Update() override;

private:
    void UpdateAutoHide();
    bool CheckOutRange();
};
