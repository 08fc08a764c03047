#pragma once
#include "engine/core/behaviour.h"

// Removes its object a while after it starts.
class DelayDistroy : public engine::Behaviour {
    ENGINE_COMPONENT(DelayDistroy, engine::Behaviour)
public:
    float dalaySecond = 10;

    void Start() override;
};
