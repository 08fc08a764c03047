/*
 * Runs the flight model as one fixed sequence per call of Move or Stop, both of which end in Step.
 * Step stores the inputs in members, and the stages then pass results on through members too:
 * angles feed the levelling, forward speed feeds drag, lift and torque, and the aerodynamic factor
 * scales lift and torque. The order of the stages is therefore part of the model. Start must have
 * found a rigidbody before a step does anything.
 */
#include "vehicles/aircraft/air_craft_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"

using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;
using engine::Vector3;

ENGINE_REGISTER(AirCraftController)
void AirCraftController::Reflect(engine::TypeBuilder<AirCraftController>& t) {
    t.Field("m_MaxEnginePower", &AirCraftController::m_MaxEnginePower)
        .Field("m_Lift", &AirCraftController::m_Lift)
        .Field("m_ZeroLiftSpeed", &AirCraftController::m_ZeroLiftSpeed)
        .Field("m_RollEffect", &AirCraftController::m_RollEffect)
        .Field("m_PitchEffect", &AirCraftController::m_PitchEffect)
        .Field("m_YawEffect", &AirCraftController::m_YawEffect)
        .Field("m_BankedTurnEffect", &AirCraftController::m_BankedTurnEffect)
        .Field("m_AerodynamicEffect", &AirCraftController::m_AerodynamicEffect)
        .Field("m_AutoTurnPitch", &AirCraftController::m_AutoTurnPitch)
        .Field("m_AutoRollLevel", &AirCraftController::m_AutoRollLevel)
        .Field("m_AutoPitchLevel", &AirCraftController::m_AutoPitchLevel)
        .Field("m_AirBrakesEffect", &AirCraftController::m_AirBrakesEffect)
        .Field("m_ThrottleChangeSpeed", &AirCraftController::m_ThrottleChangeSpeed)
        .Field("m_DragIncreaseFactor", &AirCraftController::m_DragIncreaseFactor)
        .Field("canControl", &AirCraftController::canControl)
        .Method("Immobilize", &AirCraftController::Immobilize)
        .Method("Reset", &AirCraftController::Reset);
}

namespace {

// The wheels roll freely instead of holding the plane at rest.
constexpr float kFreeRollTorque = 0.18f;
// The altitude ray starts this far below the plane, so the plane's own colliders are not hit.
constexpr float kAltitudeRayOffset = 10;

}  // namespace

void AirCraftController::Start() {
    m_Rigidbody = GetComponent<engine::Rigidbody>();
    if (m_Rigidbody) {
        // The body's own drag values are kept as a baseline, because CalculateDrag overwrites both
        // on each step.
        m_OriginalDrag = m_Rigidbody->Drag();
        m_OriginalAngularDrag = m_Rigidbody->AngularDrag();
    }
    m_WheelColliders.clear();
    for (engine::Transform* child : transform->Children())
        for (engine::WheelCollider* wheel : child->gameObject->GetComponentsInChildren<engine::WheelCollider>(true)) {
            wheel->motorTorque = kFreeRollTorque;
            m_WheelColliders.emplace_back(wheel);
        }
    // Without a rigidbody this stays false and both Move and Stop return at once.
    started_ = m_Rigidbody != nullptr;
}

void AirCraftController::Move(float roll, float pitch, float yaw, float throttle, bool airBrakes) {
    if (!canControl || !started_) return;
    Step(roll, pitch, yaw, throttle, airBrakes);
}

void AirCraftController::Stop(float roll, float pitch, float yaw, float throttle, bool airBrakes) {
    if (!started_) return;
    Step(roll, pitch, yaw, throttle, airBrakes);
}

