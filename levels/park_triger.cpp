/*
 * Counts the named markers that enter a parking cell's volume, for ParkArea to poll.
 */
#include "levels/park_triger.h"

#include "engine/core/reflection.h"
#include "engine/physics/collider.h"

ENGINE_REGISTER(ParkTriger)
void ParkTriger::Reflect(engine::TypeBuilder<ParkTriger>& t) {
    t.Field("ParkObjName", &ParkTriger::ParkObjName).Field("hitCount", &ParkTriger::hitCount).Field("target", &ParkTriger::target);
}

void ParkTriger::OnTriggerEnter(engine::Collider* other) {
    if (!other || other->gameObject->Name() != ParkObjName) return;
    ++hitCount;
    target = other->gameObject;
}

void ParkTriger::OnTriggerExit(engine::Collider* other) {
    if (!other || other->gameObject->Name() != ParkObjName) return;
    // `target` still points to the last marker, so readers must check the count first, as
    // ParkArea::Update does.
    hitCount = 0;
}
