#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// Every frame, takes on a target's pitch (its world x angle) as its own local rotation.
class RotateFollow : public engine::Behaviour {
    ENGINE_COMPONENT(RotateFollow, engine::Behaviour)
public:
    engine::Ref<engine::Transform> target;

    void Update() override;
};
