/*
 * Turns pointer input into a value from 0 to 1 and shows it by setting the handle's anchors within
 * its parent. Presses beside the handle and drags of the handle both end in SetValue, which snaps,
 * stores, redraws and then notifies. A drag needs OnBeginDrag to have accepted the handle first,
 * as it records the grab offset that TrackPosition subtracts. Hover, press and tint come from
 * Selectable.
 */
#include "engine/ui/scrollbar.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

ENGINE_REGISTER(Scrollbar)

void Scrollbar::Reflect(TypeBuilder<Scrollbar>& t) {
    t.Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction)
        .Field("value", &Scrollbar::value)
        .Field("size", &Scrollbar::size)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Method("SetValue", &Scrollbar::SetValue);
}

// The number of steps counts both ends, so 5 steps leave 4 intervals: 0.3 * 4 = 1.2 rounds to 1
// and gives 0.25. A count of 1 or less leaves the value continuous.
float Scrollbar::Snap(float v) const {
    v = Mathf::Clamp01(v);
    if (numberOfSteps > 1) {
        float steps = static_cast<float>(numberOfSteps - 1);
        v = std::round(v * steps) / steps;
    }
    return v;
}

float Scrollbar::Value() const { return Snap(value); }
void Scrollbar::SetValue(float newValue) { Set(newValue, true); }
void Scrollbar::SetValueWithoutNotify(float newValue) { Set(newValue, false); }
float Scrollbar::Size() const { return Mathf::Clamp01(size); }

void Scrollbar::SetSize(float newSize) {
    size = Mathf::Clamp01(newSize);
    UpdateVisuals();
}

// The stored value and the handle are up to date before listeners run, so a listener can read
// them. Setting the value already stored raises no event.
void Scrollbar::Set(float newValue, bool notify) {
    float snapped = Snap(newValue);
    bool changed = snapped != value;
    value = snapped;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value);
}

int Scrollbar::AxisIndex() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

// The handle's anchors are relative to its parent, so that parent is the track; this object's own
// rect stands in when there is none.
RectTransform* Scrollbar::Track() {
    if (RectTransform* handle = handleRect.Get())
        if (auto* parent = ComponentCast<RectTransform>(handle->Parent())) return parent;
    return ComponentCast<RectTransform>(transform);
}

void Scrollbar::Start() { UpdateVisuals(); }

// Redraws each frame so that values written straight to the public fields also show.
void Scrollbar::LateUpdate() {
    Selectable::LateUpdate();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    int axis = AxisIndex();
    float length = Size();
    // The handle can travel only the part of the track it doesn't cover. With size 0.2 and value
    // 0.25 the movement is 0.2, so the anchors span 0.2..0.4, or 0.6..0.8 when reversed.
    float movement = Value() * (1 - length);
    Vector2 min{0, 0}, max{1, 1};
    if (Reversed()) {
        min[axis] = 1 - movement - length;
        max[axis] = 1 - movement;
    } else {
        min[axis] = movement;
        max[axis] = movement + length;
    }
    handle->anchorMin = min;
    handle->anchorMax = max;
}

float Scrollbar::TrackPosition(Vector2 screenPoint) {
    RectTransform* track = Track();
    if (!track) return Value();
    int axis = AxisIndex();
    Rect r = track->GetRect();
    float trackLength = r.Size()[axis];
    float remaining = trackLength * (1 - Size());
    // A handle as long as the track has nowhere to go; keeping the value also avoids dividing by
    // zero.
    if (remaining <= 0) return Value();
    // Where the handle's lower corner would be with the grabbed point under the pointer.
    float along = track->ScreenToLocalPoint(screenPoint - handleGrabOffset_)[axis] - r.Min()[axis];
    // Steps back from the handle's centre to its low edge. On a track of 200 with size 0.2, a
    // centre at 100 gives a corner at 80, and 80 / 160 is 0.5.
    float corner = along - trackLength * Size() * 0.5f;
    float t = Mathf::Clamp01(corner / remaining);
    return Reversed() ? 1 - t : t;
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    draggingHandle_ = false;
    if (!IsInteractable()) return;
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    Rect handleScreen = handle->ScreenRect();
    if (handleScreen.Contains(eventData.position)) return;
    // Pressing the track pages by one handle length towards the pointer.
    int axis = AxisIndex();
    bool beforeHandle = eventData.position[axis] < handleScreen.Min()[axis];
    // The two signs multiply: pressing below the handle lowers the value, but raises it when the
    // direction is reversed.
    float step = (beforeHandle ? -1.0f : 1.0f) * (Reversed() ? -1.0f : 1.0f) * Size();
    SetValue(Value() + step);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    draggingHandle_ = false;
    if (!IsInteractable()) return;
    RectTransform* handle = handleRect.Get();
    // Tests the point of the press, since the pointer may have left the handle by the time the
    // drag begins.
    if (!handle || !handle->ContainsScreenPoint(eventData.pressPosition)) return;
    handleGrabOffset_ = eventData.pressPosition - handle->ScreenRect().Center();
    draggingHandle_ = true;
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    // A drag that began on the track is ignored, so paging isn't followed by a jump.
    if (!draggingHandle_ || !IsInteractable()) return;
    SetValue(TrackPosition(eventData.position));
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine
