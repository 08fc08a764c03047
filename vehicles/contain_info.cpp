/*
 * Files a carrier in a registry list when it wakes and answers which small vehicle to unload or
 * treat as active. The two queries use separate data: GetOneCar pops InBodyCar, while
 * GetNowActiveSmallCar searches below the cells, and neither updates the other's record.
 */
#include "vehicles/contain_info.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "vehicles/user_vehicles.h"
#include "vehicles/vehicle_machine_ctrl.h"

ENGINE_REGISTER(ContainInfo)
void ContainInfo::Reflect(engine::TypeBuilder<ContainInfo>& t) {
    t.Field("bodyName", &ContainInfo::bodyName)
        .Field("cellTriggers", &ContainInfo::cellTriggers)
        .Field("cellPosition", &ContainInfo::cellPosition)
        .Field("nowActiveCar", &ContainInfo::nowActiveCar)
        .Field("InBodyCar", &ContainInfo::InBodyCar);
}

void ContainInfo::Awake() {
    UserVehicles* registry = UserVehicles::GetSington();
    // The match is exact, and any other name leaves the carrier in no list.
    if (bodyName == "TruckBody") registry->userTruckBody.emplace_back(this);
    else if (bodyName == "Plane") registry->userPlane.emplace_back(this);
    else if (bodyName == "PlateBody") registry->userPlateBody.emplace_back(this);
}

VehicleMachineCtrl* ContainInfo::GetOneCar() {
    if (InBodyCar.empty()) return nullptr;
    VehicleMachineCtrl* last = InBodyCar.back().Get();
    InBodyCar.pop_back();
    return last;
}

VehicleMachineCtrl* ContainInfo::GetNowActiveSmallCar() {
    for (auto& cell : cellPosition) {
        if (!cell) continue;
        // No break here, so a later occupied cell overrides an earlier one.
        if (auto* vehicle = cell->gameObject->GetComponentInChildren<VehicleMachineCtrl>(true)) nowActiveCar = vehicle;
    }
    return nowActiveCar.Get();
}
