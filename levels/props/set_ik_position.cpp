/*
 * Feeds an animator's inverse-kinematics goal from a target transform. The component is registered
 * as a handler while enabled, and the callback does the work.
 */
#include "levels/props/set_ik_position.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"

ENGINE_REGISTER(SetIKPosition)
void SetIKPosition::Reflect(engine::TypeBuilder<SetIKPosition>& t) {
    t.Field("target", &SetIKPosition::target)
        .Field("animator", &SetIKPosition::animator)
        .Field("type", &SetIKPosition::type)
        .Field("offset", &SetIKPosition::offset)
        .Field("weight", &SetIKPosition::weight)
        .Field("pos", &SetIKPosition::pos);
}

void SetIKPosition::OnEnable() {
    // Starting from 0 makes the limb ease in again after each enabling instead of jumping to the
    // target.
    weight = 0;
    if (!animator) animator = GetComponent<engine::Animator>();
    if (animator) animator->AddIKHandler(this, this);
}

void SetIKPosition::OnDisable() {
    if (animator) animator->RemoveIKHandler(this);
}

void SetIKPosition::OnAnimatorIK(int) {
    if (!target || !animator) return;
    pos = target->TransformPoint(offset);
    // A step of 0.02 s adds 0.04. Without a target the early return keeps the weight from growing,
    // so the easing waits for one.
    weight = engine::Mathf::MoveTowards(weight, 1, 2 * engine::Time::deltaTime);
    animator->SetIKPositionWeight(type, weight);
    animator->SetIKPosition(type, pos);
    animator->SetIKRotation(type, target->Rotation());
}
