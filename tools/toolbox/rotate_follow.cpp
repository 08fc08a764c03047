/*
 * Copies the target's x angle to this object's local x angle every frame, holding local y and z at
 * zero.
 */
#include "tools/toolbox/rotate_follow.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(RotateFollow)
void RotateFollow::Reflect(engine::TypeBuilder<RotateFollow>& t) { t.Field("target", &RotateFollow::target); }

void RotateFollow::Update() {
    if (target) transform->SetLocalEulerAngles({target->EulerAngles().x, 0, 0});
}
