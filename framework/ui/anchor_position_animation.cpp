/*
 * Starts and builds the tween that TransformLoopAnimation loops, covering anchored x and y plus
 * local z.
 */
#include "framework/ui/anchor_position_animation.h"

#include "engine/core/reflection.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(AnchorPositionAnimation)
void AnchorPositionAnimation::Reflect(engine::TypeBuilder<AnchorPositionAnimation>&) {}

void AnchorPositionAnimation::ApplyStart(engine::RectTransform& rect) {
    engine::Vector3 local = rect.LocalPosition();
    rect.SetLocalPosition({local.x, local.y, startValue.z});
    // Must come after the z step, which writes the old x and y back along with startValue.z.
    rect.SetAnchoredPosition({startValue.x, startValue.y});
}

engine::Tweener AnchorPositionAnimation::MakeTween(engine::RectTransform& rect) {
    return engine::Tweens::AnchorPos3D(&rect, endValue, duration);
}
