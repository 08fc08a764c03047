#pragma once
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// The plane's cargo door, opened and closed by the bus messages of the door mission step.
class PlaneDoorAnim : public engine::Behaviour {
    ENGINE_COMPONENT(PlaneDoorAnim, engine::Behaviour)
public:
    engine::Ref<engine::Animator> animator;

    void OpenPlaneDoor();
    void ClosePlaneDoor();

    void Start() override;
};
