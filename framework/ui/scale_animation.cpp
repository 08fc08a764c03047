/*
 * Puts a rect at its starting local scale, then builds the tween that takes it to endValue over
 * duration.
 */
#include "framework/ui/scale_animation.h"

#include "engine/core/reflection.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(ScaleAnimation)
void ScaleAnimation::Reflect(engine::TypeBuilder<ScaleAnimation>&) {}

void ScaleAnimation::ApplyStart(engine::RectTransform& rect) {
    rect.SetLocalScale(startValue);
}

engine::Tweener ScaleAnimation::MakeTween(engine::RectTransform& rect) {
    return engine::Tweens::Scale(&rect, endValue, duration);
}