void AirCraftController::Step(float roll, float pitch, float yaw, float throttle, bool airBrakes) {
    if (!m_Rigidbody) return;
    rollInput_ = roll;
    pitchInput_ = pitch;
    yawInput_ = yaw;
    throttleInput_ = throttle;
    airBrakes_ = airBrakes;
    float dt = engine::Time::fixedDeltaTime;

    // Clamping comes before AutoLevel, so the corrections that AutoLevel puts in place of zero
    // inputs are not clamped.
    ClampInputs();
    CalculateRollAndPitchAngles();
    AutoLevel();
    // Forward speed is taken before the aerodynamic stage changes the velocity, so drag, lift and
    // torque in this step all use the same value.
    CalculateForwardSpeed();
    ControlThrottle(dt);
    CalculateDrag();
    CaluclateAerodynamicEffect(dt);
    CalculateLinearForces();
    CalculateTorque();
    CalculateAltitude();
}

void AirCraftController::ClampInputs() {
    rollInput_ = Clamp(rollInput_, -1.0f, 1.0f);
    pitchInput_ = Clamp(pitchInput_, -1.0f, 1.0f);
    yawInput_ = Clamp(yawInput_, -1.0f, 1.0f);
    throttleInput_ = Clamp(throttleInput_, -1.0f, 1.0f);
}

// Measures both angles in radians by looking at level directions from the plane's own frame. With
// the nose 30 degrees up, the level forward lies below the nose, so its local y is -0.5 and the
// pitch is about -0.52. Nose up is thus negative, and right wing down is a positive roll.
void AirCraftController::CalculateRollAndPitchAngles() {
    Vector3 flatForward = transform->Forward();
    flatForward.y = 0;
    // With the nose exactly vertical there is no heading to flatten, so the previous angles are
    // kept.
    if (flatForward.SqrMagnitude() <= 0) return;
    flatForward = flatForward.Normalized();
    Vector3 localFlatForward = transform->InverseTransformDirection(flatForward);
    pitchAngle_ = engine::Mathf::Atan2(localFlatForward.y, localFlatForward.z);
    Vector3 flatRight = Vector3::Cross(Vector3::Up(), flatForward);
    Vector3 localFlatRight = transform->InverseTransformDirection(flatRight);
    rollAngle_ = engine::Mathf::Atan2(localFlatRight.y, localFlatRight.x);
}

void AirCraftController::AutoLevel() {
    m_BankedTurnAmount = engine::Mathf::Sin(rollAngle_);
    // Levelling acts only on an input of exactly 0. A roll of 0.5 rad gives -0.1 at the default
    // 0.2, which turns the plane back toward level.
    if (rollInput_ == 0) rollInput_ = -rollAngle_ * m_AutoRollLevel;
    // The second term pulls the nose up in a bank, whichever side is low: at 30 degrees the sine
    // is 0.5, so it adds -0.25 * 0.5 = -0.125.
    if (pitchInput_ == 0)
        pitchInput_ = -pitchAngle_ * m_AutoPitchLevel -
                      engine::Mathf::Abs(m_BankedTurnAmount * m_BankedTurnAmount * m_AutoTurnPitch);
}

void AirCraftController::CalculateForwardSpeed() {
    Vector3 localVelocity = transform->InverseTransformDirection(m_Rigidbody->Velocity());
    // Flying backwards counts as 0, which also removes lift and control torque.
    forwardSpeed_ = engine::Mathf::Max(0.0f, localVelocity.z);
}

void AirCraftController::ControlThrottle(float dt) {
    // Replaces the pilot's input after clamping. At the default change speed the throttle loses
    // 0.15 per second, so full throttle takes about 6.7 s to run out.
    if (m_Immobilized) throttleInput_ = -0.5f;
    throttle_ = Clamp01(throttle_ + throttleInput_ * dt * m_ThrottleChangeSpeed);
    enginePower_ = throttle_ * m_MaxEnginePower;
}

