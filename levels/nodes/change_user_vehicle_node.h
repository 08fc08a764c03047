#pragma once
#include "levels/mission_node.h"

class ContainInfo;
class VehicleMachineCtrl;

// Hands control to a registered vehicle chosen by name, or unloads the vehicle loaded last into
// the nearest truck body or plane and hands control to it; completes at once.
class ChangeUserVehicleNode : public MissionNode {
    ENGINE_COMPONENT(ChangeUserVehicleNode, MissionNode)
public:
    bool isTruck = true;
    bool isPlane = false;
    bool isForklift = false;
    bool isConstructionCrane = false;
    bool isSmallCar = false;
    bool isFromPlane = false;
    bool isFromTruck = false;

    void GetExData() override;
    void MissionStart() override;
    void ChangeCar();

private:
    // The vehicle unloaded from `carrier`, released and in control; none when there is none.
    VehicleMachineCtrl* Unload(ContainInfo* carrier, const char* kind);
};
