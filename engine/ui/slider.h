#pragma once
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A value between minValue and maxValue set by pressing or dragging along the slider. `fillRect`
// stretches from the start to the value; `handleRect` sits at the value (both moved through
// their anchors within their parents).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    ENGINE_COMPONENT(Slider, Selectable)
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    UIEventFloat onValueChanged;

    // The value clamped (and rounded with wholeNumbers).
    float Value() const;
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    void SetMinValue(float v);
    void SetMaxValue(float v);

    void Start() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    float ClampValue(float v) const;
    void Set(float newValue, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(Vector2 screenPoint);
    bool Reversed() const;
    int AxisIndex() const;

    Vector2 grabOffset_;
};

}  // namespace engine
