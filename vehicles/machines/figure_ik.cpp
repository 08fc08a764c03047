/*
 * Blends up to four limb ends from their recorded rest pose toward weighted world-space goals,
 * skipping limbs that aren't assigned.
 */
#include "vehicles/machines/figure_ik.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(FigureIK)
void FigureIK::Reflect(engine::TypeBuilder<FigureIK>& t) {
    t.Field("leftFoot", &FigureIK::leftFoot)
        .Field("rightFoot", &FigureIK::rightFoot)
        .Field("leftHand", &FigureIK::leftHand)
        .Field("rightHand", &FigureIK::rightHand);
}

// The order must match AvatarIKGoal, since the same index selects the goal and the rest pose.
engine::Transform* FigureIK::Limb(size_t goal) const {
    switch (goal) {
        case 0: return leftFoot.Get();
        case 1: return rightFoot.Get();
        case 2: return leftHand.Get();
        default: return rightHand.Get();
    }
}

void FigureIK::Awake() {
    for (size_t i = 0; i < 4; ++i)
        if (engine::Transform* limb = Limb(i)) {
            restPositions_[i] = limb->LocalPosition();
            restRotations_[i] = limb->LocalRotation();
        }
}

void FigureIK::ApplyGoals() {
    for (size_t i = 0; i < 4; ++i) {
        engine::Transform* limb = Limb(i);
        if (!limb) continue;
        // Every pass starts from rest, so weights don't add up over frames. With rest 0, goal 10
        // and weight 0.5 the limb stays at 5; without the reset it would creep on to 7.5.
        limb->SetLocalPosition(restPositions_[i]);
        limb->SetLocalRotation(restRotations_[i]);
        const Goal& goal = goals_[i];
        if (goal.positionWeight > 0)
            limb->SetPosition(engine::Vector3::Lerp(limb->Position(), goal.position, goal.positionWeight));
        if (goal.rotationWeight > 0)
            limb->SetRotation(engine::Quaternion::Slerp(limb->Rotation(), goal.rotation, goal.rotationWeight));
    }
}
