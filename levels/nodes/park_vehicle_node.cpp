/*
 * Parks a vehicle in a bay that may ride on a carrier. MissionInit configures the hidden bay and
 * schedules SetParent, which attaches it to the nearest truck body or plane. MissionStart shows
 * the bay and remembers the driven vehicle, Update waits for success, and MissionComplete cleans
 * up and releases the boxes of the remembered vehicle. Without a bay the step completes as soon as
 * it starts.
 */
#include "levels/nodes/park_vehicle_node.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "levels/nodes/forklift_box_release.h"
#include "levels/nodes/mission_targets.h"
#include "vehicles/contain_info.h"
#include "vehicles/party_bus.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(ParkVehicleNode)
void ParkVehicleNode::Reflect(engine::TypeBuilder<ParkVehicleNode>& t) {
    t.Field("parckAre", &ParkVehicleNode::parckAre).Field("parkOKEvent", &ParkVehicleNode::parkOKEvent);
    ExDataField(t, "keepTime", &ParkVehicleNode::keepTime);
    ExDataField(t, "position", &ParkVehicleNode::position);
    ExDataField(t, "isOnTruck", &ParkVehicleNode::isOnTruck);
    ExDataField(t, "isOnGround", &ParkVehicleNode::isOnGround);
    ExDataField(t, "isOnPlane", &ParkVehicleNode::isOnPlane);
    ExDataField(t, "isFromPlane", &ParkVehicleNode::isFromPlane);
    ExDataField(t, "isFromTruck", &ParkVehicleNode::isFromTruck);
    ExDataField(t, "forceParkOK", &ParkVehicleNode::forceParkOK);
    t.Field("ParkedCar", &ParkVehicleNode::ParkedCar).Field("doOnce", &ParkVehicleNode::doOnce).Method("SetParent", &ParkVehicleNode::SetParent);
}

void ParkVehicleNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(keepTime, "keepTime");
    RegisterValue(position, "position");
    RegisterValue(isOnTruck, "isOnTruck");
    RegisterValue(isOnGround, "isOnGround");
    RegisterValue(isOnPlane, "isOnPlane");
    RegisterValue(isFromPlane, "isFromPlane");
    RegisterValue(isFromTruck, "isFromTruck");
    RegisterValue(forceParkOK, "forceParkOK");
}

bool ParkVehicleNode::HasBay() {
    if (parckAre) return true;
    engine::Log::Error("ParkVehicleNode " + nodeName + ": no parking bay (parckAre) is set; the step is skipped.", gameObject);
    return false;
}

void ParkVehicleNode::MissionInit() {
    MissionNode::MissionInit();
    if (!HasBay()) return;
    parckAre->gameObject->SetActive(false);
    parckAre->completeTime = keepTime;
    parckAre->forceParkOK = forceParkOK;
    // The event gets its carrier flags from the node, overwriting what was authored on it, so the
    // two cannot disagree after initialisation.
    if (parkOKEvent) {
        parkOKEvent->isOnTruck = isOnTruck;
        parkOKEvent->isOnPlane = isOnPlane;
    } else if (isOnTruck || isOnPlane) {
        engine::Log::Warning("ParkVehicleNode " + nodeName + ": no ParkOKEvent is set; a parked vehicle will not ride its carrier.",
                             gameObject);
    }
    if (isOnTruck) Invoke("SetParent", 0.1f);
    if (isOnPlane) Invoke("SetParent", 0.1f);
}

// Handles both carriers in turn. If both flags are set, the plane search starts from the bay's
// place after the truck branch, and a plane found there becomes the final parent.
void ParkVehicleNode::SetParent() {
    if (!parckAre) return;
    UserVehicles* registry = UserVehicles::GetSington();
    engine::Transform* bay = parckAre->transform;
    if (isOnTruck) {
        ContainInfo* body = registry->GetNearestDoubleTruckBody(bay);
        engine::Transform* cell = nullptr;
        // Both ends are checked before the cast, since a negative position would turn into a huge
        // index. With three cells, positions 0 to 2 are accepted; 3 leaves cell null and takes the
        // warning branch.
        if (body && position >= 0 && position < static_cast<int>(body->cellPosition.size()))
            cell = body->cellPosition[static_cast<size_t>(position)].Get();
        if (cell) {
            // The body is made at run time, so the bay is placed into its cell rather than authored there.
            bay->SetParent(cell, false);
            // Zero offset and identity rotation put the bay exactly on the cell's origin, whatever
            // its authored placement was.
            bay->SetLocalPosition({});
            bay->SetLocalRotation(engine::Quaternion::Identity());
        } else {
            engine::Log::Warning("ParkVehicleNode " + nodeName + ": no truck body with a cell " + std::to_string(position) +
                                     "; the bay stays where it is.",
                                 gameObject);
        }
    }
    if (isOnPlane) {
        // Unlike the truck branch this one has no cell and resets no local position or rotation;
        // the bay hangs directly under the plane.
        if (ContainInfo* plane = registry->GetNearestPlane(bay)) bay->SetParent(plane->transform);
        else engine::Log::Warning("ParkVehicleNode " + nodeName + ": no plane is registered; the bay stays where it is.", gameObject);
    }
}

void ParkVehicleNode::MissionStart() {
    MissionNode::MissionStart();
    if (!HasBay()) {
        MissionComplete();
        return;
    }
    mission_targets::Add(transform, false);
    parckAre->gameObject->SetActive(true);
    // Taken at the start because the current vehicle may be a different one by the time the step
    // completes; the clean-up works on this reference.
    ParkedCar = UserVehicles::GetSington()->nowUserCar;
}

void ParkVehicleNode::Update() {
    if (!isActive || !doOnce || !parckAre || !parckAre->succeed) return;
    // The bay still reports success during the 0.1 s wait, so without this flag each frame would
    // schedule another completion.
    doOnce = false;
    Invoke("MissionComplete", 0.1f);
}

void ParkVehicleNode::MissionComplete() {
    if (parckAre) parckAre->gameObject->SetActive(false);
    mission_targets::Remove(transform, false);
    // Stays null when the step was skipped for lack of a bay, and then there is nothing to
    // release.
    if (ParkedCar) {
        auto* bus = ParkedCar->GetComponent<PartyBus>();
        // A connected body is handled separately from the vehicle itself, so boxes on either are
        // covered.
        if (bus && bus->nowConnetBody) FreeForkliftBoxesUnder(bus->nowConnetBody.Get());
        FreeForkliftBoxesUnder(ParkedCar.Get());
    }
    MissionNode::MissionComplete();
}
