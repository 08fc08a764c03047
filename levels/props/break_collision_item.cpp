/*
 * Gives the item a rigidbody while something with a body is near, and uses one countdown to decide
 * when to remove it again. Trigger entries stop the countdown, while the last exit or a hit
 * restarts it; Update acts when it runs out.
 */
#include "levels/props/break_collision_item.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/physics/collision.h"

ENGINE_REGISTER(BreakCollisionItem)
void BreakCollisionItem::Reflect(engine::TypeBuilder<BreakCollisionItem>& t) {
    t.Field("com", &BreakCollisionItem::com)
        .Field("checkTime", &BreakCollisionItem::checkTime)
        .Field("checkTimeLeft", &BreakCollisionItem::checkTimeLeft)
        .Field("isHit", &BreakCollisionItem::isHit)
        .Field("mass", &BreakCollisionItem::mass);
}

bool BreakCollisionItem::Condition(engine::Collider* other) {
    if (!other || other->isTrigger) return false;
    // The collider may sit on a child part, so the parents are searched for the body as well.
    for (engine::Transform* at = other->transform; at; at = at->Parent())
        if (at->gameObject->GetComponent<engine::Rigidbody>()) return true;
    return false;
}

void BreakCollisionItem::OnTriggerEnter(engine::Collider* other) {
    if (!Condition(other)) return;
    for (auto& listed : triggerInList)
        if (listed.Get() == other) return;
    triggerInList.emplace_back(other);
    // A negative value means idle, so a newcomer cancels a pending removal until the last collider
    // leaves.
    checkTimeLeft = -1;
    if (triggerInList.size() == 1) SetRigidbodyState();
}

void BreakCollisionItem::OnTriggerExit(engine::Collider* other) {
    auto it = std::find_if(triggerInList.begin(), triggerInList.end(),
                           [other](const auto& c) { return c.Get() == other; });
    if (it == triggerInList.end()) return;
    triggerInList.erase(it);
    if (triggerInList.empty()) checkTimeLeft = checkTime;
}

void BreakCollisionItem::OnCollisionEnter(const engine::Collision& collision) {
    // Contact with something that has no rigidbody, such as plain static ground, does not count as
    // a hit.
    if (!collision.rigidbody) return;
    isHit = true;
    checkTimeLeft = checkTime;
    if (!currentRigidbody) SetRigidbodyState();
}

void BreakCollisionItem::SetRigidbodyState() {
    // A body the item already had is not recorded, so SetNormalState will not remove it.
    if (currentRigidbody || GetComponent<engine::Rigidbody>()) return;
    auto* body = gameObject->AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
    currentRigidbody = body;
}

void BreakCollisionItem::SetNormalState() {
    if (currentRigidbody) engine::DestroyImmediate(currentRigidbody.Get());
    currentRigidbody = nullptr;
}

void BreakCollisionItem::Update() {
    // Zero or below is idle, so the outcome is applied once, in the frame where the time crosses
    // zero.
    if (checkTimeLeft <= 0) return;
    checkTimeLeft -= engine::Time::deltaTime;
    if (checkTimeLeft > 0) return;
    if (isHit)
        engine::Destroy(gameObject);
    else
        SetNormalState();
}
