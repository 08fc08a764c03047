/*
 * Applies isFreeze to a registered truck body and completes in the same call. DoFreeze is also
 * registered as a method of its own, and calling it that way changes the body without completing
 * the node.
 */
#include "levels/nodes/freeze_truck_body_node.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "vehicles/contain_info.h"
#include "vehicles/user_vehicles.h"
#include "vehicles/vehicle_machine_ctrl.h"

ENGINE_REGISTER(FreezeTruckBodyNode)
void FreezeTruckBodyNode::Reflect(engine::TypeBuilder<FreezeTruckBodyNode>& t) {
    ExDataField(t, "isFreeze", &FreezeTruckBodyNode::isFreeze);
    t.Method("DoFreeze", &FreezeTruckBodyNode::DoFreeze);
}

void FreezeTruckBodyNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(isFreeze, "isFreeze");
}

void FreezeTruckBodyNode::MissionInit() {
    MissionNode::MissionInit();
}

void FreezeTruckBodyNode::MissionStart() {
    MissionNode::MissionStart();
    DoFreeze();
    MissionComplete();
}

void FreezeTruckBodyNode::DoFreeze() {
    UserVehicles* registry = UserVehicles::GetSington();
    // Only the first entry is considered. An empty list, a null first entry and a body without a
    // VehicleMachineCtrl all end in the same warning, and later entries are not tried.
    ContainInfo* body = registry->userTruckBody.empty() ? nullptr : registry->userTruckBody.front().Get();
    auto* control = body ? body->GetComponent<VehicleMachineCtrl>() : nullptr;
    if (!control) {
        engine::Log::Warning(
            "FreezeTruckBodyNode " + nodeName + ": no truck body is registered; nothing to freeze.",
            gameObject);
        // Returns only from DoFreeze; MissionStart still completes the node, so the chain goes on.
        return;
    }
    control->SetFreesed(nullptr, isFreeze, false);
}

void FreezeTruckBodyNode::MissionComplete() {
    MissionNode::MissionComplete();
}
