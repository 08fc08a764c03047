#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/vector.h"

// Turns its object around from the virtual axes "TX" and "TY" (garage and menu views); the bus
// message "ResetCamera" eases it back to its start angles.
class CameraTouchCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(CameraTouchCtrl, engine::Behaviour)
public:
    static constexpr float kMaxPitch = 70;

    float speed = 0.5f;
    engine::Vector3 angle{0, 0, 0};
    engine::Vector3 nowAngle{0, 0, 0};
    engine::Vector3 oldAngle{0, 0, 0};
    float scale = 1;
    bool useAutoRota = true;

    void Start() override;
    void Update() override;
    void ResetCamera();
};
