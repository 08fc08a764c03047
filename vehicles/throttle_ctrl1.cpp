/*
 * Turns pedal press and release events into writes of one named PlatformInput axis.
 */
#include "vehicles/throttle_ctrl1.h"

#include "engine/core/reflection.h"
#include "vehicles/platform_input.h"

ENGINE_REGISTER(ThrottleCtrl1)
void ThrottleCtrl1::Reflect(engine::TypeBuilder<ThrottleCtrl1>& t) {
    t.Field("gears", &ThrottleCtrl1::gears)
        .Field("Name", &ThrottleCtrl1::Name)
        .Method("OnThrottleDown", &ThrottleCtrl1::OnThrottleDown)
        .Method("OnThrottleUp", &ThrottleCtrl1::OnThrottleUp);
}

void ThrottleCtrl1::OnThrottleDown() {
    // The toggle is read only at the press, so flipping it while the pedal is held has no effect
    // until the next press.
    if (gears && gears->isOn) PlatformInput::SetAxisPositive(Name);
    else PlatformInput::SetAxisNegative(Name);
}

void ThrottleCtrl1::OnThrottleUp() { PlatformInput::SetAxisZero(Name); }
