/*
 * Turns the fork lever's axis into a speed and a direction for the lift joint, then reports the
 * joint's state back through sound and the dashboard knob. Input is read only while the car
 * physics is enabled, but sound and knob are updated regardless, since the joint may be moving
 * without fresh input.
 */
#include "vehicles/machines/forklift_control.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/core/time_manager.h"
#include "vehicles/level_rule_link.h"
#include "vehicles/machines/forklift_machine_ctrl.h"
#include "vehicles/platform_input.h"

ENGINE_REGISTER(ForkliftControl)
void ForkliftControl::Reflect(engine::TypeBuilder<ForkliftControl>& t) {
    t.Field("moveSound", &ForkliftControl::moveSound)
        .Field("rootRotationItem", &ForkliftControl::rootRotationItem)
        .Field("liftMoveItem", &ForkliftControl::liftMoveItem)
        .Field("rootRotationItemInputScale", &ForkliftControl::rootRotationItemInputScale)
        .Field("rootRotationItemSpeed", &ForkliftControl::rootRotationItemSpeed)
        .Field("hliftMoveItemScale", &ForkliftControl::hliftMoveItemScale)
        .Field("liftMoveItemSpeed", &ForkliftControl::liftMoveItemSpeed)
        .Field("rootRotationItemAxisName", &ForkliftControl::rootRotationItemAxisName)
        .Field("liftMoveItemAxisName", &ForkliftControl::liftMoveItemAxisName)
        .Field("controlInputMinOffset", &ForkliftControl::controlInputMinOffset)
        .Field("carController", &ForkliftControl::carController)
        .Field("forkliftMachineCtrl", &ForkliftControl::forkliftMachineCtrl);
}

void ForkliftControl::Awake() {
    // The axes are resolved once from their names, so a name changed after this has no effect.
    rootRotationInput_ = engine::InputAxis(rootRotationItemAxisName);
    liftMoveInput_ = engine::InputAxis(liftMoveItemAxisName);
    if (!carController) carController = GetComponent<engine::CarPhysicsController>();
    if (!forkliftMachineCtrl) forkliftMachineCtrl = GetComponent<ForkliftMachineCtrl>();
}

void ForkliftControl::UpdateControl() {
    rootRotationItemInput.x = PlatformInput::GetAxis(rootRotationInput_) * rootRotationItemInputScale.x;
    float input = PlatformInput::GetAxis(liftMoveInput_) * hliftMoveItemScale.x;
    // The dead zone applies after scaling, so a larger scale makes the lever respond to smaller
    // movements.
    if (std::fabs(input) < controlInputMinOffset) input = 0;
    liftMoveItemInput.x = input;
    if (!liftMoveItem) return;
    // Speed carries only the size of the input and the direction below only its sign. An input of
    // -0.5 with a speed of 2 gives speed 1 and direction -1; a released lever gives 0 for both.
    liftMoveItem->actionSpeed = std::fabs(input * liftMoveItemSpeed.x);
    int d = input > 0 ? 1 : input < 0 ? -1 : 0;
    liftMoveItem->SetActionDirection(d, static_cast<float>(d) * JointItems::JointItem::kDirectionTarget);
}

// Playing is checked first because this runs every frame, and starting the clip again each time
// would keep it at its beginning.
void ForkliftControl::ToggleMoveSound(bool playFlag) {
    if (!moveSound) return;
    if (playFlag && !moveSound->IsPlaying()) moveSound->Play();
    else if (!playFlag && moveSound->IsPlaying()) moveSound->Stop();
}

void ForkliftControl::Update() {
    if (CanControl()) UpdateControl();
    LevelRuleLink* rule = LevelRuleLink::Current();
    // A zero time scale silences the motor even if the joint is still in its action state. When no
    // level is running, the sound is left as it is.
    if (rule && rule->IsRunning()) ToggleMoveSound(TimeManager::GetScale() != 0 && IsForkliftMoveing());
    if (forkliftMachineCtrl && forkliftMachineCtrl->ui && forkliftMachineCtrl->ui->uIContrMover && liftMoveItem)
        forkliftMachineCtrl->ui->uIContrMover->FreshPositionWithValue(liftMoveItem->GetPercentValue() / 100);
}
