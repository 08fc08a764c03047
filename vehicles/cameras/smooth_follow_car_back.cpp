/*
 * Decides each frame whether the follow camera should show the rear view or the preset shown
 * before it. Preset changes arrive through the camera's OnChangeCamera event, whose handler
 * records the way back in lastname and the vehicle in target. Update then compares that vehicle's
 * speed with two thresholds and calls ChangeCameraByName.
 */
#include "vehicles/cameras/smooth_follow_car_back.h"

#include <algorithm>

#include "engine/core/reflection.h"
#include "vehicles/vehicle_machine_ctrl.h"

ENGINE_REGISTER(SmoothFollowCarBack)
void SmoothFollowCarBack::Reflect(engine::TypeBuilder<SmoothFollowCarBack>& t) {
    t.Field("smoothFollowCamera", &SmoothFollowCarBack::smoothFollowCamera)
        .Field("cameraName", &SmoothFollowCarBack::cameraName)
        .Field("useCameraList", &SmoothFollowCarBack::useCameraList)
        .Field("lastname", &SmoothFollowCarBack::lastname)
        .Method("Init", &SmoothFollowCarBack::Init)
        .Method("DelayCanUse", &SmoothFollowCarBack::DelayCanUse);
}

void SmoothFollowCarBack::Awake() {
    smoothFollowCamera = GetComponent<SmoothFollow>();
    if (smoothFollowCamera) {
        engine::Ref<SmoothFollowCarBack> self(this);
        // The event's Invoke runs over a copy of its listeners, so this one can still be called in
        // the round that removes it; hence the check of self.
        listenerId_ = smoothFollowCamera->OnChangeCamera.AddListener(
            [self](engine::Transform* newTarget, const SmoothFollowData& preset) {
                if (self) self->OnCameraChange(newTarget, preset);
            });
    }
    carBackCameraDeal = GetComponent<CarBackCameraDeal>();
    Invoke("Init", 0.1f);
    Invoke("DelayCanUse", 3);
}

void SmoothFollowCarBack::OnDestroy() {
    if (smoothFollowCamera) smoothFollowCamera->OnChangeCamera.RemoveListener(listenerId_);
}

void SmoothFollowCarBack::Init() {
    if (smoothFollowCamera) target = smoothFollowCamera->target;
}

void SmoothFollowCarBack::DelayCanUse() { canUse = true; }

void SmoothFollowCarBack::OnCameraChange(engine::Transform* newTarget, const SmoothFollowData& preset) {
    // The rear view itself is not recorded, or lastname would name the preset to leave and the way
    // back would be lost.
    if (preset.name != cameraName) lastname = preset.name;
    tempTarget = newTarget;
    target = nullptr;
    if (!newTarget) return;
    auto* vehicle = newTarget->GetComponent<VehicleMachineCtrl>();
    if (vehicle && (vehicle->VType == VehicleType::Truck || vehicle->VType == VehicleType::SmallCar)) target = newTarget;
}

bool SmoothFollowCarBack::Listed(const std::string& name) const {
    return std::find(useCameraList.begin(), useCameraList.end(), name) != useCameraList.end();
}

void SmoothFollowCarBack::Update() {
    if (!canUse || !smoothFollowCamera) return;
    SmoothFollow& follow = *smoothFollowCamera;
    if (target) {
        // In the vehicle's own axes z is the forward speed, whatever its heading. At -3 the rear
        // view may come on, at 1 nothing changes, at 3 it goes.
        const engine::Vector3 local = target->InverseTransformDirection(follow.targetSpeed);
        if (local.z < kReverseSpeed && follow.nowFollowData.name != cameraName && Listed(lastname))
            follow.ChangeCameraByName(cameraName, true);
        // Before any other preset was shown there is nothing to return to.
        if (local.z > kForwardSpeed && follow.nowFollowData.name == cameraName && !lastname.empty())
            follow.ChangeCameraByName(lastname, true);
    }
    // Needs no target: a rear view entered from an unlisted preset is left at any speed.
    if (follow.nowFollowData.name == cameraName && !lastname.empty() && !Listed(lastname))
        follow.ChangeCameraByName(lastname, true);
}
