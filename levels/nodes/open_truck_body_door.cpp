/*
 * Runs a door step as a chain of timed calls. DoFunction plays the sound and the door tween; the
 * truck path then goes straight to MissionComplete, while the plane path goes through ChangeCamera
 * and ResetCameraChange first. Each link schedules the next by name, so a link that returned
 * without its Invoke would leave the step unfinished.
 */
#include "levels/nodes/open_truck_body_door.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/core/notification_center.h"
#include "framework/ui/ui_tween.h"
#include "vehicles/aircraft/plane_machine_ctrl.h"
#include "vehicles/cameras/camera_finder.h"
#include "vehicles/cameras/override_zeko_camera.h"
#include "vehicles/contain_info.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(OpenTruckBodyDoor)
void OpenTruckBodyDoor::Reflect(engine::TypeBuilder<OpenTruckBodyDoor>& t) {
    t.Field("cameraName", &OpenTruckBodyDoor::cameraName)
        .Field("scamera", &OpenTruckBodyDoor::scamera)
        .Field("nowTarget", &OpenTruckBodyDoor::nowTarget);
    ExDataField(t, "isTruck", &OpenTruckBodyDoor::isTruck);
    ExDataField(t, "isPlane", &OpenTruckBodyDoor::isPlane);
    ExDataField(t, "isOpen", &OpenTruckBodyDoor::isOpen);
    t.Method("DoFunction", &OpenTruckBodyDoor::DoFunction)
        .Method("ChangeCamera", &OpenTruckBodyDoor::ChangeCamera)
        .Method("ResetCameraChange", &OpenTruckBodyDoor::ResetCameraChange)
        .Method("MissionComplete", &OpenTruckBodyDoor::MissionComplete);
}

namespace {

constexpr float kDoorSeconds = 0.1f;
constexpr float kDoorCameraSeconds = 3;
constexpr float kAfterCameraSeconds = 2;

}  // namespace

void OpenTruckBodyDoor::GetExData() {
    MissionNode::GetExData();
    RegisterValue(isTruck, "isTruck");
    RegisterValue(isPlane, "isPlane");
    RegisterValue(isOpen, "isOpen");
}

void OpenTruckBodyDoor::MissionInit() {
    MissionNode::MissionInit();
}

void OpenTruckBodyDoor::MissionStart() {
    MissionNode::MissionStart();
    DoFunction();
}

void OpenTruckBodyDoor::DoFunction() {
    engine::AudioManager::PlaySound("AirCraftOpenDoor", 1);
    if (isTruck) {
        if (isOpen)
            UITween::ShowTween("TruckDoor1");
        else
            UITween::HideTween("TruckDoor1");
        Invoke("MissionComplete", kDoorSeconds);
    }
    if (isPlane) {
        if (isOpen)
            UITween::ShowTween("PlaneDoor");
        else
            UITween::HideTween("PlaneDoor");
        // The message goes out together with the tween, before the camera moves, so observers hear
        // of the door 0.1 s ahead of the camera change.
        NotificationCenter::DefaultCenter()->PostNotification(this,
                                                              isOpen ? "OpenPlaneDoor" : "ClosePlaneDoor");
        Invoke("ChangeCamera", kDoorSeconds);
    }
}

void OpenTruckBodyDoor::ChangeCamera() {
    scamera = FindZekoCamera();
    // The plane is looked up when the camera is due, measured from this node, and each later
    // lookup passes a null on instead of dereferencing it.
    ContainInfo* plane = UserVehicles::GetSington()->GetNearestPlane(transform);
    auto* control = plane ? plane->GetComponent<PlaneMachineCtrl>() : nullptr;
    nowTarget = control ? control->cameraTarget_Door.Get() : nullptr;
    auto* preset = nowTarget ? nowTarget->gameObject->GetComponent<OverrideZekoCamera>() : nullptr;
    if (!scamera || !preset) {
        engine::Log::Warning(
            "OpenTruckBodyDoor " + nodeName + ": no follow camera or no plane door camera; the camera stays.",
            gameObject);
    } else {
        // The preset's data is handed over first, then its name replaces the default in
        // cameraName, so the switch by name below asks for the preset just supplied.
        scamera->OverrideCamera(preset->cameraData);
        cameraName = preset->cameraData.name;
        scamera->target = nowTarget;
        scamera->ChangeCameraByName(cameraName, false);
    }
    // Placed outside the branches so that a missing camera or preset costs the shot but not the
    // completion of the step.
    Invoke("ResetCameraChange", kDoorCameraSeconds);
}

// Adds the last wait before completion; the camera's target and preset are not touched here.
void OpenTruckBodyDoor::ResetCameraChange() {
    Invoke("MissionComplete", kAfterCameraSeconds);
}

void OpenTruckBodyDoor::MissionComplete() {
    MissionNode::MissionComplete();
}
