#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "vehicles/aircraft/air_craft_controller.h"

// An autopilot that flies toward `m_Target` with a slow sideways wander: it climbs straight ahead
// until `m_TakeoffHeight`, then banks and yaws toward the target at half throttle.
class AirPlaneAiControl : public engine::Behaviour {
    ENGINE_COMPONENT(AirPlaneAiControl, engine::Behaviour)
public:
    float m_RollSensitivity = 0.2f;
    float m_PitchSensitivity = 0.5f;
    float m_LateralWanderDistance = 5;
    float m_LateralWanderSpeed = 0.11f;
    float m_MaxClimbAngle = 45;
    float m_MaxRollAngle = 45;
    float m_SpeedEffect = 0.01f;
    float m_TakeoffHeight = 20;
    engine::Ref<engine::Transform> m_Target;
    float m_RandomPerlin = 0;
    bool m_TakenOff = false;

    void SetTarget(engine::Transform* target) { m_Target = target; }
    void Reset() { m_TakenOff = false; }

    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<AirCraftController> aeroplane_;
};
