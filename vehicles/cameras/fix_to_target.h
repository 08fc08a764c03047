#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// Sticks its object to the target's position and heading after every frame's updates.
class FixToTarget : public engine::Behaviour {
    ENGINE_COMPONENT(FixToTarget, engine::Behaviour)
public:
    engine::Ref<engine::Transform> target;

    void LateUpdate() override;
};
