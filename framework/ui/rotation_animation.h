#pragma once
#include "engine/math/quaternion.h"
#include "framework/ui/transform_loop_animation.h"

// Loops the local Euler angles of `item`. rotateMode: 0 the shortest way within a turn, 1 the full way
// however far, 2 the end angles added about the world axes, 3 added about the item's own axes.
class RotationAnimation : public TransformLoopAnimation {
    ENGINE_COMPONENT(RotationAnimation, TransformLoopAnimation)
public:
    int rotateMode = 0;

protected:
    void ApplyStart(engine::RectTransform& rect) override;
    engine::Tweener MakeTween(engine::RectTransform& rect) override;

private:
    engine::Vector3 angles_;
    engine::Quaternion base_;
};
