#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

// A simpler switcher for scenes with snow effects: the sky's exposure and the light or heavy snow.
class WeatherCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(WeatherCtrl, engine::Behaviour)
public:
    engine::Ref<engine::Material> sky;
    engine::Ref<engine::GameObject> snow1;
    engine::Ref<engine::GameObject> snow2;

    void SetNormal();
    void SetSmallSnow();
    void SetBigSnow();
};
