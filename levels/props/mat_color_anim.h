#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/material.h"

// Pulses a material's colour: its alpha goes down to `hideAlphaValue` and back over `time`
// seconds, 10000 times, until stopped (which puts the colour back). The drop-off areas of the
// forklift levels start and stop it.
class MatColorAnim : public engine::Behaviour {
    ENGINE_COMPONENT(MatColorAnim, engine::Behaviour)
public:
    engine::Ref<engine::Material> material;
    engine::Color tempColor;
    float hideAlphaValue = 0.1f;
    float time = 1;
    bool autoPlay = false;
    std::string shaderColorName = "_TintColor";

    void StartMaterialAnimation();
    void StopMaterialAnimation();

    void Start() override;
};
