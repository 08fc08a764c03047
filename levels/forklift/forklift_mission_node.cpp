/*
 * Ties a drop-off area to one step of the mission chain. Initialisation hides the view and
 * schedules the attachment of the area to its carrier; starting shows the view and adds this step
 * to the level's shared target list. Update then polls the area's counts and schedules completion,
 * which undoes the display and hands over to the base class to continue the chain.
 */
#include "levels/forklift/forklift_mission_node.h"

#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "levels/car_park_game_rule.h"
#include "levels/ex_data_fields.h"
#include "vehicles/contain_info.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(ForkliftMissionNode)
void ForkliftMissionNode::Reflect(engine::TypeBuilder<ForkliftMissionNode>& t) {
    t.Field("forkliftBoxArea", &ForkliftMissionNode::forkliftBoxArea).Field("view", &ForkliftMissionNode::view);
    ExDataField(t, "needBoxNumber", &ForkliftMissionNode::needBoxNumber);
    ExDataField(t, "isOnPlateBody", &ForkliftMissionNode::isOnPlateBody);
    ExDataField(t, "isOnPlane", &ForkliftMissionNode::isOnPlane);
    ExDataField(t, "isOnGround", &ForkliftMissionNode::isOnGround);
    t.Field("doOnce", &ForkliftMissionNode::doOnce).Method("SetParent", &ForkliftMissionNode::SetParent);
}

void ForkliftMissionNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(needBoxNumber, "needBoxNumber");
    RegisterValue(isOnPlateBody, "isOnPlateBody");
    RegisterValue(isOnPlane, "isOnPlane");
    RegisterValue(isOnGround, "isOnGround");
}

void ForkliftMissionNode::MissionInit() {
    MissionNode::MissionInit();
    // The carrier is looked up half a second later, among the vehicles the registry knows by then.
    Invoke("SetParent", 0.5f);
    if (view) view->SetActive(false);
}

void ForkliftMissionNode::SetParent() {
    if (!forkliftBoxArea) return;
    UserVehicles* registry = UserVehicles::GetSington();
    engine::Transform* area = forkliftBoxArea->transform;
    ContainInfo* carrier = nullptr;
    // isOnPlane is tested first, so it wins even though isOnPlateBody is on by default. With both
    // off, or no carrier found, the area keeps its parent.
    if (isOnPlane) carrier = registry->GetNearestPlane(area);
    else if (isOnPlateBody) carrier = registry->GetNearestPlateBody(area);
    if (carrier) area->SetParent(carrier->transform, true);
}

void ForkliftMissionNode::MissionStart() {
    MissionNode::MissionStart();
    if (view) view->SetActive(true);
    if (CarParkGameRule* rule = CarParkGameRule::single.Get(); rule && rule->ingameMission)
        rule->ingameMission->mainTarget.emplace_back(transform);
}

void ForkliftMissionNode::Update() {
    if (!isActive || !doOnce || !forkliftBoxArea) return;
    if (forkliftBoxArea->boxNumber >= needBoxNumber && forkliftBoxArea->shovelColliderHit <= 0) {
        // Cleared at once, because Update would otherwise schedule another completion in every
        // frame of the one-second delay. The counts are not looked at again during that second.
        doOnce = false;
        Invoke("MissionComplete", 1);
    }
}

void ForkliftMissionNode::MissionComplete() {
    if (view) view->SetActive(false);
    // The boxes are fixed to the area before the base call below, since that call may start the
    // next step immediately.
    if (forkliftBoxArea) forkliftBoxArea->SetForkliftBoxFreesed(true);
    if (CarParkGameRule* rule = CarParkGameRule::single.Get(); rule && rule->ingameMission)
        std::erase_if(rule->ingameMission->mainTarget,
                      [this](const engine::Ref<engine::Transform>& held) { return held.Get() == transform; });
    MissionNode::MissionComplete();
}
