#pragma once
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "framework/ui/color_gradient.h"
#include "framework/ui/looping_animation.h"

// Colours a graphic from a gradient as `currentValue` runs from the start to the end value.
class ColorAniamtion : public FloatLoopAnimation {
    ENGINE_COMPONENT(ColorAniamtion, FloatLoopAnimation)
public:
    engine::Ref<engine::Graphic> item;
    ColorGradient colorGradient;
    float currentValue = 0;

    // The endless tween must not outlive the component, nor colour a hidden one; it starts over
    // when the component is enabled again.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { EndTween(); }

protected:
    float& Current() override { return currentValue; }
    bool Refresh() override;

private:
    bool resumeOnEnable_ = false;
};
