#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

class VehicleMachineCtrl;

// A carrier body (truck body, plate body, plane) that small vehicles are driven into. It files
// itself with the vehicle registry by `bodyName` and keeps the vehicles loaded into it.
class ContainInfo : public engine::Behaviour {
    ENGINE_COMPONENT(ContainInfo, engine::Behaviour)
public:
    std::string bodyName = "TruckBody";
    // The cells' parking triggers (the levels' ParkTriger), one per entry of `cellPosition`.
    std::vector<engine::Ref<engine::Behaviour>> cellTriggers;
    std::vector<engine::Ref<engine::Transform>> cellPosition;
    engine::Ref<VehicleMachineCtrl> nowActiveCar;
    std::vector<engine::Ref<VehicleMachineCtrl>> InBodyCar;

    // Removes and returns the vehicle loaded last; none when empty.
    VehicleMachineCtrl* GetOneCar();
    // The vehicle of the last occupied cell; the previous one when no cell is occupied.
    VehicleMachineCtrl* GetNowActiveSmallCar();

    void Awake() override;
};