void AirCraftController::CalculateDrag() {
    float speed = m_Rigidbody->Velocity().Magnitude();
    float extraDrag = speed * m_DragIncreaseFactor;
    // Built from the stored baseline each time, so the extra drag doesn't pile up over steps. At
    // speed 50 the default adds 0.05, and the air brakes multiply the whole sum, baseline
    // included.
    m_Rigidbody->SetDrag(airBrakes_ ? (m_OriginalDrag + extraDrag) * m_AirBrakesEffect : m_OriginalDrag + extraDrag);
    m_Rigidbody->SetAngularDrag(m_OriginalAngularDrag * forwardSpeed_);
}

void AirCraftController::CaluclateAerodynamicEffect(float dt) {
    Vector3 velocity = m_Rigidbody->Velocity();
    if (velocity.Magnitude() <= 0) return;
    Vector3 forward = transform->Forward();
    float alignment = Vector3::Dot(forward, velocity.Normalized());
    // Squaring makes the factor fall off smoothly as the plane slips: 1 when flying along the
    // nose, 0.5 at 45 degrees, 0 when moving sideways.
    m_AeroFactor = alignment * alignment;
    // The blend grows with speed: at 50, fully aligned, with a 0.02 s step and default settings,
    // it is 50 * 0.02 * 0.02 = 0.02, so 2% of the way per step.
    Vector3 newVelocity =
        Vector3::Lerp(velocity, forward * forwardSpeed_, m_AeroFactor * forwardSpeed_ * m_AerodynamicEffect * dt);
    m_Rigidbody->SetVelocity(newVelocity);
    // A zero vector has no direction to face, so the rotation is left alone then.
    if (newVelocity.SqrMagnitude() > 0) {
        engine::Quaternion facing = engine::Quaternion::LookRotation(newVelocity, transform->Up());
        transform->SetRotation(engine::Quaternion::Slerp(transform->Rotation(), facing, m_AerodynamicEffect * dt));
    }
}

void AirCraftController::CalculateLinearForces() {
    Vector3 forces = transform->Forward() * enginePower_;
    Vector3 liftDirection = Vector3::Cross(m_Rigidbody->Velocity(), transform->Right()).Normalized();
    // The bounds are given in reverse, so the factor is 1 at standstill and 0 at m_ZeroLiftSpeed.
    // At speed 100 with the defaults it is 0.67, and aligned lift is 100 * 100 * 0.002 * 0.67,
    // about 13.3.
    float zeroLiftFactor = engine::Mathf::InverseLerp(m_ZeroLiftSpeed, 0, forwardSpeed_);
    float liftPower = forwardSpeed_ * forwardSpeed_ * m_Lift * zeroLiftFactor * m_AeroFactor;
    forces += liftDirection * liftPower;
    m_Rigidbody->AddForce(forces * m_Rigidbody->Mass());
}

void AirCraftController::CalculateTorque() {
    // Positive pitch input turns the nose down and, through the minus sign, positive roll input
    // lowers the right wing, matching the signs of the measured angles. The last term yaws the
    // plane toward its lower wing.
    Vector3 torque = transform->Right() * (pitchInput_ * m_PitchEffect) + transform->Up() * (yawInput_ * m_YawEffect) +
                     transform->Forward() * (-rollInput_ * m_RollEffect) +
                     transform->Up() * (m_BankedTurnAmount * m_BankedTurnEffect);
    m_Rigidbody->AddTorque(torque * forwardSpeed_ * m_AeroFactor * m_Rigidbody->Mass());
}

void AirCraftController::CalculateAltitude() {
    engine::Vector3 from = transform->Position() - Vector3::Up() * kAltitudeRayOffset;
    engine::RaycastHit hit;
    // The offset is added back so that altitude counts from the plane: a hit 25 below the ray's
    // start gives 35. When nothing is hit, the world height stands in.
    if (engine::Physics::Raycast(from, Vector3::Down(), hit, engine::Mathf::Infinity, engine::Physics::kAllLayers))
        altitude_ = hit.distance + kAltitudeRayOffset;
    else
        altitude_ = transform->Position().y;
}
