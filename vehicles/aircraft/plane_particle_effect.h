#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/particle_system.h"
#include "vehicles/aircraft/air_craft_controller.h"

// The exhaust: its particles live longer, grow and take their full colour with the throttle.
class PlaneParticleEffect : public engine::Behaviour {
    ENGINE_COMPONENT(PlaneParticleEffect, engine::Behaviour)
public:
    engine::Color minColour = engine::Color(1, 1, 1, 0);
    engine::Ref<AirCraftController> m_Jet;
    engine::Ref<engine::ParticleSystem> m_System;
    float m_OriginalStartSize = 0;
    float m_OriginalLifetime = 0;
    engine::Color m_OriginalStartColor;

    void Start() override;
    void Update() override;
};
