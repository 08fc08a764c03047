#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "vehicles/aircraft/air_craft_controller.h"

// The pilot: every physics step reads the roll, pitch and throttle axes (or, unmodified, the mouse
// and the driving axes) and flies the plane. The sticks ask for a bank and pitch angle (up to
// `maxRollAngle` and `maxPitchAngle` at full deflection); the flight model gets the remaining
// angle error. The flight model stays switched off until the throttle first reaches 0.1, so the
// plane sits on its wheels without a flight step until then.
class AirCraftUserControl4Axis : public engine::Behaviour {
    ENGINE_COMPONENT(AirCraftUserControl4Axis, engine::Behaviour)
public:
    float maxRollAngle = 80;
    float maxPitchAngle = 80;
    std::string rollAxis = "Horizontal_Roll";
    std::string pitchAxis = "Vertical_Pitch";
    std::string throttleAxis = "Vertical_Speed";
    bool isModefied = false;
    float yawFactor = 0.5f;
    bool doOnce = true;
    float m_Throttle = 0;
    bool m_AirBrakes = false;
    float m_Yaw = 0;

    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<AirCraftController> aeroplane_;
    // The three axes, resolved at creation.
    engine::InputAxis rollInput_{""};
    engine::InputAxis pitchInput_{""};
    engine::InputAxis throttleInput_{""};
};
