/*
 * Takes containers onto the crane's spreader, releases them, and keeps sensors and shadows in step
 * with what is carried. The load and unload handlers are reached by reflected name, and both
 * change currentCargo, from which everything else is derived. After each change AfterCargoChange
 * refreshes the shadows and chooses which bay listens. Update turns the carried container toward
 * the slot below and shows the bays only while the crane is working.
 */
#include "vehicles/machines/disc_control.h"

#include <limits>

#include "engine/audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/machines/crane_control.h"

ENGINE_REGISTER(DiscControl)
void DiscControl::Reflect(engine::TypeBuilder<DiscControl>& t) {
    t.Field("crane", &DiscControl::crane)
        .Field("cargoRotationAdjustRoot", &DiscControl::cargoRotationAdjustRoot)
        .Field("cargoConnectRoot", &DiscControl::cargoConnectRoot)
        .Field("triggerCombos", &DiscControl::triggerCombos)
        .Field("parkCenterTrigger", &DiscControl::parkCenterTrigger)
        .Field("adjustRotationDuration", &DiscControl::adjustRotationDuration)
        .Field("adjustRotaitonMaxSpeed", &DiscControl::adjustRotaitonMaxSpeed)
        .Field("discShadowRoot", &DiscControl::discShadowRoot)
        .Field("discShadow", &DiscControl::discShadow)
        .Field("discShadowCargo", &DiscControl::discShadowCargo)
        .Field("BoxShadow", &DiscControl::BoxShadow)
        .Field("discShadowCargolengthRate", &DiscControl::discShadowCargolengthRate)
        .Field("parkArea_Load", &DiscControl::parkArea_Load)
        .Field("parkArea_UnLoad", &DiscControl::parkArea_UnLoad)
        .Method("ParkOK_Load", &DiscControl::ParkOK_Load)
        .Method("ParkOK_UnLoad", &DiscControl::ParkOK_UnLoad)
        .Method("ForceUnLoad", &DiscControl::ForceUnLoad)
        .Method("FreshDiscShadow", &DiscControl::FreshDiscShadow);
}

namespace {
constexpr const char* kConnectSound = "BodyConnect";
}

CargoBoxLink* DiscControl::CurrentCargo() const { return AsLink<CargoBoxLink>(currentCargo.Get()); }

// The binding starts with nothing carried. The shadows are refreshed after the crane is set
// because their visibility depends on its open state.
void DiscControl::BindCrane(CraneControl* owner) {
    crane = owner;
    currentCargo = nullptr;
    FreshDiscShadow();
}

void DiscControl::Awake() { SetSensor(); }

void DiscControl::SetDoReset(engine::Behaviour* area) {
    if (auto* link = AsLink<ParkAreaLink>(area)) link->SetDoReset();
}

void DiscControl::ClearCenterHitCount(engine::Behaviour* area) {
    if (auto* link = AsLink<ParkAreaLink>(area)) link->ClearCenterHitCount();
}

void DiscControl::ParkOK_Load(engine::GameObject* target) {
    engine::AudioManager::PlaySound(kConnectSound, 1);
    CargoBoxLink* cargo = FindLinkInParents<CargoBoxLink>(target);
    if (!cargo) return;
    // The container came out of a slot: that slot is free again.
    if (auto* slot = FindLinkInParents<ContainerAreaLink>(target)) {
        SetDoReset(parkArea_UnLoad.Get());
        slot->Reset();
    }
    // The link is an interface, so a cast across to the component side is needed to keep it in a
    // component reference. DoAttact reads this field and must come after it.
    currentCargo = dynamic_cast<engine::Component*>(cargo);
    if (CraneLimitTriggerCombos* box = cargo->CargoTriggerCombos()) box->ClearTriggerColliderList();
    DoAttact();
    SetDoReset(parkArea_Load.Get());
    AfterCargoChange();
}

void DiscControl::ParkOK_UnLoad(engine::GameObject* target) {
    engine::AudioManager::PlaySound(kConnectSound, 1);
    ContainerAreaLink* slot = FindLinkInParents<ContainerAreaLink>(target);
    CargoBoxLink* cargo = CurrentCargo();
    // The drop needs a slot that is still empty and a container to put in it; otherwise the load
    // stays on the spreader.
    if (!slot || !slot->IsEmptySlot() || !cargo) return;
    // Letting go comes before the hand-over: it reparents the container, which would undo the
    // anchoring below, and it still needs currentCargo to be set.
    DoUnAttact();
    slot->SetFull(cargo, this);
    if (engine::Transform* anchor = slot->ContainerAnchor()) {
        engine::Transform* cargoTransform = cargo->CargoObject()->transform;
        cargoTransform->SetParent(anchor, true);
        // Clearing the local pose snaps the container exactly onto the anchor, whatever small
        // offset or angle it had when released. A slot without an anchor leaves it where it was
        // let go.
        cargoTransform->SetLocalPosition({});
        cargoTransform->SetLocalRotation(engine::Quaternion::Identity());
    }
    currentCargo = nullptr;
    SetDoReset(parkArea_UnLoad.Get());
    ClearCenterHitCount(parkArea_Load.Get());
    ClearCenterHitCount(parkArea_UnLoad.Get());
    AfterCargoChange();
}

