#pragma once
#include "engine/core/behaviour.h"

// Marks a city scene; it has no behaviour of its own.
class CityScene : public engine::Behaviour {
    ENGINE_COMPONENT(CityScene, engine::Behaviour)
public:
    // The garage calls it at its start; there is nothing to check in this game.
    static void CheckCityScene() {}
};
