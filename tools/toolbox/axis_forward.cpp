/*
 * Turns the object towards its target, then adds a fixed roll; without a target the rotation is
 * left alone.
 */
#include "tools/toolbox/axis_forward.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(AxisForward)
void AxisForward::Reflect(engine::TypeBuilder<AxisForward>& t) {
    t.Field("targetTransform", &AxisForward::targetTransform)
        .Field("rotationAdjust", &AxisForward::rotationAdjust)
        .Method("LookForwardWithAxis", &AxisForward::LookForwardWithAxis);
}

void AxisForward::LookForwardWithAxis() {
    if (!targetTransform) return;
    // The topmost object's up keeps the roll steady while the hierarchy tilts.
    transform->LookAt(targetTransform.Get(), transform->Root()->Up());
    // Must follow LookAt, which sets the whole rotation anew; the roll therefore does not build up
    // from frame to frame.
    transform->Rotate(engine::Vector3{0, 0, 1}, rotationAdjust, engine::Space::Self);
}
