/*
 * Gives the looping base class its scale start step and scale tween, with no state added.
 */
#pragma once
#include "framework/ui/transform_loop_animation.h"

// Loops the local scale of `item`.
class ScaleAnimation : public TransformLoopAnimation {
    ENGINE_COMPONENT(ScaleAnimation, TransformLoopAnimation)
protected:
    void ApplyStart(engine::RectTransform& rect) override;
    engine::Tweener MakeTween(engine::RectTransform& rect) override;
};
