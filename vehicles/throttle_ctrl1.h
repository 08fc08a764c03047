#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/toggle.h"

// A throttle pedal with a gear toggle, on PlatformInput: pressed it holds its axis at +1 in the
// forward gear and -1 otherwise, released at 0.
class ThrottleCtrl1 : public engine::Behaviour {
    ENGINE_COMPONENT(ThrottleCtrl1, engine::Behaviour)
public:
    engine::Ref<engine::Toggle> gears;
    std::string Name = "Vertical";

    void OnThrottleDown();
    void OnThrottleUp();
};
