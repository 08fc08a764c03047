/*
 * Copies the wheel collider's world pose to this object on each Update.
 */
#include "vehicles/wheel_follow.h"

#include "engine/core/reflection.h"
#include "engine/core/transform.h"

ENGINE_REGISTER(WheelFollow)
void WheelFollow::Reflect(engine::TypeBuilder<WheelFollow>& t) {
    t.Field("wheel", &WheelFollow::wheel).Field("pos", &WheelFollow::pos).Field("rot", &WheelFollow::rot);
}

void WheelFollow::Update() {
    // Without a wheel the object keeps its last pose.
    if (!wheel) return;
    wheel->GetWorldPose(pos, rot);
    transform->SetPositionAndRotation(pos, rot);
}
