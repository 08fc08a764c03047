#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"

// Size and limit box of cargo content; nothing in the game reads it.
class Cargocontrol : public engine::Behaviour {
    ENGINE_COMPONENT(Cargocontrol, engine::Behaviour)
public:
    engine::Vector3 cargoSize;
    engine::Ref<engine::Behaviour> triggerCombos;
    int cargoType = 0;
    float length() const { return cargoSize.z; }
    float height() const { return cargoSize.y; }
};
