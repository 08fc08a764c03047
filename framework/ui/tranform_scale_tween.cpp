/*
 * Tweens the component's own transform to a target scale, then starts a second tween to the
 * configured resting scale from the first one's callback.
 */
#include "framework/ui/tranform_scale_tween.h"

#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "framework/ui/scale_pulse.h"

ENGINE_REGISTER(TranformScaleTween)
void TranformScaleTween::Reflect(engine::TypeBuilder<TranformScaleTween>& t) {
    t.Field("scaleTarget", &TranformScaleTween::scaleTarget)
        .Field("tweenTime", &TranformScaleTween::tweenTime)
        .Field("ease", &TranformScaleTween::ease)
        .Field("oldScale", &TranformScaleTween::oldScale)
        .Method("DoScale", &TranformScaleTween::DoScale);
}

void TranformScaleTween::DoScale() {
    // The callback runs later, so it holds a checked handle and copies of the settings.
    engine::Ref<engine::Transform> target(transform);
    engine::Vector3 back = oldScale;
    float seconds = tweenTime;
    engine::Ease kind = ease;
    TweenScaleUnscaled(transform, scaleTarget, tweenTime, ease, [target, back, seconds, kind] {
        if (target) TweenScaleUnscaled(target.Get(), back, seconds, kind);
    });
}
