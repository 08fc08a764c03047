#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/vector.h"

// A short effect (a hit spark, the fire, the explosion, a splash): its object swells to `growTo`
// times its size over `seconds` of game time and is then removed.
class EffectLifetime : public engine::Behaviour {
    ENGINE_COMPONENT(EffectLifetime, engine::Behaviour)
public:
    float seconds = 1;
    float growTo = 1;

    void Start() override;
    void Update() override;

private:
    engine::Vector3 startScale_;
    float age_ = 0;
};
