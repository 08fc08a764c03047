/*
 * Restarts or stops a looping tween on one rect; subclasses supply the property through ApplyStart
 * and MakeTween.
 */
#include "framework/ui/transform_loop_animation.h"

#include "engine/core/reflection.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(TransformLoopAnimation)
void TransformLoopAnimation::Reflect(engine::TypeBuilder<TransformLoopAnimation>& t) {
    t.Field("item", &TransformLoopAnimation::item)
        .Field("startValue", &TransformLoopAnimation::startValue)
        .Field("endValue", &TransformLoopAnimation::endValue);
}

void TransformLoopAnimation::StartTween() {
    if (!HasItem(item != nullptr)) return;
    // The old tween goes first, or it would keep writing over the start value applied next.
    engine::Tweens::Kill(item.Get());
    ApplyStart(*item);
    engine::Tweener tween = MakeTween(*item);
    Configure(tween);
}

void TransformLoopAnimation::EndTween() {
    if (item) engine::Tweens::Kill(item.Get());
}
