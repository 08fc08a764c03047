/*
 * Waits for a truck to park in the drop bay and then detaches the body hitched to it. MissionStart
 * switches the bay on and adds this transform as a mission target; Update polls the bay's
 * `succeed` flag and tries ReleaseBody until it returns true. MissionComplete then takes the
 * target away and switches the bay off.
 */
#include "levels/nodes/unlock_body_node.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "levels/nodes/forklift_box_release.h"
#include "levels/nodes/mission_targets.h"
#include "levels/nodes/other_target_mark.h"
#include "vehicles/party_bus.h"
#include "vehicles/trailer.h"
#include "vehicles/user_vehicles.h"
#include "vehicles/vehicle_machine_ctrl.h"

ENGINE_REGISTER(UnlockBodyNode)
void UnlockBodyNode::Reflect(engine::TypeBuilder<UnlockBodyNode>& t) {
    t.Field("parckAre", &UnlockBodyNode::parckAre);
    ExDataField(t, "isOther", &UnlockBodyNode::isOther);
    t.Method("Init", &UnlockBodyNode::Init);
}

void UnlockBodyNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(isOther, "isOther");
}

void UnlockBodyNode::Awake() {
    Invoke("Init", 0.1f);
}

void UnlockBodyNode::Init() {
    if (isOther) MarkBayAsOtherTarget(parckAre.Get());
}

void UnlockBodyNode::MissionInit() {
    MissionNode::MissionInit();
    // Keeps the bay from counting a truck before this step has started.
    if (parckAre) parckAre->gameObject->SetActive(false);
}

void UnlockBodyNode::MissionStart() {
    MissionNode::MissionStart();
    if (parckAre) parckAre->gameObject->SetActive(true);
    mission_targets::Add(transform, isOther);
}

void UnlockBodyNode::Update() {
    if (!isActive || !parckAre || !parckAre->succeed) return;
    if (ReleaseBody()) MissionComplete();
}

bool UnlockBodyNode::ReleaseBody() {
    // The boxes are looked for under the car the user drives now, while the body released further
    // down belongs to whichever vehicle owns the marker in the bay. This part runs even when the
    // method goes on to return false.
    UserVehicles* registry = UserVehicles::Existing();
    if (registry && registry->nowUserCar)
        if (auto* driven = registry->nowUserCar->GetComponent<PartyBus>(); driven && driven->nowConnetBody)
            FreeForkliftBoxesUnder(driven->nowConnetBody.Get());

    // `succeed` stays set after a truck drives out, but the centre trigger drops its target then,
    // so the marker can be null here.
    engine::Transform* marker = parckAre->center ? parckAre->center->target.Get() : nullptr;
    auto* truck = marker ? marker->Root()->gameObject->GetComponent<PartyBus>() : nullptr;
    if (!truck || !truck->nowConnetBody) return false;
    engine::GameObject* body = truck->nowConnetBody.Get();
    if (auto* trailer = body->GetComponent<Trailer>()) {
        trailer->SetBackRunLight(false);
        trailer->SetRightBackLight(false);
        trailer->SetLeftBackLight(false);
        trailer->SetBreakLight(false);
    }
    if (auto* joint = body->GetComponent<engine::Joint>()) joint->connectedBody = nullptr;
    if (auto* rigid = body->GetComponent<engine::Rigidbody>()) rigid->SetIsKinematic(true);
    // Cleared last: from now on the truck counts as having no body, and another call would return
    // false.
    truck->nowConnetBody = nullptr;
    return true;
}

void UnlockBodyNode::MissionComplete() {
    // Must get the same transform and `isOther` value as the Add call in MissionStart.
    mission_targets::Remove(transform, isOther);
    if (VehicleMachineCtrl* truck = UserVehicles::ExistingUserVehicle()) truck->ChangeCameraFar(false);
    engine::AudioManager::PlaySound("BodyConnect", 1);
    if (parckAre) parckAre->gameObject->SetActive(false);
    MissionNode::MissionComplete();
}
