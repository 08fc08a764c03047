/*
 * Moves the player's control to the next registered vehicle, once on Awake and again on each
 * ChangeVehicle call, with `number` as the position in the registry's list.
 */
#include "vehicles/vehicle_test.h"

#include "engine/core/reflection.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(VehicleTest)
void VehicleTest::Reflect(engine::TypeBuilder<VehicleTest>& t) {
    t.Field("number", &VehicleTest::number)
        .Method("ChangeVehicle", &VehicleTest::ChangeVehicle)
        .Method("SearchVehicle", &VehicleTest::SearchVehicle);
}

void VehicleTest::Awake() {
    ChangeVehicle();
    UserVehicles::GetSington()->SearchVehicle();
}

void VehicleTest::ChangeVehicle() {
    UserVehicles* registry = UserVehicles::GetSington();
    if (registry->vehicles.empty()) return;
    // Steps before picking, so with three vehicles a start at 0 gives 1, 2, 0.
    number = number + 1 >= static_cast<int>(registry->vehicles.size()) ? 0 : number + 1;
    VehicleMachineCtrl* vehicle = registry->vehicles[static_cast<size_t>(number)].Get();
    registry->ChangeVehicle(vehicle ? vehicle->gameObject : nullptr, [] {});
}

void VehicleTest::SearchVehicle() { UserVehicles::GetSington()->SearchVehicle(); }
