/*
 * Both setters end in one move that shifts the object and then puts its direct children back.
 * targetPosition is the shared input: Reset and the anchor variant overwrite it before it is used.
 */
#include "tools/layout/anchor_local_position.h"

#include "engine/core/reflection.h"
#include "engine/core/transform.h"

ENGINE_REGISTER(AnchorLocalPosition)
void AnchorLocalPosition::Reflect(engine::TypeBuilder<AnchorLocalPosition>& t) {
    t.Field("anchorValue", &AnchorLocalPosition::anchorValue)
        .Field("targetPosition", &AnchorLocalPosition::targetPosition)
        .Method("Reset", &AnchorLocalPosition::Reset)
        .Method("SetToAnchorPositionWithoutChangeChildren", &AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren)
        .Method("SetToTargetPositionWithoutChangeChildren", &AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren);
}

void AnchorLocalPosition::Reset() { targetPosition = transform->LocalPosition(); }

void AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren() {
    // Scales the current position, so repeated calls add up: with an anchor x of 0.5, x goes from
    // 4 to 2, then to 1.
    targetPosition = engine::Vector3::Scale(anchorValue, transform->LocalPosition());
    SetToTargetPositionWithoutChangeChildren();
}

void AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren() {
    const engine::Vector3 before = transform->Position();
    transform->SetLocalPosition(targetPosition);
    // Measured in world space after the move, so a rotated or scaled parent is accounted for. If
    // the object went from x 1 to 4, a child carried from 5 to 8 goes back to 5.
    const engine::Vector3 moved = transform->Position() - before;
    for (engine::Transform* child : std::vector<engine::Transform*>(transform->Children()))
        child->SetPosition(child->Position() - moved);
}
