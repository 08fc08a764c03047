#pragma once
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/math/vector.h"
#include "engine/physics/vehicle/car_physics_controller.h"
#include "vehicles/machines/joint_item_kinds.h"

class ForkliftMachineCtrl;

// The forklift's fork: its lever axis drives the carriage joint up and down for as long as it is
// held, a motor sound runs while it moves in a running level, and the dashboard's lever knob shows
// the fork's height. The mast tilt joint and its axis are configured but nothing drives them.
class ForkliftControl : public engine::Behaviour {
    ENGINE_COMPONENT(ForkliftControl, engine::Behaviour)
public:
    engine::Ref<engine::AudioSource> moveSound;
    engine::Ref<JointItems::RotateLocalItem> rootRotationItem;
    engine::Ref<MoveLocalItem> liftMoveItem;
    engine::Vector2 rootRotationItemInput{0, 0};
    engine::Vector2 rootRotationItemInputScale{1, 1};
    engine::Vector2 rootRotationItemSpeed{0, 0};
    engine::Vector2 liftMoveItemInput{0, 0};
    engine::Vector2 hliftMoveItemScale{1, 1};
    engine::Vector2 liftMoveItemSpeed{0, 0};
    std::string rootRotationItemAxisName = "ForkLiftRootRotationVertical";
    std::string liftMoveItemAxisName = "ForkLiftLiftMoveVertical";
    float controlInputMinOffset = 0.01f;
    engine::Ref<engine::CarPhysicsController> carController;
    engine::Ref<ForkliftMachineCtrl> forkliftMachineCtrl;

    // True while the car-physics controller is enabled, whoever drives.
    bool CanControl() const { return carController && carController->Enabled(); }
    void UpdateControl();
    bool IsForkliftMoveing() const { return liftMoveItem && liftMoveItem->InActionState(); }
    void ToggleMoveSound(bool playFlag);

    void Awake() override;
    void Update() override;

private:
    // The two axes, resolved at creation.
    engine::InputAxis rootRotationInput_{""};
    engine::InputAxis liftMoveInput_{""};
};
