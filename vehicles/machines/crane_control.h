#pragma once
#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/physics/rigidbody.h"
#include "engine/input/input.h"
#include "engine/physics/vehicle/car_physics_controller.h"
#include "vehicles/machines/joint_item_kinds.h"
#include "vehicles/machines/joint_item_sequence_action.h"

class DiscControl;

// The crane on the crane truck. Each frame in work position it reads four sticks (slewing, boom,
// telescope, cord), filters them (dead zone, one dominant axis per stick), lets the limit boxes of
// the spreader and its container zero what would push into an obstacle, drives the joints by
// direction and keeps the cord between limits from the boom's geometry and the container. It
// unfolds and folds through two joint sequences; while it works, its structure leaves the truck
// as a separate body frozen in place. The spreader follows the cord's end with smoothing.
class CraneControl : public engine::Behaviour {
    ENGINE_COMPONENT(CraneControl, engine::Behaviour)
public:
    using Callback = std::function<void()>;

    bool inOpenState = false;
    bool inSequenceAtion = false;
    bool canControl = true;
    bool inMoveingCrane = false;
    float controlInputMinOffset = 0.01f;
    float controlSingleInputMultiValue = 1.5f;
    engine::Ref<engine::AudioSource> moveSound;
    engine::Ref<JointItems::RotateLocalItem> body;
    engine::Ref<JointItems::RotateLocalItem> hander;
    engine::Ref<JointItems::LineItem> stretchHander;
    engine::Ref<JointItems::JointItemSequenceAction> openCraneSequenceAction;
    engine::Ref<JointItems::JointItemSequenceAction> closeCraneSequenceAction;
    engine::Ref<DiscControl> disc;
    engine::Ref<engine::Transform> discArmConnectTarget;
    engine::Ref<engine::Transform> discArmConnectRoot;
    engine::Ref<MoveLocalItem> discCrodItem;
    engine::Vector2 discCrodLimit{0, 0};
    float discMinGroudOffset = 0.01f;
    float discCrodOpenMinLength = 1;
    float discCrodCargoAdditionLimitPercent = 0.5f;
    engine::Vector3 discNowSmoothDampSpeed;
    float discSmoothDampDuration = 0.5f;
    engine::Vector3 cargoTargetRotation;
    engine::Vector2 craneRotationInput{0, 0};
    engine::Vector2 craneRotationInputScale{1, 1};
    engine::Vector2 craneRotationItemSpeed{0, 0};
    engine::Vector2 handerStretchInput{0, 0};
    engine::Vector2 handerStretchInputScale{1, 1};
    engine::Vector2 handerStretchItemSpeed{0, 0};
    std::string bodyRotationAxisName = "CraneHorizontal";
    std::string armRotationAxisName = "CraneArmVertical";
    std::string armStretchAxisName = "CraneStretchVertical";
    std::string craneCordAxisName = "CraneCordVertical";
    engine::Ref<engine::Transform> craneRootItem;
    engine::Ref<engine::Transform> targetParent;
    engine::Vector3 craneItemLocalPosition;
    engine::Vector3 craneItemLocalRotaiton;
    engine::Ref<engine::Rigidbody> craneRigid;
    bool isRotateCargo = true;
    engine::Ref<engine::Transform> loadedCargo;
    Callback changeControlFinishAction;
    Callback openHandersFinishAction;
    Callback closeHandersFinishAction;

    engine::CarPhysicsController* carController();

    void ChangeControl(bool isCraneMode, const Callback& callback);
    void OpenHanders() { OpenHanders({}); }
    void OpenHanders(const Callback& callback);
    void CloseHanders() { CloseHanders({}); }
    void CloseHanders(const Callback& callback);
    void OpenHandersFinish();
    void CloseHandersFinish();
    void ChangeControlFinish();
    bool IsCraneInProsess() const;
    bool IsCraneMoveing();
    void ToggleMoveSound(bool playFlag);
    void ResetJointItemActionSpeed();
    void CaculateCordLengthLimit();
    void UpdateControl();
    void ClampSingleInput(engine::Vector2& sourceInput) const;
    void DealCraneParent(bool openFlag);

    void Awake() override;
    void Update() override;

private:
    // Drives a joint for as long as its input is held, at |input| times its speed factor.
    static void DriveByInput(JointItems::JointItem* joint, float input, float speedFactor);
    // Puts the cord back within its limits when `direction` would take it further out; the
    // direction is then held for this frame.
    int KeepCordWithin(int direction, bool lengthening);
    void ApplyDeadZone(float& value) const;
    bool hasCarController_ = false;
    engine::CarPhysicsController* carController_ = nullptr;
    bool reportedSpreader_ = false;
    // The four axes, resolved at creation.
    engine::InputAxis bodyRotationInput_{""};
    engine::InputAxis armRotationInput_{""};
    engine::InputAxis armStretchInput_{""};
    engine::InputAxis craneCordInput_{""};
};
