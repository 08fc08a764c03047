/*
 * Turns a target's position into roll, pitch and yaw inputs on each physics step. Awake finds the
 * flight controller, and FixedUpdate shifts the aim point, measures its angles in the plane's own
 * frame and hands the scaled corrections to Move. The m_TakenOff flag carries over between steps
 * and holds roll and yaw at 0 until the plane is high enough.
 */
#include "vehicles/aircraft/air_plane_ai_control.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"

using engine::Mathf::Clamp;
using engine::Mathf::Deg2Rad;

ENGINE_REGISTER(AirPlaneAiControl)
void AirPlaneAiControl::Reflect(engine::TypeBuilder<AirPlaneAiControl>& t) {
    t.Field("m_RollSensitivity", &AirPlaneAiControl::m_RollSensitivity)
        .Field("m_PitchSensitivity", &AirPlaneAiControl::m_PitchSensitivity)
        .Field("m_LateralWanderDistance", &AirPlaneAiControl::m_LateralWanderDistance)
        .Field("m_LateralWanderSpeed", &AirPlaneAiControl::m_LateralWanderSpeed)
        .Field("m_MaxClimbAngle", &AirPlaneAiControl::m_MaxClimbAngle)
        .Field("m_MaxRollAngle", &AirPlaneAiControl::m_MaxRollAngle)
        .Field("m_SpeedEffect", &AirPlaneAiControl::m_SpeedEffect)
        .Field("m_TakeoffHeight", &AirPlaneAiControl::m_TakeoffHeight)
        .Field("m_Target", &AirPlaneAiControl::m_Target)
        .Method("Reset", &AirPlaneAiControl::Reset);
}

void AirPlaneAiControl::Awake() {
    aeroplane_ = GetComponent<AirCraftController>();
    // A random offset into the noise, so that several planes do not wander in step.
    m_RandomPerlin = engine::Random::Range(0.0f, 100.0f);
}

void AirPlaneAiControl::FixedUpdate() {
    if (!aeroplane_) return;
    if (!m_Target) {
        aeroplane_->Move(0, 0, 0, 0, false);
        return;
    }
    // Noise of about 0 to 1 is stretched to -1 to 1: 0.75 gives 0.5, which at a wander distance of
    // 5 shifts the aim 2.5 to the plane's right.
    float wander = 2 * engine::Mathf::PerlinNoise(static_cast<float>(engine::Time::time) * m_LateralWanderSpeed, m_RandomPerlin) - 1;
    engine::Vector3 aim = m_Target->Position() + transform->Right() * (wander * m_LateralWanderDistance);
    engine::Vector3 local = transform->InverseTransformPoint(aim);
    float yawAngle = engine::Mathf::Atan2(local.x, local.z);
    // Negated, so a target above gives a negative goal; 10 up and 10 ahead is -45 degrees, held in
    // radians.
    float pitchGoal = Clamp(-engine::Mathf::Atan2(local.y, local.z), -m_MaxClimbAngle * Deg2Rad, m_MaxClimbAngle * Deg2Rad);
    float pitch = (pitchGoal - aeroplane_->PitchAngle()) * m_PitchSensitivity;
    float desiredRoll = Clamp(yawAngle, -m_MaxRollAngle * Deg2Rad, m_MaxRollAngle * Deg2Rad);
    float yaw = 0, roll = 0;
    // A latch: dropping below the height later does not clear it, only Reset does.
    if (!m_TakenOff) {
        if (aeroplane_->Altitude() > m_TakeoffHeight) m_TakenOff = true;
    } else {
        yaw = yawAngle;
        roll = -(aeroplane_->RollAngle() - desiredRoll) * m_RollSensitivity;
    }
    // Corrections grow with speed: at 100 and an effect of 0.01 they double.
    float speedFactor = 1 + aeroplane_->ForwardSpeed() * m_SpeedEffect;
    aeroplane_->Move(roll * speedFactor, pitch * speedFactor, yaw * speedFactor, 0.5f, false);
}
