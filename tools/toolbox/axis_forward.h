#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// Every frame, points its object's forward axis at a target and rolls it about that axis.
class AxisForward : public engine::Behaviour {
    ENGINE_COMPONENT(AxisForward, engine::Behaviour)
public:
    engine::Ref<engine::Transform> targetTransform;
    float rotationAdjust = 0;  // degrees

    void Update() override { LookForwardWithAxis(); }
    void LookForwardWithAxis();
};
