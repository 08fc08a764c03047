#pragma once
#include "engine/core/behaviour.h"

// Test buttons for the rate-us prompt: open it, and let it show again.
class RateUsExample : public engine::Behaviour {
    ENGINE_COMPONENT(RateUsExample, engine::Behaviour)
public:
    void Show();
    // "NeverShow" back to 0, as resetting the component does.
    void Reset();
};
