#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"

// A scale pulse on demand: out to `scaleTarget` and back to `oldScale`, on real time.
class TranformScaleTween : public engine::Behaviour {
    ENGINE_COMPONENT(TranformScaleTween, engine::Behaviour)
public:
    engine::Vector3 scaleTarget{1.1f, 1.1f, 1.1f};
    float tweenTime = 0.3f;
    engine::Ease ease = engine::Ease::OutExpo;
    // The configured scale to come back to, not the scale the object had.
    engine::Vector3 oldScale{1, 1, 1};

    // Pulses beside any pulse still running.
    void DoScale();
};
