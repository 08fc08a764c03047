/*
 * Colours `item` from the gradient at currentValue, and ends the tween on disabling, to restart it
 * on enabling if it was running.
 */
#include "framework/ui/color_aniamtion.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(ColorAniamtion)
void ColorAniamtion::Reflect(engine::TypeBuilder<ColorAniamtion>& t) {
    t.Field("item", &ColorAniamtion::item).Field("colorGradient", &ColorAniamtion::colorGradient);
}

bool ColorAniamtion::Refresh() {
    if (!item) return false;
    item->SetColor(colorGradient.Evaluate(currentValue));
    return true;
}

void ColorAniamtion::OnEnable() {
    if (!resumeOnEnable_) return;
    resumeOnEnable_ = false;
    StartTween();
}

void ColorAniamtion::OnDisable() {
    // Read before EndTween, while the tween still shows whether it was running.
    resumeOnEnable_ = tween_.IsActive();
    EndTween();
}
