/*
 * Follows one bay through a step that polls for its result. MissionInit hides the bay,
 * MissionStart shows it and lists this node as a target, and Update waits for the bay's succeed
 * flag. Success leads to MissionComplete, which goes through Close to take the node off the target
 * list.
 */
#include "levels/nodes/get_body_node.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "levels/nodes/mission_targets.h"
#include "levels/nodes/other_target_mark.h"
#include "vehicles/user_vehicles.h"
#include "vehicles/vehicle_machine_ctrl.h"

ENGINE_REGISTER(GetBodyNode)
void GetBodyNode::Reflect(engine::TypeBuilder<GetBodyNode>& t) {
    t.Field("parkAre", &GetBodyNode::parkAre);
    ExDataField(t, "autoConnect", &GetBodyNode::autoConnect);
    ExDataField(t, "isOther", &GetBodyNode::isOther);
    t.Method("Init", &GetBodyNode::Init).Method("Close", &GetBodyNode::Close);
}

void GetBodyNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(autoConnect, "autoConnect");
    RegisterValue(isOther, "isOther");
}

void GetBodyNode::Awake() {
    Invoke("Init", 0.1f);
}

void GetBodyNode::Init() {
    if (!parkAre) return;
    if (isOther) MarkBayAsOtherTarget(parkAre.Get());
    // The flag is raised here and not lowered: without autoConnect the bay keeps the forceParkOK
    // it already had.
    if (autoConnect) parkAre->forceParkOK = true;
}

void GetBodyNode::MissionInit() {
    MissionNode::MissionInit();
    if (parkAre) parkAre->gameObject->SetActive(false);
}

void GetBodyNode::MissionStart() {
    MissionNode::MissionStart();
    if (parkAre) parkAre->gameObject->SetActive(true);
    mission_targets::Add(transform, isOther);
}

void GetBodyNode::Update() {
    if (!isActive || !parkAre || !parkAre->succeed) return;
    parkAre->gameObject->SetActive(false);
    MissionComplete();
}

void GetBodyNode::MissionComplete() {
    engine::AudioManager::PlaySound("BodyConnect", 1);
    if (VehicleMachineCtrl* truck = UserVehicles::ExistingUserVehicle()) truck->ChangeCameraFar(true);
    Close();
    MissionNode::MissionComplete();
}

void GetBodyNode::Close() {
    // isOther picks the list, so it must still hold the value used in MissionStart or the entry
    // stays behind.
    mission_targets::Remove(transform, isOther);
}