void DiscControl::ForceUnLoad() {
    engine::AudioManager::PlaySound(kConnectSound, 1);
    CargoBoxLink* cargo = CurrentCargo();
    if (!cargo) return;
    DoUnAttact();
    engine::GameObject* object = cargo->CargoObject();
    auto* body = object->GetComponent<engine::Rigidbody>();
    // With no slot to hold it, the container is handed to physics. A body is added only if it has
    // none, and it is made non-kinematic so that it can fall.
    if (!body) body = object->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(false);
    // The reference is dropped before AfterCargoChange, which reads it to choose the shadows and
    // the active bay.
    currentCargo = nullptr;
    SetDoReset(parkArea_UnLoad.Get());
    ClearCenterHitCount(parkArea_Load.Get());
    AfterCargoChange();
}

void DiscControl::AfterCargoChange() {
    FreshDiscShadow();
    SetSensor();
}

void DiscControl::DoAttact() {
    CargoBoxLink* cargo = CurrentCargo();
    if (!cargo) return;
    cargo->SetNotAlone();
    engine::Transform* cargoTransform = cargo->CargoObject()->transform;
    // The adjusting root first takes over the container's rotation, so the turning in Update
    // starts from how the container stood rather than from the previous load's heading.
    if (cargoRotationAdjustRoot) cargoRotationAdjustRoot->SetEulerAngles(cargoTransform->EulerAngles());
    if (!cargoConnectRoot) return;
    cargoTransform->SetParent(cargoConnectRoot.Get(), true);
    // Reparenting keeps the world pose; then only the position is replaced by the container's own
    // offset.
    cargoTransform->SetLocalPosition(cargo->CargoPositionOffset());
}

void DiscControl::DoUnAttact() {
    CargoBoxLink* cargo = CurrentCargo();
    if (!cargo) return;
    cargo->Reset();
    engine::Transform* root = transform->Root();
    // The container goes outside the spreader's hierarchy with its world pose kept, so it no
    // longer follows the crane.
    cargo->CargoObject()->transform->SetParent(root->Parent(), true);
}

// Picks one of three shadows: the bare spreader, a box, or a container scaled by length. With the
// default rate 0.5, a length of 12 gives an orthographic size of 6. Update doesn't call this, so
// whoever changes the crane's open state must refresh the shadows.
void DiscControl::FreshDiscShadow() {
    if (!crane || !crane->inOpenState) {
        SetShadowObjectActive(discShadowRoot.Get(), false);
        return;
    }
    SetShadowObjectActive(discShadowRoot.Get(), true);
    CargoBoxLink* cargo = CurrentCargo();
    if (!cargo) {
        SetShadowObjectActive(discShadow.Get(), true);
        SetShadowObjectActive(BoxShadow.Get(), false);
        SetShadowObjectActive(discShadowCargo.Get(), false);
        return;
    }
    SetShadowObjectActive(discShadow.Get(), false);
    if (cargo->CargoKind() == "Box") {
        SetShadowObjectActive(discShadowCargo.Get(), false);
        SetShadowObjectActive(BoxShadow.Get(), true);
        return;
    }
    SetShadowObjectActive(discShadowCargo.Get(), true);
    SetShadowObjectActive(BoxShadow.Get(), false);
    if (discShadowCargo) discShadowCargo->orthographicSize = cargo->length() * discShadowCargolengthRate;
}

void DiscControl::ClearAllTriggerCombos() {
    for (auto& box : triggerCombos)
        if (box) box->ClearTriggerColliderList();
}

// Exactly one bay listens at a time: unload while carrying, load while empty. This switches the
// components, while SetSensorState switches their objects, so a bay needs both to work.
void DiscControl::SetSensor() {
    bool carrying = CurrentCargo() != nullptr;
    if (parkArea_UnLoad) parkArea_UnLoad->SetEnabled(carrying);
    if (parkArea_Load) parkArea_Load->SetEnabled(!carrying);
}

void DiscControl::SetSensorState() {
    // The bays stay off while the crane runs a sequence, so its automatic motion can't pick up or
    // drop a container.
    bool working = crane && crane->canControl && crane->inOpenState && !crane->inSequenceAtion;
    SetShadowObjectActive(parkArea_Load.Get(), working);
    SetShadowObjectActive(parkArea_UnLoad.Get(), working);
}

void DiscControl::SetShadowObjectActive(engine::GameObject* object, bool flag) {
    if (object && object->ActiveSelf() != flag) object->SetActive(flag);
}

void DiscControl::Update() {
    if (cargoRotationAdjustRoot) nowEuler = cargoRotationAdjustRoot->EulerAngles();
    auto* center = AsLink<ParkCenterLink>(parkCenterTrigger.Get());
    engine::Transform* slot = center ? center->CenterTarget() : nullptr;
    if (CurrentCargo() && slot && cargoRotationAdjustRoot) {
        targetEuler = slot->EulerAngles().y;
        // Shifts the target by a full turn so that the container takes the shorter way. From 350
        // to 10 the difference is -340, so the target becomes 370 and the turn is 20 forward; from
        // 10 to 350 it becomes -10.
        if (targetEuler - nowEuler.y > 180) targetEuler -= 360;
        if (targetEuler - nowEuler.y < -180) targetEuler += 360;
        // adjustRotaitonVelocity carries the smoothing speed from one frame to the next, so it
        // must not be reset while a turn is under way. Only yaw changes; pitch and roll are
        // written back as read.
        float yaw = engine::Mathf::SmoothDamp(nowEuler.y, targetEuler, adjustRotaitonVelocity, adjustRotationDuration,
                                              adjustRotaitonMaxSpeed, engine::Time::deltaTime);
        cargoRotationAdjustRoot->SetEulerAngles({nowEuler.x, yaw, nowEuler.z});
    }
    SetSensorState();
}
