/*
 * Implements what vehicles share: riding frozen on a carrier, teleporting, camera presets and the
 * speed-line overlay. Init must run first where the body or the shadows matter, since it finds the
 * rigidbody and shadow list that the other methods use. Release from a carrier and teleporting
 * both end in WheelColliderReset, which switches the wheel colliders off and schedules Reset to
 * switch them on again. The camera methods share followCamera, cameraList and nowCameraIndex, and
 * leave the camera alone when none is set.
 */
#include "vehicles/vehicle_machine_ctrl.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/physics/wheel_collider.h"
#include "framework/ui/ui_tween.h"
#include "vehicles/cameras/override_zeko_camera.h"

ENGINE_REGISTER(VehicleMachineCtrl)
void VehicleMachineCtrl::Reflect(engine::TypeBuilder<VehicleMachineCtrl>& t) {
    t.Field("cameraList", &VehicleMachineCtrl::cameraList)
        .Field("followCamera", &VehicleMachineCtrl::followCamera)
        .Field("nowCameraIndex", &VehicleMachineCtrl::nowCameraIndex)
        .Field("contrlUITemplate", &VehicleMachineCtrl::contrlUITemplate)
        .Field("rigidbody", &VehicleMachineCtrl::rigidbody)
        .Field("projectorShadow", &VehicleMachineCtrl::projectorShadow)
        .Field("speedLineShowSpeed", &VehicleMachineCtrl::speedLineShowSpeed)
        .Field("useBreakSound", &VehicleMachineCtrl::useBreakSound)
        .Field("VType", &VehicleMachineCtrl::VType)
        .Field("oldMass", &VehicleMachineCtrl::oldMass)
        .Field("tempRigidbody", &VehicleMachineCtrl::tempRigidbody)
        .Field("speedLineIsShow", &VehicleMachineCtrl::speedLineIsShow)
        .Method("Init", &VehicleMachineCtrl::Init)
        .Method("ChangeToCanControl", &VehicleMachineCtrl::ChangeToCanControl)
        .Method("CameraNextChange", &VehicleMachineCtrl::CameraNextChange)
        .Method("ChangeCameraFar", &VehicleMachineCtrl::ChangeCameraFar)
        .Method("OverrideCamera", &VehicleMachineCtrl::OverrideCamera)
        .Method("Reset", &VehicleMachineCtrl::Reset)
        .Method("CheckSpeedLine", &VehicleMachineCtrl::CheckSpeedLine);
}

namespace {

// An absent body gives an empty list, so callers can loop over the result without a check of their
// own.
std::vector<engine::WheelCollider*> WheelsOf(engine::Rigidbody* body) {
    if (!body) return {};
    return body->gameObject->GetComponentsInChildren<engine::WheelCollider>(true);
}

}  // namespace

void VehicleMachineCtrl::Init() {
    // A camera that is already assigned is kept; the scene is searched only when there is none.
    if (!followCamera) followCamera = engine::FindObjectOfType<SmoothFollow>();
    rigidbody = GetComponent<engine::Rigidbody>();
    // Emptied first so that a second Init doesn't list the same shadows twice.
    projectorShadow.clear();
    for (ShadowProjector* shadow : gameObject->GetComponentsInChildren<ShadowProjector>(true))
        projectorShadow.emplace_back(shadow);
}

// Only gaining control has an effect here; with false this base version does nothing.
void VehicleMachineCtrl::ChangeToCanControl(bool can) {
    if (can) OverrideCamera();
}

// Swaps the near and far chase presets by renaming list entries in place, so positions and
// nowCameraIndex stay valid. With isFar, {"FristCamera", "CarBack"} becomes {"FristCamera",
// "CarBack_Far"}; asking for the same state again changes nothing.
void VehicleMachineCtrl::ChangeCameraFar(bool isFar) {
    const std::string from = isFar ? "CarBack" : "CarBack_Far";
    const std::string to = isFar ? "CarBack_Far" : "CarBack";
    for (std::string& preset : cameraList)
        if (preset == from) preset = to;
    // Covers an empty list as well as an index that doesn't fit this vehicle's list.
    if (nowCameraIndex < 0 || nowCameraIndex >= static_cast<int>(cameraList.size())) return;
    const std::string& now = cameraList[static_cast<size_t>(nowCameraIndex)];
    // The camera is switched at once only if the current view is one of the two chase presets;
    // from another view the new distance shows when the player cycles to it.
    if ((now == "CarBack" || now == "CarBack_Far") && followCamera) followCamera->ChangeCameraByName(now, true);
}

