/*
 * Makes a camera rig follow a target according to the current preset, `nowFollowData`, a working
 * copy of an entry in `cameraList`. The root object takes the damped rotation and the target's
 * place, while the child "AnchorPoint" holds the camera's distance and offset. One of the three
 * update callbacks, picked by `updateType`, runs UpdateCamera. Preset changes by name, at start or
 * after a fade pass through GetCameraValue, which either snaps the rig or lets the damping carry
 * it over. ShakeCamera moves the camera beneath the anchor, so it doesn't disturb the follow
 * motion.
 */
#include "vehicles/cameras/smooth_follow.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/vehicle/car_physics_controller.h"
#include "framework/core/fade_effect.h"
#include "vehicles/cameras/position_shake.h"

void SmoothFollowData::Reflect(engine::RecordBuilder<SmoothFollowData>& r) {
    r.Field("name", &SmoothFollowData::name)
        .Field("motionType", &SmoothFollowData::motionType)
        .Field("distance", &SmoothFollowData::distance)
        .Field("distanceDamping", &SmoothFollowData::distanceDamping)
        .Field("rotationVec3Damping", &SmoothFollowData::rotationVec3Damping)
        .Field("singleRotationDamping", &SmoothFollowData::singleRotationDamping)
        .Field("usePositionDamping", &SmoothFollowData::usePositionDamping)
        .Field("positionDamping", &SmoothFollowData::positionDamping)
        .Field("useJumpRoateEffect", &SmoothFollowData::useJumpRoateEffect)
        .Field("useShake", &SmoothFollowData::useShake)
        .Field("useLineRotate", &SmoothFollowData::useLineRotate)
        .Field("useLineMove", &SmoothFollowData::useLineMove)
        .Field("rotateSpeed", &SmoothFollowData::rotateSpeed)
        .Field("lineMoveSpeed", &SmoothFollowData::lineMoveSpeed)
        .Field("jumpRotateValue", &SmoothFollowData::jumpRotateValue)
        .Field("jumpMaxAngle", &SmoothFollowData::jumpMaxAngle)
        .Field("jumpMinAngle", &SmoothFollowData::jumpMinAngle)
        .Field("distanceScale", &SmoothFollowData::distanceScale)
        .Field("angleOffset", &SmoothFollowData::angleOffset)
        .Field("positionOffset", &SmoothFollowData::positionOffset)
        .Field("isDetectWall", &SmoothFollowData::isDetectWall)
        .Field("cullLayer", &SmoothFollowData::cullLayer)
        .Field("useRotate", &SmoothFollowData::useRotate)
        .Field("rotateDiatance", &SmoothFollowData::rotateDiatance)
        .Field("useOtherTarget", &SmoothFollowData::useOtherTarget)
        .Field("isFristCamera", &SmoothFollowData::isFristCamera)
        .Field("fieldOfView", &SmoothFollowData::fieldOfView);
}

ENGINE_REGISTER(SmoothFollow)
void SmoothFollow::Reflect(engine::TypeBuilder<SmoothFollow>& t) {
    t.Field("updateType", &SmoothFollow::updateType)
        .Field("target", &SmoothFollow::target)
        .Field("nextTarget", &SmoothFollow::nextTarget)
        .Field("cameraList", &SmoothFollow::cameraList)
        .Field("nowFollowData", &SmoothFollow::nowFollowData)
        .Field("hasNowFollowData", &SmoothFollow::hasNowFollowData)
        .Field("AnchorPoint", &SmoothFollow::AnchorPoint)
        .Field("touchRotate", &SmoothFollow::touchRotate)
        .Field("nunRotate", &SmoothFollow::nunRotate)
        .Field("touchCamera", &SmoothFollow::touchCamera)
        .Method("FadeChange", &SmoothFollow::FadeChange)
        .Method("FadeChange2", &SmoothFollow::FadeChange2)
        .Method("ShakeOver", &SmoothFollow::ShakeOver)
        .Method("ChangeTargetNow", &SmoothFollow::ChangeTargetNow)
        .Method("ChangeTargetAtNext", &SmoothFollow::ChangeTargetAtNext)
        .Method("ChangeCameraByName", [](SmoothFollow& self, const engine::Variant& name) {
            // The reflected form takes one argument, so calls made through it get the smooth
            // change.
            self.ChangeCameraByName(name.AsString(), true);
        });
}

