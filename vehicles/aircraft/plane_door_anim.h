#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "vehicles/figure_animator.h"

// The plane's cargo door, opened and closed by the bus messages of the door mission step.
class PlaneDoorAnim : public engine::Behaviour {
    ENGINE_COMPONENT(PlaneDoorAnim, engine::Behaviour)
public:
    engine::Ref<FigureAnimator> animator;

    void OpenPlaneDoor();
    void ClosePlaneDoor();

    void Start() override;
};
