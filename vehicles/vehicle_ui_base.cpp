/*
 * Files the dashboard with the scene's vehicle registry when intial is called; construction alone
 * doesn't register it.
 */
#include "vehicles/vehicle_ui_base.h"

#include "engine/core/reflection.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(VehicleUIBase)
void VehicleUIBase::Reflect(engine::TypeBuilder<VehicleUIBase>& t) {
    t.Field("UIType", &VehicleUIBase::UIType).Method("intial", &VehicleUIBase::intial);
}

void VehicleUIBase::intial() { UserVehicles::GetSington()->RegisterMobileUI(this); }
