#include "vehicles/machines/figure_ik.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(FigureIK)
void FigureIK::Reflect(engine::TypeBuilder<FigureIK>& t) { t.Field("limbEnds", &FigureIK::limbEnds); }

void FigureIK::Awake() {
    for (size_t i = 0; i < limbEnds.size() && i < 4; ++i)
        if (limbEnds[i]) {
            restPositions_[i] = limbEnds[i]->LocalPosition();
            restRotations_[i] = limbEnds[i]->LocalRotation();
        }
}

void FigureIK::ApplyGoals() {
    for (size_t i = 0; i < limbEnds.size() && i < 4; ++i) {
        engine::Transform* limb = limbEnds[i].Get();
        if (!limb) continue;
        limb->SetLocalPosition(restPositions_[i]);
        limb->SetLocalRotation(restRotations_[i]);
        const Goal& goal = goals_[i];
        if (goal.positionWeight > 0)
            limb->SetPosition(engine::Vector3::Lerp(limb->Position(), goal.position, goal.positionWeight));
        if (goal.rotationWeight > 0)
            limb->SetRotation(engine::Quaternion::Slerp(limb->Rotation(), goal.rotation, goal.rotationWeight));
    }
}
