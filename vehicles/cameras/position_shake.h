#pragma once
#include "engine/core/transform.h"
#include "engine/tween/tween.h"

// A position shake of a transform around its local position when the shake starts: `vibrato`
// jolts over `duration` seconds of game time, each up to `strength` units and turned away from the
// previous jolt by up to `randomness` degrees, fading out towards the end. `snapping` rounds the
// offsets to whole units. The tween's target is the transform, so it stops with it; OnComplete
// gets the end.
class PositionShake {
public:
    static engine::Tweener Shake(engine::Transform* transform, float duration, float strength, int vibrato,
                                 float randomness, bool snapping);
};
