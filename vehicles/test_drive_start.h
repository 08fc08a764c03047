#pragma once
#include <string>

#include "engine/core/behaviour.h"

// The test-drive scene's starter: hands control to `vehicleName` once the scene has started, and
// the key `nextVehicleKey` passes control on to the next vehicle of the scene.
class TestDriveStart : public engine::Behaviour {
    ENGINE_COMPONENT(TestDriveStart, engine::Behaviour)
public:
    std::string vehicleName = "Truck";
    std::string nextVehicleKey = "V";

    void NextVehicle();

    void Start() override;
    void Update() override;
};
