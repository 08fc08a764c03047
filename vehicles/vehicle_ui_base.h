#pragma once
#include "engine/core/behaviour.h"
#include "vehicles/vehicle_type.h"

// Base of the vehicle dashboards: registers the dashboard with the vehicle registry.
class VehicleUIBase : public engine::Behaviour {
    ENGINE_COMPONENT(VehicleUIBase, engine::Behaviour)
public:
    VehicleType UIType = VehicleType::AirCraft;

    virtual void intial();
};
