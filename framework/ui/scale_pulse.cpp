/*
 * Starts a scale tween on unscaled time, attaching the completion callback only when it holds
 * something to call.
 */
#include "framework/ui/scale_pulse.h"

#include "engine/tween/tweens.h"

void TweenScaleUnscaled(engine::Transform* transform, engine::Vector3 scale, float seconds, engine::Ease ease,
                        std::function<void()> done) {
    engine::Tweener tween =
        engine::Tweens::Scale(transform, scale, seconds).SetEase(static_cast<int>(ease)).SetUpdate(true);
    if (done) tween.OnComplete(std::move(done));
}
