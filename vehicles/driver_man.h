#pragma once
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// The driver figure turns the wheel with the touch controls' "Horizontal" axis.
class DriverMan : public engine::Behaviour {
    ENGINE_COMPONENT(DriverMan, engine::Behaviour)
public:
    engine::Ref<engine::Animator> animator;

    void Awake() override;
    void Update() override;
};
