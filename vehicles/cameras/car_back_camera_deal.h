#pragma once
#include "engine/core/behaviour.h"

// The level rule's flag for a 45-degree rear angle of the follow camera.
class CarBackCameraDeal : public engine::Behaviour {
    ENGINE_COMPONENT(CarBackCameraDeal, engine::Behaviour)
public:
    bool useAngel = false;
};
