/*
 * Two mission steps that finish as soon as they start: one hands a plane to the player, the other
 * reveals a landing area. Each prepares its object in MissionInit, which must therefore run before
 * MissionStart.
 */
#include "levels/plane/plane_node.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(PlaneNode)
void PlaneNode::Reflect(engine::TypeBuilder<PlaneNode>& t) {
    t.Field("vehicleMachineCtrl", &PlaneNode::vehicleMachineCtrl).Field("doOnce", &PlaneNode::doOnce);
}

ENGINE_REGISTER(CraftLandTipAreaNode)
void CraftLandTipAreaNode::Reflect(engine::TypeBuilder<CraftLandTipAreaNode>& t) {
    t.Field("AreaTrigger", &CraftLandTipAreaNode::AreaTrigger).Field("AreaBoxCollider", &CraftLandTipAreaNode::AreaBoxCollider);
}

void PlaneNode::MissionInit() {
    MissionNode::MissionInit();
    if (!vehicleMachineCtrl) {
        engine::Log::Error("PlaneNode " + nodeName + ": no plane set", this);
        return;
    }
    // It rests where the level placed it until it is handed over.
    vehicleMachineCtrl->transform->SetParent(transform->Root()->Parent(), true);
    if (auto* body = vehicleMachineCtrl->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
}

void PlaneNode::MissionStart() {
    if (!doOnce) return;
    MissionNode::MissionStart();
    // Without a plane the handover is skipped but the step still completes, so the mission can go
    // on.
    if (vehicleMachineCtrl) {
        vehicleMachineCtrl->SetFreesed(nullptr, false, false);
        UserVehicles::GetSington()->ChangeVehicle(vehicleMachineCtrl->gameObject);
    }
    // Cleared before completing, so a further start, even one set off by the completion itself,
    // returns at the top.
    doOnce = false;
    MissionComplete();
}

void CraftLandTipAreaNode::MissionInit() {
    MissionNode::MissionInit();
    if (AreaTrigger) AreaTrigger->SetActive(false);
}

void CraftLandTipAreaNode::MissionStart() {
    MissionNode::MissionStart();
    MissionComplete();
}

void CraftLandTipAreaNode::MissionComplete() {
    // MissionStart completes at once, so the area hidden by MissionInit appears as soon as this
    // step is reached.
    if (AreaTrigger) AreaTrigger->SetActive(true);
    MissionNode::MissionComplete();
}