namespace {
float AxisOf(const engine::Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
// Returns a reference, so the per-axis loops can write the component back.
float& AxisOf(engine::Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
}  // namespace

void SmoothFollow::Start() {
    if (hasNowFollowData) {
        // A separate copy, because GetCameraValue overwrites `nowFollowData` while reading its
        // argument.
        SmoothFollowData scenePreset = nowFollowData;
        GetCameraValue(&scenePreset, false);
    }
}

void SmoothFollow::Update() {
    if (updateType == SmoothFollowUpdateType::EveryFrame) UpdateCamera(false);
    // Runs in every update mode. In EveryFrame mode the camera moves first and so uses the speed
    // measured in the previous frame.
    MeasureTarget();
}

void SmoothFollow::FixedUpdate() {
    if (updateType == SmoothFollowUpdateType::PhysicsStep) UpdateCamera(false);
}

void SmoothFollow::LateUpdate() {
    if (updateType == SmoothFollowUpdateType::AfterFrame) UpdateCamera(false);
    if (!nowFollowData.useRotate || !target) return;
    // The frame that finds the touch rig doesn't place it; placing starts with the next one.
    if (!touchRotate) touchRotate = transform->Find("TouchRotate");
    else touchRotate->SetPosition(target->Position());
    // `rotateDiatance` is applied as the touch camera's field of view.
    if (touchCamera && touchCamera->fieldOfView != static_cast<float>(nowFollowData.rotateDiatance))
        touchCamera->fieldOfView = static_cast<float>(nowFollowData.rotateDiatance);
}

void SmoothFollow::MeasureTarget() {
    if (!target) return;
    const float dt = engine::Time::deltaTime;
    const engine::Vector3 position = target->Position();
    // `oldSpeed` holds the previous position: rising 0.2 units in 0.02 seconds gives a vertical
    // speed of 10. The test avoids dividing by zero while time stands still.
    if (dt != 0) targetSpeed = (position - oldSpeed) / dt;
    oldSpeed = position;
}

// With `ignoreTimedeltaTime` the rig jumps to its full place and angle; otherwise it eases there
// from `wantAngle` and `wantPosition`, which carry over between calls.
void SmoothFollow::UpdateCamera(bool ignoreTimedeltaTime) {
    if (!target) return;
    const bool ignore = ignoreTimedeltaTime;
    const float dt = engine::Time::deltaTime;
    SmoothFollowData& data = nowFollowData;
    const engine::Vector3 targetAngles = target->EulerAngles();

    if (data.motionType == CameraMotionType::Axle3LerpMode) {
        for (int axis = 0; axis < 3; ++axis) {
            // A rate of 5 at 0.02 seconds closes a tenth of the remaining angle.
            float damping = AxisOf(data.rotationVec3Damping, axis);
            float& want = AxisOf(wantAngle, axis);
            // A zero rate pins that axis to the offset in world space, whatever the target does.
            if (damping != 0)
                want = engine::Mathf::LerpAngle(want, AxisOf(targetAngles, axis) + AxisOf(data.angleOffset, axis),
                                                damping * dt);
            else
                want = engine::Mathf::LerpAngle(want, AxisOf(data.angleOffset, axis), 3 * dt);
        }
    }

    // Stays 0 when the effect is off, so a tilt left by an earlier preset eases out instead of
    // jumping. With a factor of 2 and limits of -5 and 5, a vertical speed of 3 gives 6, clamped
    // to 5.
    float jumpGoal = 0;
    if (data.useJumpRoateEffect)
        jumpGoal = engine::Mathf::Clamp(data.jumpRotateValue * targetSpeed.y, data.jumpMinAngle, data.jumpMaxAngle);
    jumpangleOffset = engine::Mathf::Lerp(jumpangleOffset, jumpGoal, 5 * dt);

    if (data.motionType == CameraMotionType::AxleSingleLerpMode) {
        // Multiplying on the right applies the offset in the target's own frame, whereas the
        // per-axis mode adds the angles one by one.
        engine::Quaternion goal = engine::Quaternion::Euler(targetAngles) * engine::Quaternion::Euler(data.angleOffset);
        // The result goes back to Euler angles because both motion modes share `wantAngle`.
        wantAngle = engine::Quaternion::Lerp(engine::Quaternion::Euler(wantAngle), goal, data.singleRotationDamping * dt)
                        .EulerAngles();
    }

    // The camera sits behind the anchor's parent: distance 6 with offset (0, 2, 0) gives (0, 2,
    // -6).
    const engine::Vector3 fullPlace = engine::Vector3{0, 0, -data.distance} + data.positionOffset;
    wantPosition = engine::Vector3::Lerp(wantPosition, fullPlace, data.distanceDamping * dt);

    // The call that looks the anchor up doesn't place it; the following call does.
    if (AnchorPoint) AnchorPoint->SetLocalPosition(ignore ? fullPlace : wantPosition);
    else AnchorPoint = transform->Find("AnchorPoint");

    // Drift changes the working preset itself, and a snap must not advance it.
    if (!ignore) {
        if (data.useLineRotate) data.angleOffset += data.rotateSpeed * dt;
        if (data.useLineMove) data.positionOffset += data.lineMoveSpeed * dt;
    }

    if (ignore) {
        // The jump tilt is left out here, so the angles GetCameraValue reads back after a snap
        // don't contain it.
        transform->SetRotation(engine::Quaternion::Euler(targetAngles + data.angleOffset));
        transform->SetPosition(target->Position());
    } else {
        transform->SetRotation(engine::Quaternion::Euler(wantAngle + engine::Vector3{jumpangleOffset, 0, 0}));
        PlaceRoot(dt);
    }

    // Such a preset sets the main camera's field of view on each update, overriding changes made
    // elsewhere.
    if (data.isFristCamera) {
        engine::Camera* main = engine::Camera::Main();
        if (main && main->fieldOfView != static_cast<float>(data.fieldOfView))
            main->fieldOfView = static_cast<float>(data.fieldOfView);
    }
}

void SmoothFollow::PlaceRoot(float dt) {
    const SmoothFollowData& data = nowFollowData;
    if (!data.usePositionDamping) {
        transform->SetPosition(target->Position());
        return;
    }
    // Trail the target on damped axes of its own frame, stay rigid on the others.
    engine::Vector3 local = target->InverseTransformPoint(transform->Position());
    // In the target's frame the wanted position is zero on each axis. A sideways lag of 2 with
    // damping 5 at 0.02 seconds shrinks to 1.8, and an axis with damping 0 drops to zero at once.
    for (int axis = 0; axis < 3; ++axis) {
        float damping = AxisOf(data.positionDamping, axis);
        float& value = AxisOf(local, axis);
        value = damping == 0 ? 0 : engine::Mathf::Lerp(value, 0, damping * dt);
    }
    transform->SetPosition(target->TransformPoint(local));
}

// The first entry with the name wins. The pointer leads into `cameraList`, so use it before that
// list changes.
SmoothFollowData* SmoothFollow::ReturnCamera(const std::string& name) {
    for (auto& preset : cameraList)
        if (preset.name == name) return &preset;
    return nullptr;
}

void SmoothFollow::ChangeCameraByName(const std::string& name, bool smooth) {
    // An unknown name arrives as null, which logs a warning and leaves the current view alone.
    GetCameraValue(ReturnCamera(name), smooth);
}

// Makes a preset current. A smooth change keeps the eased angle and position, so later updates
// glide to the new view; otherwise the rig snaps first.
void SmoothFollow::GetCameraValue(const SmoothFollowData* preset, bool smooth) {
    if (!preset) {
        engine::Log::Warning("没有这个名字的摄像头.", this);
        return;
    }
    // A copy is needed because UpdateCamera lets the offsets drift.
    nowFollowData = preset->Copy();
    if (!smooth) {
        // More than one pass is needed, since the first may do no more than find the anchor.
        for (int i = 0; i < 3; ++i) UpdateCamera(true);
        // Taking over the snapped pose stops the next damped update from easing out of the old
        // one.
        wantAngle = transform->EulerAngles();
        if (AnchorPoint) wantPosition = AnchorPoint->LocalPosition();
    }
    // A queued target is used up by the first successful preset change, smooth or not.
    if (nextTarget) {
        target = nextTarget;
        nextTarget = nullptr;
    }
    // The two rigs exclude each other: `useRotate` shows the touch rig and hides the normal one.
    if (nunRotate) nunRotate->gameObject->SetActive(!nowFollowData.useRotate);
    if (touchRotate) touchRotate->gameObject->SetActive(nowFollowData.useRotate);
    if (nowFollowData.useRotate && touchCamera) touchCamera->fieldOfView = static_cast<float>(nowFollowData.rotateDiatance);
    if (engine::Camera* main = engine::Camera::Main()) main->fieldOfView = static_cast<float>(nowFollowData.fieldOfView);
    if (target) {
        if (auto* car = target->GetComponent<engine::CarPhysicsController>()) {
            // The cockpit view would sway with a leaning body; it leans less there.
            const float lean = nowFollowData.isFristCamera ? 1.0f : 4.0f;
            car->sidewaysLean = lean;
            car->foreAftLean = lean;
        }
    }
    // Comes last so that listeners receive the new target and preset.
    OnChangeCamera.Invoke(target, nowFollowData);
}

// Looks the preset up now but applies it later in FadeChange2, after `ftime`.
void SmoothFollow::ChangeCameraByNameWithFade(const std::string& name, float ftime, float keeptime) {
    const SmoothFollowData* preset = ReturnCamera(name);
    // The fade plays even for an unknown name; this flag lets FadeChange2 pass null and log the
    // warning then.
    fadePresetFound_ = preset != nullptr;
    // Kept by value, so changes to the list during the fade don't affect the pending preset.
    if (preset) sfdsave = *preset;
    FadeEffect::DoFade(ftime, gameObject, "FadeChange", keeptime);
    Invoke("FadeChange2", ftime);
}

// Receives the name handed to DoFade; the switch itself is done by FadeChange2.
void SmoothFollow::FadeChange() {}

void SmoothFollow::FadeChange2() {
    SmoothFollowData saved = sfdsave;
    // Snaps instead of gliding.
    GetCameraValue(fadePresetFound_ ? &saved : nullptr, false);
}

void SmoothFollow::OverrideCamera(const SmoothFollowData& preset) {
    SmoothFollowData* stored = ReturnCamera(preset.name);
    // Names that aren't in the list are ignored and never added.
    if (!stored) return;
    *stored = preset.Copy();
    // The current preset takes the new values but stays a copy, so its drift never leaks into
    // the stored entry.
    if (nowFollowData.name == preset.name) nowFollowData = stored->Copy();
}

void SmoothFollow::FreashCameraData(const std::string& name, const SmoothFollowData& preset) {
    // Replaces each entry with that name but, unlike OverrideCamera, doesn't touch the current
    // preset.
    for (auto& entry : cameraList)
        if (entry.name == name) entry = preset;
}

void SmoothFollow::ChangeTargetNow(engine::Transform* newTarget) {
    // Takes effect at once, with the same preset and eased state, so damped motion continues from
    // the old pose. A target queued in `nextTarget` stays queued.
    target = newTarget;
    OnChangeTarget.Invoke(target, nowFollowData);
}

// The switch waits for the next preset change in GetCameraValue.
void SmoothFollow::ChangeTargetAtNext(engine::Transform* newTarget) { nextTarget = newTarget; }

engine::Camera* SmoothFollow::ViewingCamera() const {
    // Gives null until the anchor has been found or assigned.
    return AnchorPoint ? AnchorPoint->GetComponentInChildren<engine::Camera>() : nullptr;
}

void SmoothFollow::ShakeCamera(float duration, float strength, int vibrato, float randomness, bool snapping) {
    // One shake runs at a time, and presets without `useShake` ignore the request.
    if (isShaking || !nowFollowData.useShake) return;
    engine::Camera* camera = ViewingCamera();
    if (!camera) {
        engine::Log::Warning("SmoothFollow: no camera under the anchor to shake", this);
        return;
    }
    // Set after the camera check; set earlier, a missing camera would leave the flag on and block
    // later shakes.
    isShaking = true;
    engine::Log::Info("Shake", this);
    // The callback may run after this component is gone, so it holds a reference it can test.
    engine::Ref<SmoothFollow> self(this);
    PositionShake::Shake(camera->transform, duration, strength, vibrato, randomness, snapping).OnComplete([self] {
        if (self) self->ShakeOver();
    });
}

void SmoothFollow::ShakeOver() {
    // The camera rests at the anchor's origin. The flag is cleared even when the camera is no
    // longer there.
    if (engine::Camera* camera = ViewingCamera()) camera->transform->SetLocalPosition({0, 0, 0});
    isShaking = false;
}
