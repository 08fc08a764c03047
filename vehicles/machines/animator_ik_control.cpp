/*
 * Copies lists of limb goals and elbow or knee hints onto a FigureIK on each LateUpdate. The
 * weight setters only change the stored entries, so a new weight reaches the figure with the next
 * pass. OnAnimatorIK writes the goals and hints, and ApplyGoals must follow it to use the values
 * of the same frame.
 */
#include "vehicles/machines/animator_ik_control.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/render/mesh_renderer.h"

void IKConfigure::Reflect(engine::RecordBuilder<IKConfigure>& r) {
    r.Field("ikActive", &IKConfigure::ikActive)
        .Field("targetIk", &IKConfigure::targetIk)
        .Field("targetTransform", &IKConfigure::targetTransform)
        .Field("weight", &IKConfigure::weight);
}

void IKHintConfigure::Reflect(engine::RecordBuilder<IKHintConfigure>& r) {
    r.Field("ikActive", &IKHintConfigure::ikActive)
        .Field("targetIkHint", &IKHintConfigure::targetIkHint)
        .Field("targetTransform", &IKHintConfigure::targetTransform)
        .Field("weight", &IKHintConfigure::weight);
}

ENGINE_REGISTER(AnimatorIKControl)
void AnimatorIKControl::Reflect(engine::TypeBuilder<AnimatorIKControl>& t) {
    t.Field("animator", &AnimatorIKControl::animator)
        .Field("iKConfigures", &AnimatorIKControl::iKConfigures)
        .Field("iKHintConfigures", &AnimatorIKControl::iKHintConfigures)
        .Method("EnableRender", &AnimatorIKControl::EnableRender)
        .Method("DisableRender", &AnimatorIKControl::DisableRender)
        .Method("SetIkControlWeight", &AnimatorIKControl::SetIkControlWeight)
        .Method("SetIkHintControlWeight", &AnimatorIKControl::SetIkHintControlWeight);
}

void AnimatorIKControl::Awake() { ToggleTargetTransformRender(false); }

void AnimatorIKControl::ToggleTargetTransformRender(bool flag) {
    // Covers the goal markers only, not the hint targets, and only a renderer on the target object
    // itself, not on its children.
    for (auto& goal : iKConfigures)
        if (goal.targetTransform)
            if (auto* renderer = goal.targetTransform->gameObject->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(flag);
}

void AnimatorIKControl::SetIkControlWeight(float targetHeigh) {
    // Inactive entries are changed too and use the new weight once they are switched on.
    for (auto& goal : iKConfigures) goal.weight = targetHeigh;
}

void AnimatorIKControl::SetTargetIkControlWeight(AvatarIKGoal targetIk, float targetHeigh) {
    for (auto& goal : iKConfigures)
        if (goal.targetIk == targetIk) goal.weight = targetHeigh;
}

void AnimatorIKControl::SetIkHintControlWeight(float targetHeigh) {
    for (auto& hint : iKHintConfigures) hint.weight = targetHeigh;
}

void AnimatorIKControl::SetTargetIkHintControlWeight(AvatarIKHint targetIkHint, float targetHeigh) {
    for (auto& hint : iKHintConfigures)
        if (hint.targetIkHint == targetIkHint) hint.weight = targetHeigh;
}

void AnimatorIKControl::OnAnimatorIK(int) {
    if (!animator) return;
    for (auto& goal : iKConfigures) {
        bool on = goal.ikActive && goal.targetTransform;
        // An entry that is off still writes weight 0, or the limb would stay pinned by the weight
        // of an earlier pass. If two entries name the same limb, the later one wins: 0.8 from the
        // first is overwritten by 0 from an inactive second.
        float weight = on ? goal.weight : 0;
        animator->SetIKPositionWeight(goal.targetIk, weight);
        animator->SetIKRotationWeight(goal.targetIk, weight);
        // Skipping here also protects the lines below, which dereference a target that may be
        // empty.
        if (!on) continue;
        animator->SetIKPosition(goal.targetIk, goal.targetTransform->Position());
        animator->SetIKRotation(goal.targetIk, goal.targetTransform->Rotation());
    }
    for (auto& hint : iKHintConfigures) {
        bool on = hint.ikActive && hint.targetTransform;
        if (on) animator->SetIKHintPosition(hint.targetIkHint, hint.targetTransform->Position());
        animator->SetIKHintPositionWeight(hint.targetIkHint, on ? hint.weight : 0);
    }
}

void AnimatorIKControl::LateUpdate() {
    if (!animator) return;
    OnAnimatorIK(0);
    animator->ApplyGoals();
}
