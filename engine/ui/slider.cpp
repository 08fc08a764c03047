/*
 * Maps a value between two bounds to a position along a track, and a pointer on that track back to
 * a value. Pointer input passes through UpdateFromPointer and SetNormalizedValue to Set, the one
 * place that clamps, stores, redraws and notifies. UpdateVisuals goes the other way, from the
 * value to the anchors of the fill and the handle. Press and tint handling comes from Selectable.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/ui/image.h"

namespace engine {

ENGINE_REGISTER(Slider)

void Slider::Reflect(TypeBuilder<Slider>& t) {
    t.Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue)
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

// Sorting the bounds first lets minValue be the larger one, which Clamp alone wouldn't handle.
// With whole numbers, 3.6 in a range of 0 to 10 becomes 4.
float Slider::ClampValue(float v) const {
    float low = std::min(minValue, maxValue);
    float high = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, low, high);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::Value() const { return ClampValue(value); }
void Slider::SetValue(float newValue) { Set(newValue, true); }
void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

float Slider::NormalizedValue() const {
    // Equal bounds leave no range to divide by, so the slider rests at its start.
    if (Mathf::Approximately(minValue, maxValue)) return 0;
    return Mathf::InverseLerp(minValue, maxValue, Value());
}

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(minValue, maxValue, normalized)); }

// Setting the stored value again fits it to the new bound and notifies only if it had to change: a
// value of 2 becomes 5 when the minimum rises to 5.
void Slider::SetMinValue(float v) {
    minValue = v;
    Set(value, true);
}

void Slider::SetMaxValue(float v) {
    maxValue = v;
    Set(value, true);
}

void Slider::Set(float newValue, bool notify) {
    float clamped = ClampValue(newValue);
    bool changed = clamped != value;
    value = clamped;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value);
}

int Slider::AxisIndex() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

void Slider::Start() { UpdateVisuals(); }

// Redraws each frame, so direct writes to the public fields show without a setter call.
void Slider::LateUpdate() {
    Selectable::LateUpdate();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int axis = AxisIndex();
    float n = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        auto* image = fill->gameObject->GetComponent<Image>();
        // A filled image shows the value through its fill amount, so its anchors stay stretched
        // over the whole area. Other fills are resized: at 0.3 they span 0..0.3, or 0.7..1 when
        // reversed.
        if (image && image->type == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else if (Reversed()) {
            min[axis] = 1 - n;
        } else {
            max[axis] = n;
        }
        fill->anchorMin = min;
        fill->anchorMax = max;
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min = handle->anchorMin, max = handle->anchorMax;
        // Both anchors meet at one point along the slide axis, while those across it keep their
        // authored values.
        min[axis] = max[axis] = Reversed() ? 1 - n : n;
        handle->anchorMin = min;
        handle->anchorMax = max;
    }
}

// The track is the handle's parent, else the fill's parent, else this object's rect. On a track of
// 200, a pointer 50 from the low edge gives 0.25, or 0.75 when reversed.
void Slider::UpdateFromPointer(Vector2 screenPoint) {
    RectTransform* area = nullptr;
    if (RectTransform* handle = handleRect.Get()) area = ComponentCast<RectTransform>(handle->Parent());
    if (!area)
        if (RectTransform* fill = fillRect.Get()) area = ComponentCast<RectTransform>(fill->Parent());
    if (!area) area = ComponentCast<RectTransform>(transform);
    if (!area) return;
    int axis = AxisIndex();
    Rect r = area->GetRect();
    float length = r.Size()[axis];
    if (length <= 0) return;
    float t = Mathf::Clamp01((area->ScreenToLocalPoint(screenPoint)[axis] - r.Min()[axis]) / length);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    // Reset on each press, so the offset of an earlier grab doesn't shift a drag that starts on
    // the track.
    grabOffset_ = {0, 0};
    RectTransform* handle = handleRect.Get();
    // Grabbing the handle keeps the value where it is until the pointer moves.
    if (handle && handle->ContainsScreenPoint(eventData.position))
        grabOffset_ = eventData.position - handle->ScreenRect().Center();
    else
        UpdateFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    // Subtracting the offset aims at the handle's centre, so the grabbed point stays under the
    // pointer.
    UpdateFromPointer(eventData.position - grabOffset_);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine
