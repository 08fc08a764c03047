/*
 * Turns stick input into joint motion on a crane truck and switches the truck between driving and
 * crane work. OpenHanders sets canControl at once, but inOpenState turns true when unfolding ends,
 * and the sticks are read while both are set. Update first refreshes the cord limits, then
 * UpdateControl filters the input and drives the joints against those limits, and last the
 * spreader is moved after the cord. ChangeControl wraps opening and closing, and the finish
 * methods carry the result back through stored callbacks.
 */
#include "vehicles/machines/crane_control.h"

#include <cmath>
#include <limits>

#include "catalogue/sr_tags.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "vehicles/level_rule_link.h"
#include "vehicles/machines/disc_control.h"
#include "vehicles/user_vehicles.h"
#include "vehicles/virtual_axis_registry.h"

ENGINE_REGISTER(CraneControl)
void CraneControl::Reflect(engine::TypeBuilder<CraneControl>& t) {
    // OpenHanders and CloseHanders are overloaded, so both are registered through lambdas, which
    // drop the argument and pass no callback.
    t.Field("inOpenState", &CraneControl::inOpenState)
        .Field("inSequenceAtion", &CraneControl::inSequenceAtion)
        .Field("canControl", &CraneControl::canControl)
        .Field("controlInputMinOffset", &CraneControl::controlInputMinOffset)
        .Field("controlSingleInputMultiValue", &CraneControl::controlSingleInputMultiValue)
        .Field("moveSound", &CraneControl::moveSound)
        .Field("body", &CraneControl::body)
        .Field("hander", &CraneControl::hander)
        .Field("stretchHander", &CraneControl::stretchHander)
        .Field("openCraneSequenceAction", &CraneControl::openCraneSequenceAction)
        .Field("closeCraneSequenceAction", &CraneControl::closeCraneSequenceAction)
        .Field("disc", &CraneControl::disc)
        .Field("discArmConnectTarget", &CraneControl::discArmConnectTarget)
        .Field("discArmConnectRoot", &CraneControl::discArmConnectRoot)
        .Field("discCrodItem", &CraneControl::discCrodItem)
        .Field("discMinGroudOffset", &CraneControl::discMinGroudOffset)
        .Field("discCrodOpenMinLength", &CraneControl::discCrodOpenMinLength)
        .Field("discCrodCargoAdditionLimitPercent", &CraneControl::discCrodCargoAdditionLimitPercent)
        .Field("discSmoothDampDuration", &CraneControl::discSmoothDampDuration)
        .Field("cargoTargetRotation", &CraneControl::cargoTargetRotation)
        .Field("craneRotationInputScale", &CraneControl::craneRotationInputScale)
        .Field("craneRotationItemSpeed", &CraneControl::craneRotationItemSpeed)
        .Field("handerStretchInputScale", &CraneControl::handerStretchInputScale)
        .Field("handerStretchItemSpeed", &CraneControl::handerStretchItemSpeed)
        .Field("bodyRotationAxisName", &CraneControl::bodyRotationAxisName)
        .Field("armRotationAxisName", &CraneControl::armRotationAxisName)
        .Field("armStretchAxisName", &CraneControl::armStretchAxisName)
        .Field("craneCordAxisName", &CraneControl::craneCordAxisName)
        .Field("craneRootItem", &CraneControl::craneRootItem)
        .Field("isRotateCargo", &CraneControl::isRotateCargo)
        .Field("loadedCargo", &CraneControl::loadedCargo)
        .Method("OpenHanders", [](CraneControl& c, const engine::Variant&) { c.OpenHanders(); })
        .Method("CloseHanders", [](CraneControl& c, const engine::Variant&) { c.CloseHanders(); });
}

// The lookup runs once and its result is kept even when it is null, so a controller added later is
// not picked up. Callers must test the result.
engine::CarPhysicsController* CraneControl::carController() {
    if (!hasCarController_) {
        carController_ = GetComponent<engine::CarPhysicsController>();
        hasCarController_ = true;
    }
    return carController_;
}

// The axis names are read here once; changing the strings afterwards does not change which axes
// are polled.
void CraneControl::Awake() {
    bodyRotationInput_ = engine::InputAxis(bodyRotationAxisName);
    armRotationInput_ = engine::InputAxis(armRotationAxisName);
    armStretchInput_ = engine::InputAxis(armStretchAxisName);
    craneCordInput_ = engine::InputAxis(craneCordAxisName);
    if (disc) disc->BindCrane(this);
    else engine::Log::Error("Crane " + gameObject->Name() + " has no spreader (disc).", gameObject);
    ResetJointItemActionSpeed();
}

void CraneControl::ApplyDeadZone(float& value) const {
    if (std::fabs(value) < controlInputMinOffset) value = 0;
}

// One component wins when it is more than controlSingleInputMultiValue times the other. With 1.5,
// (0.9, 0.5) becomes (0.9, 0) because 0.9 > 0.75, while (0.6, 0.5) keeps both and moves two joints
// together.
void CraneControl::ClampSingleInput(engine::Vector2& v) const {
    if (std::fabs(v.x) > std::fabs(v.y) * controlSingleInputMultiValue) v.y = 0;
    if (std::fabs(v.y) > std::fabs(v.x) * controlSingleInputMultiValue) v.x = 0;
}

// Driving by stick overwrites actionSpeed with a value scaled by the input, which is 0 for a
// released stick. Opening and closing call this first so that the joints enter their sequence at
// the configured speeds.
void CraneControl::ResetJointItemActionSpeed() {
    if (body) body->actionSpeed = craneRotationItemSpeed.x;
    if (hander) hander->actionSpeed = craneRotationItemSpeed.y;
    if (stretchHander) stretchHander->actionSpeed = handerStretchItemSpeed.x;
    if (discCrodItem) discCrodItem->actionSpeed = handerStretchItemSpeed.y;
}

// Example with the default settings: an arm target at y = 10 gives limits 1 to 9.99. A container
// 2.5 high and 6 long with the boom at 45 degrees changes them to 1 + 0.5 * 1 * 3 = 2.5 and 7.49.
// Without the arm target the previous limits stay in force.
void CraneControl::CaculateCordLengthLimit() {
    if (!discArmConnectTarget) return;
    CargoBoxLink* cargo = disc ? disc->CurrentCargo() : nullptr;
    float maximum = discArmConnectTarget->Position().y - discMinGroudOffset;
    float minimum = discCrodOpenMinLength;
    if (cargo) {
        maximum -= cargo->height();
        float boom = hander ? hander->GetCurrentValue() : 0;
        // The factor turns degrees into radians. The steeper the boom and the longer the
        // container, the more cord is needed to keep the container's near half away from the boom.
        minimum += discCrodCargoAdditionLimitPercent * std::tan(boom * 0.017453292f) * (cargo->length() * 0.5f);
    }
    discCrodLimit = {minimum, maximum};
}

// Magnitude goes into the speed and sign into the direction: input -0.5 with factor 20 gives speed
// 10, direction -1 and target -kDirectionTarget. Zero input gives speed, direction and target 0.
void CraneControl::DriveByInput(JointItems::JointItem* joint, float input, float speedFactor) {
    if (!joint) return;
    joint->actionSpeed = std::fabs(input * speedFactor);
    int d = input > 0 ? 1 : input < 0 ? -1 : 0;
    joint->SetActionDirection(d, static_cast<float>(d) * JointItems::JointItem::kDirectionTarget);
}

// The direction may belong to the boom or to the cord; lengthening picks which limit is tested.
// With limits 2.5 to 7.49 and a cord of 7.6, lengthening sets the cord target to 7.49 and returns
// 0, while shortening returns the direction unchanged. A cord exactly on a limit still passes.
int CraneControl::KeepCordWithin(int direction, bool lengthening) {
    if (!discCrodItem) return direction;
    float cord = discCrodItem->GetCurrentValue();
    if (lengthening && cord > discCrodLimit.y) {
        discCrodItem->SetTargetValue(discCrodLimit.y, true);
        return 0;
    }
    if (!lengthening && cord < discCrodLimit.x) {
        discCrodItem->SetTargetValue(discCrodLimit.x, true);
        return 0;
    }
    return direction;
}

// Needs discCrodLimit from this frame, so CaculateCordLengthLimit has to run first. The order
// inside matters too: filters, then limit boxes, then joints.
void CraneControl::UpdateControl() {
    float slewing = VirtualAxisRegistry::GetAxis(bodyRotationInput_) * craneRotationInputScale.x;
    float boom = VirtualAxisRegistry::GetAxis(armRotationInput_) * craneRotationInputScale.y;
    float telescope = VirtualAxisRegistry::GetAxis(armStretchInput_) * handerStretchInputScale.x;
    // If the cord axis has no name, the value already in handerStretchInput.y is used as it is,
    // without the scale or the change of sign.
    float cord = handerStretchInput.y;
    // Pushing the cord stick up hauls the cord in.
    if (!craneCordInput_.Name().empty()) cord = -(VirtualAxisRegistry::GetAxis(craneCordInput_) * handerStretchInputScale.y);

    // The dead zone sees values that are already scaled, so a larger input scale narrows it on the
    // stick: with scale 2 and offset 0.01, a stick at 0.006 gives 0.012 and passes.
    ApplyDeadZone(slewing);
    ApplyDeadZone(boom);
    craneRotationInput = {slewing, boom};
    ClampSingleInput(craneRotationInput);
    ApplyDeadZone(telescope);
    ApplyDeadZone(cord);
    handerStretchInput = {telescope, cord};
    ClampSingleInput(handerStretchInput);

    // The boxes work after the dominant axis is chosen, so blocking it does not free the weaker
    // one: (0.9, 0.5) is first cut to (0.9, 0) and then to (0, 0). A box can only zero a
    // component, so the order of the boxes does not affect the result.
    if (disc) {
        for (auto& box : disc->triggerCombos) {
            if (!box) continue;
            // The null base means no yaw correction: the spreader's sides are taken as labelled.
            box->ClampBodyRotationInput(craneRotationInput, nullptr);
            box->ClampStretchInput(handerStretchInput, nullptr);
        }
        if (CargoBoxLink* cargo = disc->CurrentCargo())
            if (CraneLimitTriggerCombos* box = cargo->CargoTriggerCombos()) {
                engine::Transform* base = body ? body->transform : nullptr;
                box->ClampBodyRotationInput(craneRotationInput, base);
                box->ClampStretchInput(handerStretchInput, base);
            }
    }

    DriveByInput(body.Get(), craneRotationInput.x, craneRotationItemSpeed.x);

    // The boom and the cord do not use DriveByInput, because their direction must pass through
    // KeepCordWithin between the sign and the joint call.
    if (hander) {
        hander->actionSpeed = std::fabs(craneRotationInput.y * craneRotationItemSpeed.y);
        int d = craneRotationInput.y > 0 ? 1 : craneRotationInput.y < 0 ? -1 : 0;
        // Lowering the boom lowers the cord's maximum, raising it with a container raises the
        // minimum: the boom waits while the cord is put back within them.
        if (d < 0) d = KeepCordWithin(d, true);
        else if (d > 0) d = KeepCordWithin(d, false);
        hander->SetActionDirection(d, static_cast<float>(d) * JointItems::JointItem::kDirectionTarget);
    }

    DriveByInput(stretchHander.Get(), handerStretchInput.x, handerStretchItemSpeed.x);

    if (discCrodItem) {
        discCrodItem->actionSpeed = std::fabs(handerStretchInput.y * handerStretchItemSpeed.y);
        int d = handerStretchInput.y > 0 ? 1 : handerStretchInput.y < 0 ? -1 : 0;
        // A positive cord value pays cord out and is checked against the maximum; a negative one
        // hauls it in and is checked against the minimum.
        if (d > 0) d = KeepCordWithin(d, true);
        else if (d < 0) d = KeepCordWithin(d, false);
        discCrodItem->SetActionDirection(d, static_cast<float>(d) * JointItems::JointItem::kDirectionTarget);
    }
}

void CraneControl::Update() {
    if (canControl) {
        if (inOpenState) {
            CaculateCordLengthLimit();
            // The container's rotation is put back to cargoTargetRotation on each frame in which
            // the cord joint is moving.
            if (discCrodItem && discCrodItem->InActionState() && isRotateCargo && loadedCargo)
                loadedCargo->SetRotation(engine::Quaternion::Euler(cargoTargetRotation));
            if (!inSequenceAtion) UpdateControl();
        }
        // This depends on canControl but not on inOpenState, so the spreader also follows during
        // the unfolding and folding sequences.
        if (disc && discArmConnectTarget && discArmConnectRoot && discCrodItem && discCrodItem->itemRoot) {
            // The connection root is moved to the arm's end before its rotation is read. The
            // spreader takes that rotation at once, while its position is smoothed.
            discArmConnectRoot->SetPosition(discArmConnectTarget->Position());
            disc->transform->SetRotation(discArmConnectRoot->Rotation());
            // SmoothDamp keeps its velocity in discNowSmoothDampSpeed between frames, so that
            // field must not be reset while the spreader follows. Infinity means no cap on the
            // speed.
            disc->transform->SetPosition(engine::Vector3::SmoothDamp(
                disc->transform->Position(), discCrodItem->itemRoot->Position(), discNowSmoothDampSpeed,
                discSmoothDampDuration, std::numeric_limits<float>::infinity(), engine::Time::deltaTime));
        } else if (!reportedSpreader_) {
            // The flag is not cleared again, which keeps this branch from logging on every frame.
            reportedSpreader_ = true;
            engine::Log::Error("Crane " + gameObject->Name() +
                                   ": the spreader, its arm target, connection root or cord is missing; it does not follow.",
                               gameObject);
        }
    }
    // This part runs without canControl as well, so the sound also stops once the crane has been
    // folded and control is gone.
    inMoveingCrane = IsCraneMoveing();
    UserVehicles* registry = UserVehicles::Existing();
    LevelRuleLink* rule = LevelRuleLink::Current();
    bool current = registry && registry->nowUserCar.Get() == gameObject;
    ToggleMoveSound(carController() && current && rule && rule->IsRunning() && inMoveingCrane);
}

bool CraneControl::IsCraneInProsess() const {
    return (openCraneSequenceAction && openCraneSequenceAction->inSequenceActionState) ||
           (closeCraneSequenceAction && closeCraneSequenceAction->inSequenceActionState);
}

bool CraneControl::IsCraneMoveing() {
    bool moving = IsCraneInProsess() || (body && body->InActionState()) || (hander && hander->InActionState()) ||
                  (stretchHander && stretchHander->InActionState()) || (discCrodItem && discCrodItem->InActionState());
    inMoveingCrane = moving;
    return moving;
}

// Update calls this every frame, so it acts only when the wanted state differs from the playing
// state.
void CraneControl::ToggleMoveSound(bool playFlag) {
    if (!moveSound) return;
    if (playFlag && !moveSound->IsPlaying()) moveSound->Play();
    else if (!playFlag && moveSound->IsPlaying()) moveSound->Stop();
}

// A held container is released before either change. If the crane is already in the wanted state,
// no sequence runs: canControl is set directly and the callback is called before this returns.
void CraneControl::ChangeControl(bool isCraneMode, const Callback& callback) {
    if (disc && disc->CurrentCargo()) disc->ForceUnLoad();
    changeControlFinishAction = callback;
    if (isCraneMode != inOpenState) {
        if (isCraneMode) OpenHanders([this] { ChangeControlFinish(); });
        else CloseHanders([this] { ChangeControlFinish(); });
        return;
    }
    canControl = isCraneMode;
    if (callback) callback();
}

void CraneControl::ChangeControlFinish() {
    if (changeControlFinishAction) {
        // A copy is run because the action may call ChangeControl, which would replace the stored
        // function while it is executing.
        Callback action = changeControlFinishAction;
        action();
    }
}

// The callback is stored before the sequence begins, so that OpenHandersFinish finds it. With no
// sequence set, the finish step runs directly, after the spreader's trigger boxes have been dealt
// with.
void CraneControl::OpenHanders(const Callback& callback) {
    DealCraneParent(true);
    openHandersFinishAction = callback;
    canControl = true;
    ResetJointItemActionSpeed();
    if (openCraneSequenceAction) openCraneSequenceAction->BeginSequenceAction([this] { OpenHandersFinish(); });
    if (disc) disc->ClearAllTriggerCombos();
    if (!openCraneSequenceAction) OpenHandersFinish();
}

void CraneControl::OpenHandersFinish() {
    inOpenState = true;
    if (disc) disc->FreshDiscShadow();
    // The member is emptied before the call, so a callback that opens the crane again can store a
    // new one without it being wiped here. inOpenState is already true when the callback runs.
    Callback callback = std::move(openHandersFinishAction);
    openHandersFinishAction = nullptr;
    if (callback) callback();
}

// Clearing inOpenState here stops stick control at once, while canControl stays set until
// CloseHandersFinish so that the spreader keeps following. The structure is back on the truck
// before the folding starts.
void CraneControl::CloseHanders(const Callback& callback) {
    DealCraneParent(false);
    inOpenState = false;
    closeHandersFinishAction = callback;
    if (disc) disc->FreshDiscShadow();
    ResetJointItemActionSpeed();
    if (closeCraneSequenceAction) closeCraneSequenceAction->BeginSequenceAction([this] { CloseHandersFinish(); });
    else CloseHandersFinish();
}

void CraneControl::CloseHandersFinish() {
    canControl = false;
    // Driving control is handed back only when a callback was given, as ChangeControl does, and
    // before that callback runs, so the callback can still override it.
    if (closeHandersFinishAction) {
        // A truck the player has left in the meantime stays parked until it is handed control.
        if (carController() && UserVehicles::InUse(gameObject)) carController()->canControl = true;
        Callback callback = closeHandersFinishAction;
        callback();
    }
}

void CraneControl::DealCraneParent(bool openFlag) {
    if (!craneRootItem) return;
    if (openFlag) {
        // The truck is brought to a stop first, since the crane is about to be detached and would
        // not travel with it.
        if (engine::CarPhysicsController* car = carController()) {
            car->canControl = false;
            car->speed = 0;
            if (engine::Rigidbody* carBody = car->Body()) carBody->SetVelocity({});
        }
        // The seat on the truck is recorded once. On a repeated open the structure may already be
        // detached, and its local pose would then no longer be relative to the truck.
        if (!targetParent) {
            targetParent = craneRootItem->Parent();
            craneItemLocalPosition = craneRootItem->LocalPosition();
            craneItemLocalRotaiton = craneRootItem->LocalEulerAngles();
        }
        craneRigid = craneRootItem->gameObject->AddComponent<engine::Rigidbody>();
        craneRigid->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
        craneRootItem->SetParent(nullptr, true);
        craneRootItem->gameObject->SetTag(SRTags::craneRootItem);
        return;
    }
    // The crane's own rigid body is removed at once, before the structure goes back under the
    // truck.
    if (craneRigid) engine::DestroyImmediate(craneRigid.Get());
    craneRigid = nullptr;
    craneRootItem->SetParent(targetParent.Get(), true);
    // Local values count relative to the parent, so they are written after SetParent; this puts
    // the structure back on its recorded seat wherever the truck stands.
    craneRootItem->SetLocalPosition(craneItemLocalPosition);
    craneRootItem->SetLocalRotation(engine::Quaternion::Euler(craneItemLocalRotaiton));
}
