/*
 * Filters trigger callbacks by object name and keeps the count and the marker that ParkArea polls.
 */
#include "levels/park/park_triger.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"

ENGINE_REGISTER(ParkTriger)
void ParkTriger::Reflect(engine::TypeBuilder<ParkTriger>& t) {
    t.Field("hitCount", &ParkTriger::hitCount).Field("target", &ParkTriger::target).Field("ParkObjName", &ParkTriger::ParkObjName);
}

void ParkTriger::OnTriggerEnter(engine::Collider* other) {
    if (!other || other->gameObject->Name() != ParkObjName) return;
    ++hitCount;
    // Set together with the count, since ParkArea reads the marker whenever the count is positive
    // and treats a positive count without a target as empty.
    target = other->transform;
}

void ParkTriger::OnTriggerExit(engine::Collider* other) {
    if (!other || other->gameObject->Name() != ParkObjName) return;
    hitCount = 0;
    target = nullptr;
}

void ParkTriger::OnDisable() {
    hitCount = 0;
    target = nullptr;
}
