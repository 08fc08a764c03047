/*
 * Feeds a named virtual axis from a touch button. Enabling registers an axis if the name is still
 * free, pressing and Update write the multiplier, and releasing or disabling writes 0.
 */
#include "vehicles/axis_button.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(AxisButton)
void AxisButton::Reflect(engine::TypeBuilder<AxisButton>& t) {
    t.Field("axisName", &AxisButton::axisName)
        .Field("axisMultiplier", &AxisButton::axisMultiplier)
        .Method("Press", &AxisButton::Press)
        .Method("Release", &AxisButton::Release);
}

void AxisButton::OnEnable() {
    if (VirtualAxisRegistry::AxisExists(axisName)) return;
    if (!ownAxis_ || ownAxis_->Name() != axisName) ownAxis_ = std::make_unique<VirtualAxis>(axisName);
    VirtualAxisRegistry::RegisterVirtualAxis(ownAxis_.get());
}

void AxisButton::OnDisable() {
    // Released first, while the axis is still registered, so that it does not keep the held value.
    Release();
    if (ownAxis_) VirtualAxisRegistry::UnRegisterVirtualAxis(ownAxis_.get());
}

// Looked up on each use because another button may own the axis and unregister it; callers handle
// null.
VirtualAxis* AxisButton::Axis() { return VirtualAxisRegistry::VirtualAxisReference(axisName); }

void AxisButton::Press() {
    pressed_ = true;
    if (VirtualAxis* axis = Axis()) axis->Update(axisMultiplier);
}

void AxisButton::Release() {
    // A button that is not held must not zero an axis that another one is holding.
    if (!pressed_) return;
    pressed_ = false;
    if (VirtualAxis* axis = Axis()) axis->Update(0);
}

// The multiplier may change while held (the gear switch), so the held value follows it.
void AxisButton::Update() {
    if (!pressed_) return;
    if (VirtualAxis* axis = Axis()) axis->Update(axisMultiplier);
}

void AxisButton::ForceReleaseAllItems() {
    for (AxisButton* button : engine::FindObjectsOfType<AxisButton>())
        if (button->IsPressed()) button->Release();
}

void AxisButton::OnPointerDown(engine::PointerEventData&) { Press(); }
void AxisButton::OnPointerUp(engine::PointerEventData&) { Release(); }
