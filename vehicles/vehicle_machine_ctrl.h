#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/cameras/smooth_follow.h"
#include "vehicles/shadow_projector.h"
#include "vehicles/vehicle_type.h"

// Base of every vehicle the player drives or operates, and of detachable truck bodies: the camera
// presets it cycles, the follow camera, its kind, riding frozen on a carrier, teleporting and the
// speed-line overlay. The kinds fill in the five virtual operations.
class VehicleMachineCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(VehicleMachineCtrl, engine::Behaviour)
public:
    static constexpr const char* kNowCameraKey = "NowCamera";
    static constexpr const char* kCockpitPreset = "FristCamera";

    std::vector<std::string> cameraList;
    engine::Ref<SmoothFollow> followCamera;
    int nowCameraIndex = 0;
    engine::Ref<engine::GameObject> contrlUITemplate;
    engine::Ref<engine::Rigidbody> rigidbody;
    std::vector<engine::Ref<ShadowProjector>> projectorShadow;
    float speedLineShowSpeed = 20;
    bool useBreakSound = true;
    VehicleType VType = VehicleType::Truck;
    float oldMass = 2000;
    engine::Ref<engine::Rigidbody> tempRigidbody;
    bool speedLineIsShow = false;

    virtual void Init();
    virtual void ChangeToCanControl(bool can);
    virtual void CameraNextChange() {}
    virtual bool CanControl() { return true; }
    virtual void ChangeCameraFar(bool isFar);

    void SetFreesed(engine::Transform* parent, bool isFreeze, bool fixPosition);
    void SetPosition(engine::Transform* place, const std::function<void()>& callBack = {});
    void OverrideCamera();
    void Reset();
    void CheckSpeedLine();

protected:
    void WheelColliderReset(engine::Rigidbody* body);
    // The hand-over's camera step: the follow camera looks at this vehicle with its first preset.
    // An empty preset list is a content error: logged, and the camera stays as it was.
    void FollowWithFirstPreset();
    // The camera button's shared rule: next index, saved, `cockpitStep` with the new preset, then
    // the switch (through a fade when leaving the cockpit view).
    void StepCameraPreset(const std::function<void(const std::string&)>& cockpitStep);
};
