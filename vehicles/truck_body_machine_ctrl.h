#pragma once
#include "vehicles/vehicle_machine_ctrl.h"

// A detachable truck body or trailer: frozen and released by the hitching steps, never driven.
class TruckBodyMachineCtrl : public VehicleMachineCtrl {
    ENGINE_COMPONENT(TruckBodyMachineCtrl, VehicleMachineCtrl)
public:
    void Awake() override { Init(); }
};
