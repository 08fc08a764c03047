/*
 * Tracks a liftable box through its free and lifted states. Awake enters it in the shared cargo
 * list and hides the teaching object, which the StartAnim message shows and SetNotAlone hides
 * again. Reset returns the box to the free state: it leaves its parent, clears its limit box and
 * loses its physics body after a delay.
 */
#include "levels/cargo/cargo_box.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/notification_center.h"
#include "vehicles/user_vehicles.h"

ENGINE_REGISTER(CargoBox)
void CargoBox::Reflect(engine::TypeBuilder<CargoBox>& t) {
    t.Field("isAlone", &CargoBox::isAlone)
        .Field("positionOffset", &CargoBox::positionOffset)
        .Field("cargoSize", &CargoBox::cargoSize)
        .Field("triggerCombos", &CargoBox::triggerCombos)
        .Field("name", &CargoBox::name)
        .Field("teachAnimObj", &CargoBox::teachAnimObj)
        .Method("StartAnim", [](CargoBox& c, const engine::Variant&) { c.StartAnim(); })
        .Method("SetNotAlone", &CargoBox::SetNotAlone)
        .Method("Reset", &CargoBox::Reset)
        .Method("DestroyRigi", &CargoBox::DestroyRigi);
}

void CargoBox::Awake() {
    NotificationCenter::DefaultCenter()->AddObserver(this, "StartAnim");
    if (teachAnimObj) teachAnimObj->SetActive(false);
    UserVehicles::GetSington()->cargoBoxs.emplace_back(this);
}

void CargoBox::StartAnim() {
    if (teachAnimObj) teachAnimObj->SetActive(true);
}

void CargoBox::SetNotAlone() {
    isAlone = false;
    if (teachAnimObj) teachAnimObj->SetActive(false);
}

void CargoBox::Reset() {
    transform->SetParent(nullptr, true);
    // The box is detached at once but keeps its rigidbody for two more seconds, until DestroyRigi
    // runs.
    Invoke("DestroyRigi", 2);
    isAlone = true;
    if (triggerCombos) {
        triggerCombos->ClearTriggerColliderList();
    } else if (!reportedNoLimitBox_) {
        // Nothing clears this flag, so a box without a limit box logs the error once, however
        // often it is reset.
        reportedNoLimitBox_ = true;
        engine::Log::Error("CargoBox " + gameObject->Name() + " has no limit box (triggerCombos); nothing to clear.", gameObject);
    }
}

void CargoBox::DestroyRigi() {
    // The body is looked up when the delay ends, so a box that has none by then is left as it is.
    if (auto* body = GetComponent<engine::Rigidbody>()) engine::Destroy(body);
}
