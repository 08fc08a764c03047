/*
 * Sends the control towards scaleTarget on press and towards oldScale on release or exit, through
 * the shared TweenScaleUnscaled.
 */
#include "framework/ui/button_scale_tween.h"

#include "engine/core/reflection.h"
#include "framework/ui/scale_pulse.h"

ENGINE_REGISTER(ButtonScaleTween)
void ButtonScaleTween::Reflect(engine::TypeBuilder<ButtonScaleTween>& t) {
    t.Field("scaleTarget", &ButtonScaleTween::scaleTarget)
        .Field("tweenTime", &ButtonScaleTween::tweenTime)
        .Field("ease", &ButtonScaleTween::ease)
        .Field("oldScale", &ButtonScaleTween::oldScale);
}

void ButtonScaleTween::OnPointerDown(engine::PointerEventData&) {
    TweenScaleUnscaled(transform, scaleTarget, tweenTime, ease);
}

void ButtonScaleTween::OnPointerUp(engine::PointerEventData&) {
    TweenScaleUnscaled(transform, oldScale, tweenTime, ease);
}

// Handled like a release, so a press dragged off the control does not leave it swollen. A release
// after that just asks for the same scale again.
void ButtonScaleTween::OnPointerExit(engine::PointerEventData&) {
    TweenScaleUnscaled(transform, oldScale, tweenTime, ease);
}
