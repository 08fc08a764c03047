/*
 * Works in one of two ways: unloading a vehicle from the nearest carrier, or asking the registry
 * for a vehicle by name. Either way MissionStart completes the node in the same call, whether or
 * not a vehicle was found.
 */
#include "levels/nodes/change_user_vehicle_node.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "vehicles/party_bus.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(ChangeUserVehicleNode)
void ChangeUserVehicleNode::Reflect(engine::TypeBuilder<ChangeUserVehicleNode>& t) {
    ExDataField(t, "isTruck", &ChangeUserVehicleNode::isTruck);
    ExDataField(t, "isPlane", &ChangeUserVehicleNode::isPlane);
    ExDataField(t, "isForklift", &ChangeUserVehicleNode::isForklift);
    ExDataField(t, "isConstructionCrane", &ChangeUserVehicleNode::isConstructionCrane);
    ExDataField(t, "isSmallCar", &ChangeUserVehicleNode::isSmallCar);
    ExDataField(t, "isFromPlane", &ChangeUserVehicleNode::isFromPlane);
    ExDataField(t, "isFromTruck", &ChangeUserVehicleNode::isFromTruck);
    t.Method("ChangeCar", &ChangeUserVehicleNode::ChangeCar);
}

void ChangeUserVehicleNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(isTruck, "isTruck");
    RegisterValue(isPlane, "isPlane");
    RegisterValue(isForklift, "isForklift");
    RegisterValue(isConstructionCrane, "isConstructionCrane");
    RegisterValue(isSmallCar, "isSmallCar");
    RegisterValue(isFromPlane, "isFromPlane");
    RegisterValue(isFromTruck, "isFromTruck");
}

// A null carrier and a carrier with no vehicle to give are treated alike: a warning, a null result
// and no change of control.
VehicleMachineCtrl* ChangeUserVehicleNode::Unload(ContainInfo* carrier, const char* kind) {
    VehicleMachineCtrl* car = carrier ? carrier->GetOneCar() : nullptr;
    if (!car) {
        engine::Log::Warning("ChangeUserVehicleNode " + nodeName + ": no " + kind + " carrying a vehicle; control stays where it is.",
                             gameObject);
        return nullptr;
    }
    // The vehicle is unfrozen before control passes to it, so the player does not receive one
    // still held in place.
    car->SetFreesed(nullptr, false, false);
    UserVehicles::GetSington()->ChangeVehicle(car->gameObject);
    return car;
}

void ChangeUserVehicleNode::MissionStart() {
    MissionNode::MissionStart();
    UserVehicles* registry = UserVehicles::GetSington();
    if (isFromTruck) Unload(registry->GetNearestDoubleTruckBody(transform), "truck body");
    if (isFromPlane) {
        if (VehicleMachineCtrl* car = Unload(registry->GetNearestPlane(transform), "plane")) {
            // The vehicle from the plane may have a body hitched to it. That body has its own
            // freeze state, so it is released separately; otherwise it would stay held behind a
            // free truck.
            auto* bus = car->GetComponent<PartyBus>();
            if (bus && bus->nowConnetBody)
                if (auto* body = bus->nowConnetBody->GetComponent<VehicleMachineCtrl>()) body->SetFreesed(nullptr, false, false);
        }
    }
    // Either carrier flag rules out the choice by name, even if the unloading failed. This matters
    // because isTruck starts true and would otherwise also request "Truck".
    if (!isFromPlane && !isFromTruck) ChangeCar();
    MissionComplete();
}

void ChangeUserVehicleNode::ChangeCar() {
    const std::pair<bool, const char*> kinds[] = {{isTruck, "Truck"},
                                                  {isPlane, "Plane"},
                                                  {isForklift, "Forklift"},
                                                  {isConstructionCrane, "ConstructionCrane"},
                                                  {isSmallCar, "SmallCar"}};
    UserVehicles* registry = UserVehicles::GetSington();
    // The flags do not exclude each other: every one that is set makes its own request, in table
    // order. With isTruck left at true and isPlane set, "Truck" is requested first and "Plane"
    // second.
    for (const auto& [wanted, name] : kinds)
        if (wanted) registry->ChangeVehicleByName(name);
}
