#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

// The plane's arcade flight model, one step per physics step through Move: thrust along the nose,
// lift across the velocity that fades out toward `m_ZeroLiftSpeed`, drag that grows with speed,
// the velocity pulled toward the nose and the nose toward the velocity, and self-levelling of
// roll and pitch when the pilot lets go. Forces and torques are accelerations (scaled by the
// mass) and scale with forward speed, so the controls have no authority at rest. It also measures
// what the rest of the plane reads: speed, altitude, roll and pitch, throttle and engine power.
class AirCraftController : public engine::Behaviour {
    ENGINE_COMPONENT(AirCraftController, engine::Behaviour)
public:
    float m_MaxEnginePower = 40;
    float m_Lift = 0.002f;
    float m_ZeroLiftSpeed = 300;
    float m_RollEffect = 1;
    float m_PitchEffect = 1;
    float m_YawEffect = 0.2f;
    float m_BankedTurnEffect = 0.5f;
    float m_AerodynamicEffect = 0.02f;
    float m_AutoTurnPitch = 0.5f;
    float m_AutoRollLevel = 0.2f;
    float m_AutoPitchLevel = 0.2f;
    float m_AirBrakesEffect = 3;
    float m_ThrottleChangeSpeed = 0.3f;
    float m_DragIncreaseFactor = 0.001f;

    bool canControl = true;

    float m_OriginalDrag = 0;
    float m_OriginalAngularDrag = 0;
    float m_AeroFactor = 0;
    bool m_Immobilized = false;
    float m_BankedTurnAmount = 0;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    std::vector<engine::Ref<engine::WheelCollider>> m_WheelColliders;

    float Altitude() const { return altitude_; }
    float Throttle() const { return throttle_; }
    void SetThrottle(float throttle) { throttle_ = throttle; }
    bool AirBrakes() const { return airBrakes_; }
    float ForwardSpeed() const { return forwardSpeed_; }
    float EnginePower() const { return enginePower_; }
    float MaxEnginePower() const { return m_MaxEnginePower; }
    float RollAngle() const { return rollAngle_; }
    float PitchAngle() const { return pitchAngle_; }
    float RollInput() const { return rollInput_; }
    float PitchInput() const { return pitchInput_; }
    float YawInput() const { return yawInput_; }
    float ThrottleInput() const { return throttleInput_; }
    // True once Start has cached the body: flight steps run only from then on.
    bool Started() const { return started_; }

    // One flight step, only while `canControl` and started.
    void Move(float roll, float pitch, float yaw, float throttle, bool airBrakes);
    // The same step without the control gate.
    void Stop(float roll, float pitch, float yaw, float throttle, bool airBrakes);
    // From now on the throttle runs down (input -0.5 each step) until Reset.
    void Immobilize() { m_Immobilized = true; }
    void Reset() { m_Immobilized = false; }

    void Start() override;

private:
    void Step(float roll, float pitch, float yaw, float throttle, bool airBrakes);
    void ClampInputs();
    void CalculateRollAndPitchAngles();
    void AutoLevel();
    void CalculateForwardSpeed();
    void ControlThrottle(float dt);
    void CalculateDrag();
    void CaluclateAerodynamicEffect(float dt);
    void CalculateLinearForces();
    void CalculateTorque();
    void CalculateAltitude();

    float altitude_ = 0;
    float throttle_ = 0;
    bool airBrakes_ = false;
    float forwardSpeed_ = 0;
    float enginePower_ = 0;
    float rollAngle_ = 0;
    float pitchAngle_ = 0;
    float rollInput_ = 0;
    float pitchInput_ = 0;
    float yawInput_ = 0;
    float throttleInput_ = 0;
    bool started_ = false;
};
