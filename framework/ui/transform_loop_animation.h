#pragma once
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/looping_animation.h"

// A looping animation of one transform property of `item` between two three-component values.
// Starting and ending stop every tween of `item`, and so does destroying the component.
class TransformLoopAnimation : public LoopingAnimation {
    ENGINE_COMPONENT(TransformLoopAnimation, LoopingAnimation)
public:
    engine::Ref<engine::RectTransform> item;
    engine::Vector3 startValue;
    engine::Vector3 endValue;

    void StartTween() override;
    void EndTween() override;
    void OnDestroy() override { EndTween(); }

protected:
    virtual void ApplyStart(engine::RectTransform& rect) = 0;
    virtual engine::Tweener MakeTween(engine::RectTransform& rect) = 0;
};
