/*
 * Keeps the list of colliders touching one slab up to date from enter and exit events. Both events
 * pass TriggerCondition before DealCollider edits the list, and hitCount applies the entry test
 * again to whatever is stored.
 */
#include "vehicles/machines/crane_limit_trigger.h"

#include "engine/core/reflection.h"
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

ENGINE_REGISTER(CraneLimitTrigger)
void CraneLimitTrigger::Reflect(engine::TypeBuilder<CraneLimitTrigger>& t) {
    t.Field("colliderList", &CraneLimitTrigger::colliderList);
}

bool CraneLimitTrigger::TriggerCondition(engine::Collider* other, bool enterFlag) const {
    if (!other) return false;
    // Exits skip this test and the root test, so a collider disabled or re-parented since it
    // entered can still be removed.
    if (enterFlag && !other->IsActiveAndEnabled()) return false;
    if (other->isTrigger && other->gameObject->Name().find("Water") == std::string::npos) return false;
    if (enterFlag && other->transform->Root() == transform->Root()) return false;
    return true;
}

void CraneLimitTrigger::DealCollider(engine::Collider* other, bool addFlag) {
    // References that have gone null are dropped first; a collider already listed is not added
    // twice.
    std::erase_if(colliderList, [](const engine::Ref<engine::Collider>& entry) { return !entry; });
    auto found = std::find_if(colliderList.begin(), colliderList.end(),
                              [other](const engine::Ref<engine::Collider>& entry) { return entry.Get() == other; });
    if (addFlag && found == colliderList.end()) colliderList.emplace_back(other);
    if (!addFlag && found != colliderList.end()) colliderList.erase(found);
}

int CraneLimitTrigger::hitCount() {
    // Going backwards keeps the remaining indexes valid after an erase, and an empty list ends the
    // loop at once.
    for (size_t i = colliderList.size(); i-- > 0;)
        if (!TriggerCondition(colliderList[i].Get(), true)) colliderList.erase(colliderList.begin() + static_cast<long>(i));
    return static_cast<int>(colliderList.size());
}

void CraneLimitTrigger::OnTriggerEnter(engine::Collider* other) {
    if (TriggerCondition(other, true)) DealCollider(other, true);
}

void CraneLimitTrigger::OnTriggerExit(engine::Collider* other) {
    if (TriggerCondition(other, false)) DealCollider(other, false);
}