// Freezing makes the body a kinematic passenger of mass 1 with its shadows off; releasing undoes
// this. On release `parent` and `fixPosition` are ignored and the vehicle always ends up without a
// parent.
void VehicleMachineCtrl::SetFreesed(engine::Transform* parent, bool isFreeze, bool fixPosition) {
    engine::Rigidbody* body = rigidbody.Get();
    if (isFreeze) {
        for (auto& shadow : projectorShadow)
            if (shadow) shadow->gameObject->SetActive(false);
        if (body) {
            body->SetVelocity({});
            body->SetAngularVelocity({});
            body->SetIsKinematic(true);
            // Must be read before the mass drops to 1, because release restores the mass from
            // oldMass.
            oldMass = body->Mass();
            body->SetMass(1);
        }
        if (parent) {
            transform->SetParent(parent, true);
            // `fixPosition` changes only the local rotation, turning the vehicle in line with its
            // carrier; no local position is written.
            if (fixPosition) {
                transform->SetLocalEulerAngles({0, 0, 0});
                transform->SetLocalRotation(engine::Quaternion::Identity());
            }
        }
        return;
    }
    if (body) {
        body->SetMass(oldMass);
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->SetIsKinematic(false);
    }
    transform->SetParent(nullptr, true);
    WheelColliderReset(body);
    for (auto& shadow : projectorShadow)
        if (shadow) shadow->gameObject->SetActive(true);
}

// Switches the wheels off now and on again 0.1 seconds later through Reset. The delayed call
// carries no argument, so the body is kept in tempRigidbody; an absent body clears it, and a Reset
// still pending then finds no wheels.
void VehicleMachineCtrl::WheelColliderReset(engine::Rigidbody* body) {
    tempRigidbody = body;
    if (!body) return;
    body->SetIsKinematic(false);
    for (engine::WheelCollider* wheel : WheelsOf(body)) wheel->SetEnabled(false);
    // Reset is called by its name as text, so renaming the method means changing this string too.
    Invoke("Reset", 0.1f);
}

void VehicleMachineCtrl::Reset() {
    for (engine::WheelCollider* wheel : WheelsOf(tempRigidbody.Get())) wheel->SetEnabled(true);
}

// Teleports the vehicle, holding the body kinematic during the move. Without a `place` it stays
// where it is, but the wheels are still restarted and the callback still runs.
void VehicleMachineCtrl::SetPosition(engine::Transform* place, const std::function<void()>& callBack) {
    engine::Rigidbody* body = rigidbody.Get();
    if (body) body->SetIsKinematic(true);
    if (place) {
        transform->SetPosition(place->Position());
        transform->SetEulerAngles(place->EulerAngles());
    }
    // Also makes the body dynamic again, so the velocities are cleared after it and the vehicle
    // starts from rest.
    WheelColliderReset(body);
    if (body) {
        body->SetAngularVelocity({});
        body->SetVelocity({});
    }
    // Runs before the delayed Reset, so the wheel colliders are still off when the callback is
    // called.
    if (callBack) callBack();
}

void VehicleMachineCtrl::OverrideCamera() {
    if (!followCamera) return;
    for (OverrideZekoCamera* preset : GetComponents<OverrideZekoCamera>()) preset->OverrideTargetData(followCamera.Get());
}

// speedLineIsShow remembers the overlay's state, so a tween starts only when the speed crosses the
// limit, not on each call. At the default of 20, a speed of 20.1 shows the lines and exactly 20
// hides them.
void VehicleMachineCtrl::CheckSpeedLine() {
    if (!rigidbody) return;
    float speed = rigidbody->Velocity().Magnitude();
    if (speed > speedLineShowSpeed && !speedLineIsShow) {
        UITween::ShowTween("SpeedLine");
        speedLineIsShow = true;
    } else if (speed <= speedLineShowSpeed && speedLineIsShow) {
        UITween::HideTween("SpeedLine");
        speedLineIsShow = false;
    }
}

void VehicleMachineCtrl::FollowWithFirstPreset() {
    if (!followCamera) return;
    // Set before the preset check, so the camera follows this vehicle even when its list is empty.
    followCamera->target = transform;
    if (cameraList.empty()) {
        engine::Log::Warning("Vehicle " + gameObject->Name() + " has no camera presets; the camera keeps its preset.");
        return;
    }
    followCamera->ChangeCameraByName(cameraList.front(), true);
}

void VehicleMachineCtrl::StepCameraPreset(const std::function<void(const std::string&)>& cockpitStep) {
    if (cameraList.empty()) {
        engine::Log::Warning("Vehicle " + gameObject->Name() + " has no camera presets to cycle.");
        return;
    }
    int count = static_cast<int>(cameraList.size());
    // Wraps at the end and repairs a negative index: with three presets the order is 0, 1, 2, 0,
    // and -1 goes to 0.
    nowCameraIndex = nowCameraIndex + 1 >= count || nowCameraIndex < 0 ? 0 : nowCameraIndex + 1;
    engine::Prefs::SetInt(kNowCameraKey, nowCameraIndex);
    const std::string& preset = cameraList[static_cast<size_t>(nowCameraIndex)];
    // Runs before the camera check, so the cockpit step happens even without a follow camera.
    if (cockpitStep) cockpitStep(preset);
    if (!followCamera) return;
    // Looks at the entry before the new one. With {"FristCamera", "CarBack"}, going from 0 to 1
    // fades and going from 1 to 0 cuts. The test for 0 also keeps the lookup from reading index
    // -1.
    bool leavingCockpit = nowCameraIndex != 0 && cameraList[static_cast<size_t>(nowCameraIndex - 1)] == kCockpitPreset;
    if (leavingCockpit) followCamera->ChangeCameraByNameWithFade(preset, 0.5f, 0);
    else followCamera->ChangeCameraByName(preset, true);
}
