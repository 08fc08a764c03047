#pragma once
#include "engine/core/behaviour.h"

// A part that turns with the steering, up to 10 degrees at 50 degrees per second.
class TLJHear : public engine::Behaviour {
    ENGINE_COMPONENT(TLJHear, engine::Behaviour)
public:
    float nowangel = 0;

    void Update() override;
};
