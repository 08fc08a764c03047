/*
 * Converts pilot input into clamped angle errors and hands them to the flight model on each
 * physics step. The isModefied flag picks the source: virtual axes, with yaw derived from roll, or
 * the mouse and ordinary axes, with yaw on its own axis. Both paths then share the same
 * conversion.
 */
#include "vehicles/aircraft/air_craft_user_control_4axis.h"

#include "catalogue/sr_input.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "vehicles/virtual_axis_registry.h"

ENGINE_REGISTER(AirCraftUserControl4Axis)
void AirCraftUserControl4Axis::Reflect(engine::TypeBuilder<AirCraftUserControl4Axis>& t) {
    t.Field("maxRollAngle", &AirCraftUserControl4Axis::maxRollAngle)
        .Field("maxPitchAngle", &AirCraftUserControl4Axis::maxPitchAngle)
        .Field("rollAxis", &AirCraftUserControl4Axis::rollAxis)
        .Field("pitchAxis", &AirCraftUserControl4Axis::pitchAxis)
        .Field("throttleAxis", &AirCraftUserControl4Axis::throttleAxis)
        .Field("isModefied", &AirCraftUserControl4Axis::isModefied)
        .Field("yawFactor", &AirCraftUserControl4Axis::yawFactor)
        .Field("doOnce", &AirCraftUserControl4Axis::doOnce);
}

namespace {

constexpr float kStartThrottle = 0.1f;

}  // namespace

void AirCraftUserControl4Axis::Awake() {
    // Axis names are read once here, so changing the strings later has no effect.
    rollInput_ = engine::InputAxis(rollAxis);
    pitchInput_ = engine::InputAxis(pitchAxis);
    throttleInput_ = engine::InputAxis(throttleAxis);
    aeroplane_ = GetComponent<AirCraftController>();
    if (aeroplane_) aeroplane_->SetEnabled(false);
}

void AirCraftUserControl4Axis::FixedUpdate() {
    if (!aeroplane_) return;
    float roll, pitch;
    if (isModefied) {
        m_Throttle = VirtualAxisRegistry::GetAxis(throttleInput_);
        // doOnce makes this a latch: once the flight model is on, dropping the throttle below 0.1
        // doesn't switch it off again.
        if (m_Throttle >= kStartThrottle && doOnce) {
            aeroplane_->SetEnabled(true);
            doOnce = false;
        }
        roll = VirtualAxisRegistry::GetAxis(rollInput_);
        pitch = VirtualAxisRegistry::GetAxis(pitchInput_);
        m_AirBrakes = engine::Input::GetButton(SRInput::Fire1);
        // Taken from the raw stick value, before roll is overwritten below with the angle error.
        m_Yaw = roll * yawFactor;
    } else {
        roll = engine::Input::GetAxis(SRInput::Mouse_X);
        pitch = engine::Input::GetAxis(SRInput::Mouse_Y);
        m_AirBrakes = engine::Input::GetButton(SRInput::Fire1);
        m_Yaw = engine::Input::GetAxis(SRInput::Horizontal);
        m_Throttle = engine::Input::GetAxis(SRInput::Vertical);
    }
    // Full stick asks for 80 degrees, or 1.396 rad. From level flight the error clamps to 1; at a
    // roll of 1.2 it is 0.196, so the command eases off near the goal. A centred stick yields the
    // negated roll angle, which steers back to level.
    roll = engine::Mathf::Clamp(roll * maxRollAngle * engine::Mathf::Deg2Rad - aeroplane_->RollAngle(), -1.0f, 1.0f);
    pitch = engine::Mathf::Clamp(pitch * maxPitchAngle * engine::Mathf::Deg2Rad - aeroplane_->PitchAngle(), -1.0f, 1.0f);
    aeroplane_->Move(roll, pitch, m_Yaw, m_Throttle, m_AirBrakes);
}
