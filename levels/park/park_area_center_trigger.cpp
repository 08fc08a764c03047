/*
 * Records which adjustment volume and which bay centre this object is in, from trigger callbacks.
 * The two are tracked separately: `target` by exact object name, `centerTrigger` by name and a
 * ParkTriger component. The first `target` is kept until it is cleared, while a newly entered
 * centre replaces the earlier one.
 */
#include "levels/park/park_area_center_trigger.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"

ENGINE_REGISTER(ParkAreaCenterTrigger)
void ParkAreaCenterTrigger::Reflect(engine::TypeBuilder<ParkAreaCenterTrigger>& t) {
    t.Field("target", &ParkAreaCenterTrigger::target)
        .Field("centerTrigger", &ParkAreaCenterTrigger::centerTrigger)
        .Field("targetName", &ParkAreaCenterTrigger::targetName);
}

namespace {

// Case matters and the word may stand anywhere: "bay_center_2" matches, "Center" does not.
bool IsCentre(engine::Collider* other) { return other->gameObject->Name().find("center") != std::string::npos; }

}  // namespace

void ParkAreaCenterTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->isTrigger) return;
    if (other->gameObject->Name() == targetName && !target) target = other->transform;
    if (IsCentre(other))
        if (auto* centre = other->gameObject->GetComponent<ParkTriger>()) centerTrigger = centre;
}

void ParkAreaCenterTrigger::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->isTrigger) return;
    if (other->gameObject->Name() == targetName && target) target = nullptr;
    if (IsCentre(other) && other->gameObject->GetComponent<ParkTriger>()) centerTrigger = nullptr;
}
