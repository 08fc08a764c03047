#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/material.h"

// The scrolling stripes of a bay's marking: tints the marking once and slides its texture along x.
class ParkTextrues : public engine::Behaviour {
    ENGINE_COMPONENT(ParkTextrues, engine::Behaviour)
public:
    engine::Vector2 vec{0, 0};
    float speed = 1;
    engine::Color color = engine::Color::White();

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Material> material_;  // this marking's own copy
};
