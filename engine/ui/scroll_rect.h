#pragma once
#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Scrollbar;

// A scroll view: dragging moves `content` inside `viewport` (this object's rect when none) along
// the enabled axes. After release the content glides on (inertia, slowing by decelerationRate per
// second) and, beyond its bounds, springs back (Elastic) or stops at them (Clamped). Runs on
// unscaled time, so it scrolls while the game is paused. onValueChanged gets the normalized
// position whenever the content moves.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    ENGINE_COMPONENT(ScrollRect, Behaviour)
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    UIEventVector2 onValueChanged;

    // 0 is the left/bottom end, 1 the right/top end of the scroll range; 0 along an axis whose
    // content is no larger than the viewport.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);
    // Canvas units per second.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 value) { velocity_ = value; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    RectTransform* ViewRect();
    // Content bounds and view bounds in the view's local space.
    void Bounds(Rect& contentBounds, Rect& viewBounds);
    // How far the content must move to come back within the view (zero when within).
    Vector2 CalculateOffset(Vector2 delta);
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedAxis(int axis);
    void SetNormalizedAxis(int axis, float value);
    void UpdateScrollbars();
    void HookScrollbars();
    void UnhookScrollbars();
    static float RubberDelta(float overStretching, float viewSize);

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    Rect prevContentBounds_;
    Rect prevViewBounds_;
    bool hasPrevious_ = false;
    bool updatingScrollbars_ = false;
    Ref<Scrollbar> hookedHorizontal_;
    Ref<Scrollbar> hookedVertical_;
    int horizontalListener_ = 0;
    int verticalListener_ = 0;
};

}  // namespace engine
