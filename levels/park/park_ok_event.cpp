/*
 * Handles the message of a bay that has just succeeded by freezing the parked vehicle onto a
 * carrier or letting it go. The vehicle is found upwards from the marker, the carrier is the
 * nearest one in the registry, and the cell to ride on is this object's parent. The three flags
 * are tested one after another and do not exclude each other. ParkOK must stay registered under
 * the name the bay sends.
 */
#include "levels/park/park_ok_event.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "vehicles/contain_info.h"
#include "vehicles/party_bus.h"
#include "vehicles/user_vehicles.h"
#include "vehicles/vehicle_machine_ctrl.h"

ENGINE_REGISTER(ParkOKEvent)
void ParkOKEvent::Reflect(engine::TypeBuilder<ParkOKEvent>& t) {
    t.Field("isOnTruck", &ParkOKEvent::isOnTruck)
        .Field("isOnGround", &ParkOKEvent::isOnGround)
        .Field("isOnPlane", &ParkOKEvent::isOnPlane)
        .Method("ParkOK", &ParkOKEvent::ParkOK);
}

namespace {

// Lists the vehicle as carried and freezes it onto `cell`; a missing carrier is told and skipped.
bool Load(ContainInfo* carrier, VehicleMachineCtrl* vehicle, engine::Transform* cell, bool fixPosition,
          const std::string& kind, engine::GameObject* owner) {
    if (!carrier) {
        engine::Log::Warning("ParkOKEvent " + owner->Name() + ": no " + kind + " is registered to carry " +
                                 vehicle->gameObject->Name() + "; it is left where it is.",
                             owner);
        return false;
    }
    // Listing and freezing go together: without a carrier neither happens, and the false result
    // tells the caller to leave a hitched body alone as well.
    carrier->InBodyCar.emplace_back(vehicle);
    vehicle->SetFreesed(cell, true, fixPosition);
    return true;
}

}  // namespace

void ParkOKEvent::ParkOK(engine::GameObject* obj) {
    VehicleMachineCtrl* vehicle = obj ? obj->GetComponentInParent<VehicleMachineCtrl>() : nullptr;
    if (!vehicle) {
        engine::Log::Warning("ParkOKEvent " + gameObject->Name() + ": the parked marker " + (obj ? obj->Name() : "(none)") +
                                 " belongs to no vehicle.",
                             gameObject);
        return;
    }
    UserVehicles* registry = UserVehicles::GetSington();
    engine::Transform* cell = transform->Parent();
    if (isOnTruck) Load(registry->GetNearestDoubleTruckBody(transform), vehicle, cell, true, "truck body", gameObject);
    if (isOnGround) vehicle->SetFreesed(nullptr, false, false);
    if (isOnPlane && Load(registry->GetNearestPlane(transform), vehicle, cell, false, "plane", gameObject)) {
        // A truck may pull a body that is a vehicle in its own right. It is frozen to the same
        // cell so that both ride together, but only the truck is listed as carried.
        auto* bus = vehicle->GetComponent<PartyBus>();
        if (bus && bus->nowConnetBody)
            if (auto* body = bus->nowConnetBody->GetComponent<VehicleMachineCtrl>()) body->SetFreesed(cell, true, false);
    }
}
