/*
 * Copies position and forward direction in LateUpdate; the target's roll is not carried over.
 */
#include "vehicles/cameras/fix_to_target.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(FixToTarget)
void FixToTarget::Reflect(engine::TypeBuilder<FixToTarget>& t) { t.Field("target", &FixToTarget::target); }

void FixToTarget::LateUpdate() {
    if (!target) return;
    transform->SetPosition(target->Position());
    transform->SetForward(target->Forward());
}
