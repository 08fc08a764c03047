#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/physics/wheel_collider.h"

// A wheel mesh that takes its wheel collider's pose (turning, steering, suspension) every frame.
class WheelFollow : public engine::Behaviour {
    ENGINE_COMPONENT(WheelFollow, engine::Behaviour)
public:
    engine::Ref<engine::WheelCollider> wheel;
    engine::Vector3 pos;
    engine::Quaternion rot;

    void Update() override;
};
