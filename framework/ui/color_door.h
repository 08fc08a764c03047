#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

// Cycles its renderer's own material through dimmed red, green and yellow, endlessly, on game time.
class ColorDoor : public engine::Behaviour {
    ENGINE_COMPONENT(ColorDoor, engine::Behaviour)
public:
    engine::Ref<engine::Material> mat;

    void Start() override;
};
