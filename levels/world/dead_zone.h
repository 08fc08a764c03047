#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/color.h"

// A crash volume: a vehicle body passing through it crashes the player, on entering and again on
// leaving (the rule opens its fail panel once).
class DeadZone : public engine::Behaviour {
    ENGINE_COMPONENT(DeadZone, engine::Behaviour)
public:
    // Shown in the level editor only.
    engine::Color color = engine::Color(1, 0, 0, 0.3f);

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void Crash(engine::Collider* other);
};
