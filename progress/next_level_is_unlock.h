#pragma once
#include "engine/core/behaviour.h"

// Hides its object once the next level of the current mode is unlocked, or at level 20.
class NextLevelIsUnlock : public engine::Behaviour {
    ENGINE_COMPONENT(NextLevelIsUnlock, engine::Behaviour)
public:
    void CheckShow();

    void Start() override;
};
