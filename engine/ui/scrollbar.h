#pragma once
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A handle along a track: `value` (0..1) is the handle's position, `size` (0..1) its length.
// Dragging the handle moves the value; pressing the track beside the handle pages by `size`
// towards the pointer. With numberOfSteps > 1 the value snaps to that many steps.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
    ENGINE_COMPONENT(Scrollbar, Selectable)
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float value = 0;
    float size = 0.2f;
    int numberOfSteps = 0;
    UIEventFloat onValueChanged;

    // Clamped to [0, 1] and snapped to the steps.
    float Value() const;
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float Size() const;
    void SetSize(float newSize);

    void Start() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    float Snap(float v) const;
    void Set(float newValue, bool notify);
    void UpdateVisuals();
    // The pointer's position along the track (0..1), by direction.
    float TrackPosition(Vector2 screenPoint);
    int AxisIndex() const;
    bool Reversed() const;
    RectTransform* Track();

    Vector2 handleGrabOffset_;
    bool draggingHandle_ = false;
};

}  // namespace engine
