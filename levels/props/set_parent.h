#pragma once
#include "engine/core/behaviour.h"

// Lifts its object out of its parent at start, so a prop authored inside a moving group stays put.
class SetParent : public engine::Behaviour {
    ENGINE_COMPONENT(SetParent, engine::Behaviour)
public:
    void Init();
    void Start() override;
};
