#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/light.h"

// A party light: its colour runs red, green, blue in half-second steps, back and forth for ever.
class LightChange : public engine::Behaviour {
    ENGINE_COMPONENT(LightChange, engine::Behaviour)
public:
    engine::Ref<engine::Light> slight;

    void Start() override;
};
