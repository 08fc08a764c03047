#pragma once
#include "engine/core/behaviour.h"

// A test helper that cycles the player's control through the scene's vehicles.
class VehicleTest : public engine::Behaviour {
    ENGINE_COMPONENT(VehicleTest, engine::Behaviour)
public:
    int number = 0;

    void ChangeVehicle();
    void SearchVehicle();

    void Awake() override;
};
