#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/physics/vehicle/car_physics_wheel.h"

namespace engine {

class AudioSource;
class CarPhysicsTrailer;
class Rigidbody;
class Transform;

// Drives a car on the wheel colliders of its body. Each physics step, while `canControl`, it reads
// the named axes of engine::Input: "Vertical" (forward throttle; backwards brakes, and reverses
// from a standstill), "Horizontal" (steering) and "Jump" (the brake, on every braked wheel and
// the hand brake). Without control the car holds itself with its brakes. The engine turns the
// powered wheels through an automatic gearbox, never past its top revolutions; above `maxSpeed`
// it stops pulling; anti-lock brakes and traction control keep the tyres near their best grip.
// `speed` (km/h),
// `engineRPM`, `currentGear` and `direction` are read-outs of the last step. With an engine clip
// the car plays it while the engine runs, its pitch following the revolutions. A coupled
// `CarPhysicsTrailer` brakes with the car. Without a wheel list it takes the wheels of its own body:
// front ones steer, rear ones drive and hold the hand brake, all brake.
class CarPhysicsController : public Behaviour {
    ENGINE_COMPONENT(CarPhysicsController, Behaviour)
public:
    bool canControl = true;
    bool engineRunning = true;

    // Read-outs.
    float speed = 0;  // km/h, however it moves
    float engineRPM = 0;
    int currentGear = 0;  // index into gearRatios
    int direction = 1;    // 1 forward, -1 reverse

    // Settings.
    std::vector<CarPhysicsWheel> wheels;
    float engineTorque = 300;  // N m, at the crank at its best
    float minEngineRPM = 800;
    float maxEngineRPM = 6500;
    std::vector<float> gearRatios{3.2f, 2.0f, 1.4f, 1.05f, 0.85f, 0.7f};
    float finalDriveRatio = 3.4f;
    float gearShiftUpRPM = 5600;
    float gearShiftDownRPM = 2400;
    float gearShiftSeconds = 0.25f;  // no drive while the gear changes
    float brakeTorque = 1500;        // N m a wheel at full brake
    float handbrakeTorque = 3000;
    // Ease a wheel's brake when it locks, and its drive when it spins, beyond the peak of its grip.
    bool antiLockBrakes = true;
    bool tractionControl = true;
    float steerAngle = 35;  // degrees at full lock
    float maxSpeed = 160;   // km/h
    // How far the visible body leans with acceleration: degrees per g, sideways and fore-aft.
    float sidewaysLean = 4;
    float foreAftLean = 4;
    Ref<Transform> chassis;  // the visible body that leans; none leans nothing
    Ref<AudioClip> engineClip;
    float engineMinPitch = 0.6f;
    float engineMaxPitch = 1.9f;

    // The coupled trailer, set by the trailer's coupling search.
    Ref<CarPhysicsTrailer> attachedTrailer;

    // Stops a running engine or starts a stopped one.
    void KillOrStartEngine();
    // What the driver did in the last step: throttle 0..1, brake 0..1, hand brake 0..1, steer -1..1.
    float Gas() const { return gas_; }
    float Brake() const { return brake_; }
    float Handbrake() const { return handbrake_; }
    float Steer() const { return steer_; }
    AudioSource* EngineSound() const;
    Rigidbody* Body() const { return body_; }

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    // Switched off, it leaves the car standing on its brakes.
    void OnDisable() override;

private:
    void FindWheels();
    void ReadInput(float forwardSpeed);
    void RunEngine(float dt, float forwardSpeed);
    // The current gear's ratio through the final drive; RunEngine keeps the gear in range.
    float GearRatio() const;
    void ApplyToWheels();
    // 1 for a steered wheel ahead of the centre of mass (`centre`, along the body's z), -1 behind it;
    // `index` is the wheel's place in `wheels`.
    float SteerSide(size_t index, const WheelCollider& wheel, float centre);
    void LeanChassis(float dt);

    Rigidbody* body_ = nullptr;
    Ref<AudioSource> engineSound_;
    float gas_ = 0;
    float brake_ = 0;
    float handbrake_ = 0;
    float steer_ = 0;
    float shiftTimer_ = 0;
    float idleSeconds_ = 0;  // since the last gas, brake or handbrake
    Vector3 lastVelocity_;
    Vector3 lean_;
    // Each steered wheel's side, worked out again only when the transforms between it and the body
    // or the centre of mass changed: a wheel stays where it is on a moving car.
    struct KnownSteerSide {
        const WheelCollider* wheel = nullptr;
        float centre = 0;
        std::uint64_t at = 0;  // placement clock when worked out
        float side = 1;
    };
    std::vector<KnownSteerSide> steerSides_;
};

}  // namespace engine
