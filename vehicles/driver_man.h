#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "vehicles/figure_animator.h"

// The driver figure turns the wheel with the touch controls' "Horizontal" axis.
class DriverMan : public engine::Behaviour {
    ENGINE_COMPONENT(DriverMan, engine::Behaviour)
public:
    engine::Ref<FigureAnimator> animator;

    void Awake() override;
    void Update() override;
};
