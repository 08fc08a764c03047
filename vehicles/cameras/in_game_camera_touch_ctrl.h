#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/vector.h"

// Turns the in-level touch-rotation rig from two named axes of the touch controls; the bus
// message "ResetCamera" snaps it back to its start angles.
class InGameCameraTouchCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(InGameCameraTouchCtrl, engine::Behaviour)
public:
    static constexpr float kMaxPitch = 89;

    engine::Ref<engine::Transform> rotaCamera;
    float speed = 0.5f;
    engine::Vector3 angle{0, 0, 0};
    engine::Vector3 nowAngle{0, 0, 0};
    engine::Vector3 oldAngle{0, 0, 0};
    float scale = 1;
    std::string axisName_X = "TX";
    std::string axisName_Y = "TY";
    bool useRota = true;

    void Start() override;
    void Update() override;
    void ResetCamera();

private:
    // The two axes, resolved at start.
    engine::InputAxis inputX_{""};
    engine::InputAxis inputY_{""};
};
