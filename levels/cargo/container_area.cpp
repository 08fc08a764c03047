/*
 * Holds one target slot's state from empty to filled. Awake can swap the placed container for a
 * new instance and settles isCraneMode, which gates the later part of SetFull and the whole of
 * Reset. In that mode SetFull stores the spreader and raises waitForDisableCollider, and Update
 * switches the colliders off once that spreader reports a cargo.
 */
#include "levels/cargo/container_area.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"
#include "framework/core/notification_center.h"
#include "levels/car_park_game_rule.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(ContainerArea)
void ContainerArea::Reflect(engine::TypeBuilder<ContainerArea>& t) {
    t.Field("container", &ContainerArea::container)
        .Field("goodsTemplate", &ContainerArea::goodsTemplate)
        .Field("autoAdd", &ContainerArea::autoAdd)
        .Field("isEmpty", &ContainerArea::isEmpty)
        .Field("view", &ContainerArea::view)
        .Field("sendMassage", &ContainerArea::sendMassage)
        .Field("usePreAdjust", &ContainerArea::usePreAdjust)
        .Field("adjustTrigger", &ContainerArea::adjustTrigger)
        .Field("waitForDisableCollider", &ContainerArea::waitForDisableCollider)
        .Method("Reset", &ContainerArea::Reset)
        .Method("DoPreAdjust", &ContainerArea::DoPreAdjust);
}

namespace {

// A null object is accepted, so the result of ChildNamed can be passed straight in.
void SetColliderEnabled(engine::GameObject* object, bool flag) {
    if (!object) return;
    if (auto* collider = object->GetComponent<engine::Collider>()) collider->SetEnabled(flag);
}

// Looks at direct children only and returns the first exact match, or null.
engine::GameObject* ChildNamed(engine::Transform* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->GetChild(i)->gameObject->Name() == name) return parent->GetChild(i)->gameObject;
    return nullptr;
}

}  // namespace

void ContainerArea::Awake() {
    if (autoAdd && container && goodsTemplate) {
        // The placed container only supplies the pose here: it is hidden, not destroyed, and its
        // position and rotation go to the copy. The reference is replaced last because the pose is
        // read through it; from then on ContainerAnchor returns the copy.
        container->SetActive(false);
        engine::GameObject* goods = engine::Instantiate(goodsTemplate.Get());
        goods->transform->SetPositionAndRotation(container->transform->Position(), container->transform->Rotation());
        container = goods;
    }
    if (usePreAdjust) Invoke("DoPreAdjust", 2);
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    // Decided once, on waking. If no rule or mode data exists at that moment, the slot behaves as
    // outside crane mode.
    isCraneMode = rule && rule->modeData && rule->modeData->Key == kCraneModeKey;
}

void ContainerArea::DoPreAdjust() {
    UserVehicles* registry = UserVehicles::Existing();
    engine::GameObject* car = registry ? registry->nowUserCar.Get() : nullptr;
    auto* disc = car ? car->GetComponentInChildren<DiscControl>() : nullptr;
    // Any missing link in the chain from registry to car, disc and centre trigger ends the
    // adjustment without effect.
    if (auto* center = disc ? AsLink<ParkCenterLink>(disc->parkCenterTrigger.Get()) : nullptr)
        center->SetCenterTarget(adjustTrigger.Get());
}

void ContainerArea::SetFull(CargoBoxLink* target, DiscControl* pivot) {
    // A link that is not a CargoBox becomes null; the slot is then still marked full, but with no
    // current cargo.
    SetFull(dynamic_cast<CargoBox*>(target), pivot);
}

void ContainerArea::SetFull(CargoBox* target, DiscControl* pivot) {
    currentCargoBox = target;
    // The slot is marked full before any message goes out, so receivers already see it as taken.
    // The ContainOK message is what CraneMode counts when it sits above the slot.
    isEmpty = false;
    if (view) view->SetActive(false);
    if (sendMassage) gameObject->SendMessageUpwards("ContainOK", {}, engine::SendMessageOptions::DontRequireReceiver);
    if (!isCraneMode) return;
    waitForDisableCollider = true;
    NotificationCenter::DefaultCenter()->PostNotification(this, "FreshAreaContainArea");
    // The placed box's own collider goes off at once, while the slot's colliders wait for Update.
    if (target) SetColliderEnabled(ChildNamed(target->transform, "CargoBoxParCube"), false);
    discPivot = pivot;
}

void ContainerArea::Reset() {
    // Outside crane mode a filled slot stays filled.
    if (!isCraneMode) return;
    currentCargoBox = nullptr;
    isEmpty = true;
    if (view) view->SetActive(true);
}

void ContainerArea::ToggleTriggerFlag(bool flag) {
    if (currentCargoBox) SetColliderEnabled(ChildNamed(currentCargoBox->transform, "CargoBoxParCube"), flag);
    SetColliderEnabled(gameObject, flag);
    SetColliderEnabled(ChildNamed(transform, "AdjustArea"), flag);
    SetColliderEnabled(ChildNamed(transform, "ContainerArea"), flag);
}

void ContainerArea::Update() {
    if (waitForDisableCollider && discPivot && discPivot->CurrentCargo()) {
        // Lowering the flag first makes the switch-off happen once per fill rather than on every
        // frame the spreader carries something.
        waitForDisableCollider = false;
        ToggleTriggerFlag(false);
    }
}
