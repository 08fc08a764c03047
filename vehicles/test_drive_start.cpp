/*
 * Registers the scene's drivable vehicles at Start, hands control to the one named in vehicleName,
 * and moves on to the next at each press of nextVehicleKey.
 */
#include "vehicles/test_drive_start.h"

#include "engine/core/reflection.h"
#include "engine/input/input.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(TestDriveStart)
void TestDriveStart::Reflect(engine::TypeBuilder<TestDriveStart>& t) {
    t.Field("vehicleName", &TestDriveStart::vehicleName)
        .Field("nextVehicleKey", &TestDriveStart::nextVehicleKey)
        .Method("NextVehicle", &TestDriveStart::NextVehicle);
}

void TestDriveStart::Start() {
    UserVehicles* registry = UserVehicles::GetSington();
    // Bodies and trailers ride along; only vehicles with a dashboard take the wheel.
    for (VehicleMachineCtrl* vehicle : engine::FindObjectsOfType<VehicleMachineCtrl>())
        if (vehicle->contrlUITemplate) registry->RegisterVehicle(vehicle);
    // Comes after the loop, so that the named vehicle is already in the registry when it is looked
    // up.
    registry->ChangeVehicleByName(vehicleName);
}

void TestDriveStart::NextVehicle() {
    UserVehicles* registry = UserVehicles::GetSington();
    if (registry->vehicles.empty()) return;
    // Stays 0 when the current vehicle is not in the list, so the search then begins at the second
    // entry.
    int index = 0;
    for (size_t i = 0; i < registry->vehicles.size(); ++i)
        if (registry->vehicles[i] && registry->vehicles[i]->gameObject == registry->nowUserCar.Get()) index = static_cast<int>(i);
    // Walks round the list and skips null entries. With three vehicles and index 2 it tries 0, 1
    // and then 2, so a sole remaining vehicle is chosen again.
    for (size_t step = 1; step <= registry->vehicles.size(); ++step) {
        VehicleMachineCtrl* next = registry->vehicles[(static_cast<size_t>(index) + step) % registry->vehicles.size()].Get();
        if (next) {
            registry->ChangeVehicle(next->gameObject);
            return;
        }
    }
}

void TestDriveStart::Update() {
    if (engine::Input::GetKeyDown(nextVehicleKey)) NextVehicle();
}
