#pragma once
#include "framework/ui/transform_loop_animation.h"

// Loops the anchored position of `item`, with the local z, never snapped to whole pixels.
class AnchorPositionAnimation : public TransformLoopAnimation {
    ENGINE_COMPONENT(AnchorPositionAnimation, TransformLoopAnimation)
protected:
    void ApplyStart(engine::RectTransform& rect) override;
    engine::Tweener MakeTween(engine::RectTransform& rect) override;
};
