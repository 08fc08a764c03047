/*
 * Hides the optional view at init, then at start asks the registry for the vehicle closest to this
 * node's transform and requests the change. Completion comes from the hand-over's callback, or
 * directly when no vehicle is found.
 */
#include "levels/nodes/change_user_vehicle_by_diatance_node.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(ChangeUserVehicleByDiatanceNode)
void ChangeUserVehicleByDiatanceNode::Reflect(engine::TypeBuilder<ChangeUserVehicleByDiatanceNode>& t) {
    t.Field("view", &ChangeUserVehicleByDiatanceNode::view);
}

void ChangeUserVehicleByDiatanceNode::MissionInit() {
    MissionNode::MissionInit();
    if (view) view->SetActive(false);
}

void ChangeUserVehicleByDiatanceNode::MissionStart() {
    MissionNode::MissionStart();
    UserVehicles* registry = UserVehicles::GetSington();
    VehicleMachineCtrl* closest = registry->GetClosedVehicleByDiatance(transform);
    if (!closest) {
        // Without a vehicle the hand-over never calls back; completing keeps the level going.
        engine::Log::Warning("ChangeUserVehicleByDiatanceNode " + nodeName + ": no registered vehicle to hand control to.",
                             gameObject);
        MissionComplete();
        return;
    }
    // The callback holds a Ref and tests it before use, because the hand-over may outlast the
    // node; a raw `this` could dangle.
    engine::Ref<ChangeUserVehicleByDiatanceNode> self(this);
    registry->ChangeVehicle(closest->gameObject, [self] {
        if (self) self->MissionComplete();
    });
}
