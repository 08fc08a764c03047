#include "engine/physics/vehicle/car_physics_controller.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/placement_chain.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/vehicle/car_physics_audio.h"
#include "engine/physics/vehicle/car_physics_trailer.h"

namespace engine {

ENGINE_REGISTER(CarPhysicsController)
void CarPhysicsController::Reflect(TypeBuilder<CarPhysicsController>& t) {
    t.Field("canControl", &CarPhysicsController::canControl)
        .Field("engineRunning", &CarPhysicsController::engineRunning)
        .Field("wheels", &CarPhysicsController::wheels)
        .Field("engineTorque", &CarPhysicsController::engineTorque)
        .Field("minEngineRPM", &CarPhysicsController::minEngineRPM)
        .Field("maxEngineRPM", &CarPhysicsController::maxEngineRPM)
        .Field("gearRatios", &CarPhysicsController::gearRatios)
        .Field("finalDriveRatio", &CarPhysicsController::finalDriveRatio)
        .Field("gearShiftUpRPM", &CarPhysicsController::gearShiftUpRPM)
        .Field("gearShiftDownRPM", &CarPhysicsController::gearShiftDownRPM)
        .Field("gearShiftSeconds", &CarPhysicsController::gearShiftSeconds)
        .Field("brakeTorque", &CarPhysicsController::brakeTorque)
        .Field("handbrakeTorque", &CarPhysicsController::handbrakeTorque)
        .Field("antiLockBrakes", &CarPhysicsController::antiLockBrakes)
        .Field("tractionControl", &CarPhysicsController::tractionControl)
        .Field("steerAngle", &CarPhysicsController::steerAngle)
        .Field("maxSpeed", &CarPhysicsController::maxSpeed)
        .Field("sidewaysLean", &CarPhysicsController::sidewaysLean)
        .Field("foreAftLean", &CarPhysicsController::foreAftLean)
        .Field("chassis", &CarPhysicsController::chassis)
        .Field("engineClip", &CarPhysicsController::engineClip)
        .Field("engineMinPitch", &CarPhysicsController::engineMinPitch)
        .Field("engineMaxPitch", &CarPhysicsController::engineMaxPitch)
        .Method("KillOrStartEngine", &CarPhysicsController::KillOrStartEngine);
}

namespace {

// Below this forward speed (m/s) the throttle axis backwards selects reverse, and forwards again
// selects drive; above it, it brakes.
constexpr float kStandstill = 1.0f;
// A car nobody has driven for a while (no gas, no brake) that has slowed to a crawl is held by its
// brakes, as an idling car in gear would be: its free wheels would let it roll on for minutes.
constexpr float kIdleHoldSpeed = 0.2f;
constexpr float kIdleHoldAfter = 1.5f;
// Reverse runs in first gear up to this share of the top speed.
constexpr float kReverseSpeedShare = 0.25f;
constexpr float kStandardGravity = 9.81f;

// The engine's torque over its range: strongest in the middle.
float TorqueShare(float rpm, float maxRpm) {
    return 0.75f + 0.25f * std::sin(Mathf::PI * Mathf::Clamp01(maxRpm > 0 ? rpm / maxRpm : 0));
}

}  // namespace

AudioSource* CarPhysicsController::EngineSound() const {
    return engineSound_.Get();
}

void CarPhysicsController::Start() {
    body_ = GetComponent<Rigidbody>();
    if (!body_) Log::Warning("CarPhysicsController needs a Rigidbody on its object; it drives nothing", this);
    FindWheels();
    engineRPM = engineRunning ? minEngineRPM : 0;
    if (body_) lastVelocity_ = body_->Velocity();
    if (engineClip)
        engineSound_ = CarPhysicsAudio::CreateAudioSource(gameObject, "Engine Sound", 5, 150, 0.4f,
                                                          engineClip.Get(), true, engineRunning);
}

void CarPhysicsController::FindWheels() {
    if (!wheels.empty() || !body_) return;
    float centre = body_->CenterOfMass().z;
    for (WheelCollider* wheel : GetComponentsInChildren<WheelCollider>(true)) {
        if (wheel->AttachedRigidbody() != body_) continue;
        bool front = transform->InverseTransformPoint(wheel->transform->Position()).z > centre;
        wheels.push_back({wheel, front, !front, true, !front});
    }
}

void CarPhysicsController::KillOrStartEngine() {
    engineRunning = !engineRunning;
    if (AudioSource* sound = engineSound_.Get()) {
        if (engineRunning)
            sound->Play();
        else
            sound->Stop();
    }
}

void CarPhysicsController::OnDisable() {
    gas_ = steer_ = 0;
    brake_ = 1;
    for (auto& wheel : wheels)
        if (WheelCollider* w = wheel.wheelCollider.Get()) {
            w->motorTorque = 0;
            w->brakeTorque = wheel.brake || wheel.handbrake ? std::max(brakeTorque, handbrakeTorque) : 0;
        }
}

void CarPhysicsController::FixedUpdate() {
    if (!body_) return;
    float dt = Time::deltaTime;
    Vector3 velocity = body_->Velocity();
    speed = velocity.Magnitude() * 3.6f;
    float forwardSpeed = Vector3::Dot(velocity, transform->Forward());
    ReadInput(forwardSpeed);
    idleSeconds_ = gas_ == 0 && brake_ == 0 && handbrake_ == 0 ? idleSeconds_ + dt : 0;
    RunEngine(dt, forwardSpeed);
    ApplyToWheels();
    LeanChassis(dt);
}

void CarPhysicsController::ReadInput(float forwardSpeed) {
    static const InputAxis kVertical("Vertical");
    static const InputAxis kHorizontal("Horizontal");
    static const InputAxis kJump("Jump");
    float vertical = 0;
    float horizontal = 0;
    float jump = 0;
    if (canControl) {
        vertical = Mathf::Clamp(Input::GetAxis(kVertical), -1.0f, 1.0f);
        horizontal = Mathf::Clamp(Input::GetAxis(kHorizontal), -1.0f, 1.0f);
        jump = Mathf::Clamp01(Input::GetAxis(kJump));
    }
    if (direction > 0 && vertical < -0.05f && forwardSpeed < kStandstill)
        direction = -1;
    else if (direction < 0 && vertical > 0.05f && forwardSpeed > -kStandstill)
        direction = 1;
    gas_ = engineRunning ? std::max(0.0f, vertical * static_cast<float>(direction)) : 0;
    brake_ = canControl ? std::max(0.0f, -vertical * static_cast<float>(direction)) : 1;
    handbrake_ = jump;
    steer_ = horizontal;
}

void CarPhysicsController::RunEngine(float dt, float forwardSpeed) {
    int gears = static_cast<int>(gearRatios.size());
    currentGear = direction < 0 || gears == 0 ? 0 : std::clamp(currentGear, 0, gears - 1);
    float ratio = GearRatio();
    float wheelRpm = 0;
    float radius = 0;
    int powered = 0;
    for (auto& wheel : wheels)
        if (WheelCollider* w = wheel.wheelCollider.Get(); w && wheel.power) {
            wheelRpm += std::fabs(w->Rpm());
            radius += w->radius;
            ++powered;
        }
    if (powered > 0) {
        wheelRpm /= static_cast<float>(powered);
        radius /= static_cast<float>(powered);
    }
    // The gearbox goes by the road speed, which a spinning wheel does not change.
    float roadRpm = radius > 0 ? std::fabs(forwardSpeed) / radius * 60 / (2 * Mathf::PI) : wheelRpm;
    if (!engineRunning) {
        engineRPM = Mathf::MoveTowards(engineRPM, 0, 3000 * dt);
        return;
    }
    // Coupled to the wheels, except at low revolutions, where the clutch slips and the throttle
    // lifts the engine on its own.
    float coupled = wheelRpm * ratio;
    float slipping = minEngineRPM + gas_ * (maxEngineRPM - minEngineRPM) * 0.4f;
    float target = Mathf::Clamp(std::max(coupled, slipping), minEngineRPM, maxEngineRPM);
    engineRPM = Mathf::Lerp(engineRPM, target, Mathf::Clamp01(dt * 8));
    shiftTimer_ = std::max(0.0f, shiftTimer_ - dt);
    if (direction < 0 || shiftTimer_ > 0 || gears == 0) return;
    if (roadRpm * ratio > gearShiftUpRPM && currentGear < gears - 1) {
        ++currentGear;
        shiftTimer_ = gearShiftSeconds;
    } else if (currentGear > 0 && roadRpm * ratio < gearShiftDownRPM &&
               roadRpm * gearRatios[currentGear - 1] * finalDriveRatio < gearShiftUpRPM * 0.9f) {
        --currentGear;
        shiftTimer_ = gearShiftSeconds;
    }
}

float CarPhysicsController::GearRatio() const {
    return (gearRatios.empty() ? 1 : gearRatios[currentGear]) * finalDriveRatio;
}

void CarPhysicsController::ApplyToWheels() {
    float ratio = GearRatio();
    float limit = direction > 0 ? maxSpeed : maxSpeed * kReverseSpeedShare;
    float drive =
        engineTorque * TorqueShare(engineRPM, maxEngineRPM) * gas_ * ratio * static_cast<float>(direction);
    if (shiftTimer_ > 0 || speed >= limit) drive = 0;
    int powered = 0;
    for (auto& wheel : wheels) powered += wheel.power && wheel.wheelCollider;
    // Where the centre of mass is, looked up at the first steered wheel, for all of them.
    bool centreKnown = false;
    float centre = 0;
    const bool idle = idleSeconds_ >= kIdleHoldAfter && speed < kIdleHoldSpeed * 3.6f;
    for (size_t i = 0; i < wheels.size(); ++i) {
        const CarPhysicsWheel& wheel = wheels[i];
        WheelCollider* w = wheel.wheelCollider.Get();
        if (!w) continue;
        // The engine cannot turn a spinning wheel past its top revolutions.
        bool revLimited = std::fabs(w->Rpm()) * ratio >= maxEngineRPM;
        float motor = wheel.power && powered > 0 && !revLimited ? drive / static_cast<float>(powered) : 0;
        float brake = wheel.brake ? std::max(brake_, handbrake_) * brakeTorque : 0;
        if (wheel.handbrake) brake = std::max(brake, handbrake_ * handbrakeTorque);
        if (idle && wheel.brake) brake = brakeTorque;
        WheelHit hit;
        if (w->GetGroundHit(hit)) {
            // Ask a tyre for a little less than it holds at its peak (its load changes within the
            // step); past the peak, for less than the ground gives now, so that it comes back.
            float peak = std::max(w->forwardFriction.extremumSlip, 0.01f);
            float best = 0.85f * w->forwardFriction.Evaluate(peak) * hit.force * w->radius;
            float now = 0.8f * w->forwardFriction.Evaluate(hit.forwardSlip) * hit.force * w->radius;
            float driveSlip = motor > 0 ? hit.forwardSlip : -hit.forwardSlip;
            float holding = driveSlip > peak ? now : best;
            if (tractionControl && motor != 0) motor = std::clamp(motor, -holding, holding);
            // Below a walking pace the brakes hold the car in full.
            if (antiLockBrakes && brake > 0 && motor == 0 && speed > kStandstill * 3.6f)
                brake = std::min(brake, std::fabs(hit.forwardSlip) > peak ? now : best);
        }
        w->motorTorque = motor;
        w->brakeTorque = brake;
        if (wheel.steer && !centreKnown) {
            centre = body_ ? body_->CenterOfMass().z : 0;
            centreKnown = true;
        }
        w->steerAngle = wheel.steer ? steer_ * steerAngle * SteerSide(i, *w, centre) : 0;
    }
    if (CarPhysicsTrailer* trailer = attachedTrailer.Get()) trailer->FollowTruck(*this);
}

float CarPhysicsController::SteerSide(size_t index, const WheelCollider& wheel, float centre) {
    if (steerSides_.size() != wheels.size()) steerSides_.assign(wheels.size(), {});
    KnownSteerSide& known = steerSides_[index];
    if (known.wheel == &wheel && std::memcmp(&known.centre, &centre, sizeof centre) == 0 &&
        !detail::ChainChangedSince(wheel.transform, transform, known.at))
        return known.side;
    known.wheel = &wheel;
    known.centre = centre;
    known.at = Transform::PlacementClock();
    // A steered wheel behind the centre of mass turns the other way, as on a forklift, so that a
    // right steer turns the car right whichever axle steers.
    known.side = transform->InverseTransformPoint(wheel.transform->Position()).z < centre ? -1.0f : 1.0f;
    return known.side;
}

void CarPhysicsController::LeanChassis(float dt) {
    Vector3 velocity = body_->Velocity();
    Transform* visible = chassis.Get();
    if (visible && dt > 0) {
        Vector3 acceleration = transform->InverseTransformDirection((velocity - lastVelocity_) / dt);
        // Braking dips the nose; a turn leans the body out of the curve.
        Vector3 target{-acceleration.z / kStandardGravity * foreAftLean, 0,
                       acceleration.x / kStandardGravity * sidewaysLean};
        lean_ = Vector3::Lerp(lean_, target, Mathf::Clamp01(dt * 5));
        visible->SetLocalRotation(Quaternion::Euler(lean_.x, 0, lean_.z));
    }
    lastVelocity_ = velocity;
}

void CarPhysicsController::Update() {
    AudioSource* sound = engineSound_.Get();
    if (!sound) return;
    if (engineRunning && !sound->IsPlaying()) sound->Play();
    if (!engineRunning && sound->IsPlaying()) sound->Stop();
    sound->pitch =
        CarPhysicsAudio::EnginePitch(engineRPM, minEngineRPM, maxEngineRPM, engineMinPitch, engineMaxPitch);
    sound->volume = 0.4f + 0.6f * gas_;
}

}  // namespace engine
