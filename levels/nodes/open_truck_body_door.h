#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "levels/mission_node.h"
#include "vehicles/cameras/smooth_follow.h"

// Opens or closes the truck body's door (the tween "TruckDoor1", done 0.1 s later) or the plane's
// cargo door (the tween "PlaneDoor" and the messages "OpenPlaneDoor" / "ClosePlaneDoor"), with a
// door camera on the nearest plane 0.1 s later and completion 5 s after that.
class OpenTruckBodyDoor : public MissionNode {
    ENGINE_COMPONENT(OpenTruckBodyDoor, MissionNode)
public:
    std::string cameraName = "Cam2";
    engine::Ref<SmoothFollow> scamera;
    engine::Ref<engine::Transform> nowTarget;
    bool isTruck = true;
    bool isPlane = false;
    bool isOpen = true;

    void DoFunction();
    void ChangeCamera();
    void ResetCameraChange();
    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
};
