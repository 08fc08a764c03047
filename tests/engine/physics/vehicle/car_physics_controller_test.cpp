// The car controller on the stepped fixed clock: acceleration, braking and steering figures,
// reverse, gears, the engine switch, control handed away, a car left alone coming to rest, body
// lean, engine sound and the package's sound sources.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/vehicle/car_physics_audio.h"
#include "engine/physics/vehicle/car_physics_controller.h"
#include "tests/engine/physics/physics_fixture.h"
#include "tests/engine/physics/vehicle_builder.h"

using namespace engine;
using testing_support::BuildVehicle;
using testing_support::Vehicle;
using testing_support::VehicleSpec;

namespace {

// Drives a four-wheeled test vehicle through axis overrides on a stepped clock and compares the
// controller's own figures with the body's velocity and the wheels' torques and angles. An
// override stays in force until it is replaced, so a test sets an axis once and then steps for
// seconds. Most tests start from MakeCar, which returns a car already settled on its springs.
// Those that must configure the controller before its first step build the vehicle themselves.
class CarPhysicsControllerTest : public testing_support::PhysicsFixture {
protected:
    // The base fixture is set up before anything is created in it. The ground is large because
    // full-throttle runs cover hundreds of metres.
    void SetUp() override {
        PhysicsFixture::SetUp();
        MakeGround(2000);
    }
    // Fills in the caller's Vehicle, so that a test can reach the wheels and body, and returns the
    // controller. The car starts 0.02 above its resting height and gets a second to settle.
    // Nothing is put in the controller's wheel list, so it runs with its default layout. Anything
    // a test sets on the returned controller comes after its first steps.
    CarPhysicsController* MakeCar(Vehicle& car) {
        VehicleSpec spec;
        spec.position = {0, testing_support::RestingHeight(spec) + 0.02f, 0};
        car = BuildVehicle(spec);
        auto* controller = car.root->AddComponent<CarPhysicsController>();
        StepPhysicsSeconds(1);
        return controller;
    }
    // Steps until `done` or `seconds` run out; the seconds it took.
    template <typename F>
    float StepUntil(F done, float seconds) {
        // The condition is tested before each step, so one that already holds returns 0 without
        // moving the world. It is not tested again after the last step, and a run that times out
        // returns the full limit.
        for (float t = 0; t < seconds; t += static_cast<float>(kStep)) {
            if (done()) return t;
            Step(1, kStep);
        }
        return seconds;
    }
};

TEST_F(CarPhysicsControllerTest, CarPhysicsController_AcceleratesBrakesAndSteersPlausibly) {
    Vehicle car;
    CarPhysicsController* controller = MakeCar(car);
    Input::SetAxisOverride("Vertical", 1);
    // A timeout returns 30, which the upper bound below also rejects.
    float to100 = StepUntil([&] { return controller->speed >= 100; }, 30);
    EXPECT_GT(to100, 6);
    EXPECT_LT(to100, 16);
    EXPECT_GE(controller->currentGear, 1);
    EXPECT_GT(controller->engineRPM, controller->minEngineRPM);
    EXPECT_LE(controller->engineRPM, controller->maxEngineRPM);
    // Straight ahead all the way.
    EXPECT_LT(std::fabs(car.root->transform->Position().x), 0.5f);

    float brakeFrom = car.root->transform->Position().z;
    Input::SetAxisOverride("Vertical", -1);
    // Signed forward velocity is used, with a threshold just above zero, because the same input
    // goes on to select reverse once the car has stopped.
    float stopIn = StepUntil([&] { return car.body->Velocity().z < 0.3f; }, 20);
    // 100 km/h is 27.8 m/s, and v squared over 2a gives about 39 m at 1 g and 56 m at 0.7 g. The
    // bounds leave some room on both sides.
    float stopDistance = car.root->transform->Position().z - brakeFrom;
    // From 100 km/h: about 0.7 to 1 g on dry tyres.
    EXPECT_GT(stopDistance, 35);
    EXPECT_LT(stopDistance, 65);
    EXPECT_LT(std::fabs(car.root->transform->Position().x), 1.0f);

    // Full lock at a walking pace: the bicycle model's circle, wheelbase over sin(lock).
    Input::SetAxisOverride("Vertical", 0.25f);
    Input::SetAxisOverride("Horizontal", 1);
    StepPhysicsSeconds(3);
    // The throttle is eased and the car given two more seconds, because speed over yaw rate is the
    // radius only in a steady turn.
    Input::SetAxisOverride("Vertical", 0.1f);
    StepPhysicsSeconds(2);
    float yawRate = car.body->AngularVelocity().y;
    float v = car.body->Velocity().Magnitude();
    // Metres per second over radians per second gives metres: 5 m/s at 0.5 rad/s is a circle of 10
    // m.
    float radius = v / yawRate;
    // The steering angle is in degrees and sin needs radians. With the 2.6 m wheelbase, a lock of
    // 30 degrees would give 2.6 / 0.5 = 5.2 m.
    float expected = 2.6f / std::sin(controller->steerAngle * Mathf::Deg2Rad);
    EXPECT_GT(yawRate, 0);  // steering right turns right
    EXPECT_NEAR(radius, expected, 0.25f * expected);
    std::printf(
        "[ figures  ] car 1500 kg: 0-100 km/h in %.1f s; 100-0 km/h in %.1f s over %.1f m; full lock circle "
        "%.1f m "
        "(bicycle model %.1f m) at %.1f km/h\n",
        to100, stopIn, stopDistance, radius, expected, v * 3.6f);
}

TEST_F(CarPhysicsControllerTest, CarPhysicsController_SteeringTheRearAxleRightStillTurnsRight) {
    // A forklift's layout: the front axle drives, the rear one steers, turning the other way.
    VehicleSpec spec;
    spec.position = {0, testing_support::RestingHeight(spec) + 0.02f, 0};
    Vehicle car = BuildVehicle(spec);
    auto* controller = car.root->AddComponent<CarPhysicsController>();
    // Wheels 0 and 1 are the front pair, 2 and 3 the rear. The list is filled before the first
    // step, so the controller never runs with its default layout here.
    for (size_t k = 0; k < car.wheels.size(); ++k) {
        const bool rear = k >= 2;
        controller->wheels.push_back({car.wheels[k], rear, !rear, true, !rear});
    }
    StepPhysicsSeconds(1);
    Input::SetAxisOverride("Vertical", 0.4f);
    Input::SetAxisOverride("Horizontal", 1);
    StepPhysicsSeconds(3);
    EXPECT_LT(car.wheels[2]->steerAngle, 0) << "the rear wheels point left";
    // The controller keeps the driver's angle and the rear wheels get its negative: 20 to the
    // right becomes -20 at the wheel, which swings the tail left and the nose right.
    EXPECT_NEAR(car.wheels[2]->steerAngle, -controller->steerAngle, 1e-4f);
    EXPECT_GT(car.body->AngularVelocity().y, 0.1f) << "steering right turns right";
    EXPECT_GT(car.root->transform->Position().x, 1) << "and ends up to the right";
}

TEST_F(CarPhysicsControllerTest, CarPhysicsController_TopSpeedAndReverse) {
    Vehicle car;
    CarPhysicsController* controller = MakeCar(car);
    controller->maxSpeed = 60;
    Input::SetAxisOverride("Vertical", 1);
    StepPhysicsSeconds(15);
    EXPECT_NEAR(controller->speed, 60, 3);
    Input::SetAxisOverride("Vertical", -1);
    // Pulling back while rolling forward brakes first. The direction flips only near standstill,
    // which the speed check below confirms.
    StepUntil([&] { return controller->direction < 0; }, 15);
    EXPECT_LT(controller->speed, 4);
    StepPhysicsSeconds(8);
    // Backwards, at a quarter of the top speed at most.
    EXPECT_EQ(controller->direction, -1);
    EXPECT_LT(car.body->Velocity().z, -3);
    // The speed reads positive in reverse too. A quarter of 60 is 15 km/h, or about 4.2 m/s
    // backwards, which also satisfies the velocity check above.
    EXPECT_NEAR(controller->speed, 15, 1.5f);
    Input::SetAxisOverride("Vertical", 1);
    StepPhysicsSeconds(3);
    EXPECT_EQ(controller->direction, 1);
    EXPECT_GT(car.body->Velocity().z, 0);
}

TEST_F(CarPhysicsControllerTest, CarPhysicsController_EngineStopsAndStarts) {
    Vehicle car;
    CarPhysicsController* controller = MakeCar(car);
    Input::SetAxisOverride("Vertical", 1);
    StepPhysicsSeconds(3);
    float moving = controller->speed;
    EXPECT_GT(moving, 20);
    controller->KillOrStartEngine();
    EXPECT_FALSE(controller->engineRunning);
    // The throttle override is still at 1, so the zero torque and revolutions below come from the
    // stopped engine and not from a released pedal.
    StepPhysicsSeconds(3);
    EXPECT_LT(controller->speed, moving);
    EXPECT_EQ(controller->engineRPM, 0);
    for (WheelCollider* wheel : car.wheels) EXPECT_EQ(wheel->motorTorque, 0);
    controller->KillOrStartEngine();
    // Running is checked only after these steps, so a start that takes a moment also passes.
    StepPhysicsSeconds(2);
    EXPECT_TRUE(controller->engineRunning);
    EXPECT_GT(controller->engineRPM, controller->minEngineRPM - 1);
    EXPECT_GT(car.wheels[2]->motorTorque, 0);
}

TEST_F(CarPhysicsControllerTest, CarPhysicsController_WithoutControlIgnoresTheAxesAndHolds) {
    Vehicle car;
    CarPhysicsController* controller = MakeCar(car);
    Input::SetAxisOverride("Vertical", 1);
    StepPhysicsSeconds(2);
    controller->canControl = false;
    // The field is overwritten by hand, so the controller has to work out the real speed again
    // once control returns.
    controller->speed = 0;  // as the vehicle kinds do when they take control away
    Input::SetAxisOverride("Horizontal", 1);
    // Both axes are held at full while control is away. Zero steering and motor torque on every
    // wheel therefore show that the axes are ignored, and the brake torque shows that the car is
    // held.
    StepPhysicsSeconds(4);
    EXPECT_LT(controller->speed, 0.5f);
    for (WheelCollider* wheel : car.wheels) {
        EXPECT_EQ(wheel->steerAngle, 0);
        EXPECT_EQ(wheel->motorTorque, 0);
        EXPECT_GT(wheel->brakeTorque, 0);
    }
    controller->canControl = true;
    // The overrides were never released, so throttle and steering act again as soon as control is
    // back.
    StepPhysicsSeconds(2);
    EXPECT_GT(controller->speed, 10);
    EXPECT_NEAR(car.wheels[0]->steerAngle, controller->steerAngle, 1e-4f);
}

TEST_F(CarPhysicsControllerTest, CarPhysicsController_LeftAloneAtACrawlComesToRest) {
    Vehicle car;
    MakeCar(car);
    // Coasting with nobody at the controls, it is not held at speed...
    car.body->AddForce({0, 0, 5}, ForceMode::VelocityChange);
    // No axis is set in this test, so whatever slows the car is its own resistance, and that may
    // take less than 0.5 m/s in four seconds.
    StepPhysicsSeconds(4);
    EXPECT_GT(car.body->Velocity().z, 4.5f);
    // ...but at a crawl it comes to rest within moments instead of rolling on.
    car.body->AddForce({0, 0, 0.15f - car.body->Velocity().z}, ForceMode::VelocityChange);
    // The push above cancels the current velocity and leaves 0.15 m/s: at 4.8 m/s it would be
    // -4.65.
    StepPhysicsSeconds(2);
    EXPECT_LT(car.body->Velocity().Magnitude(), 0.01f);
    float stoppedAt = car.root->transform->Position().z;
    // Still rolling at 0.15 m/s, the car would cover 0.75 m in this time, far beyond the tolerance
    // below.
    StepPhysicsSeconds(5);
    EXPECT_NEAR(car.root->transform->Position().z, stoppedAt, 0.01f);
}

TEST_F(CarPhysicsControllerTest, CarPhysicsController_SwitchedOffLeavesTheCarOnItsBrakes) {
    Vehicle car;
    CarPhysicsController* controller = MakeCar(car);
    Input::SetAxisOverride("Vertical", 1);
    StepPhysicsSeconds(3);
    controller->SetEnabled(false);
    // No step runs between switching off and these checks, so disabling must itself clear the
    // motor torque and set the brakes. A disabled controller gets no later update in which to do
    // it.
    for (WheelCollider* wheel : car.wheels) {
        EXPECT_EQ(wheel->motorTorque, 0);
        EXPECT_GT(wheel->brakeTorque, 0);
    }
    StepPhysicsSeconds(4);
    EXPECT_LT(car.body->Velocity().Magnitude(), 0.1f);
}

TEST_F(CarPhysicsControllerTest, CarPhysicsController_JumpIsTheBrake) {
    Vehicle car;
    CarPhysicsController* controller = MakeCar(car);
    Input::SetAxisOverride("Vertical", 1);
    StepPhysicsSeconds(4);
    // The throttle is released first because its override would otherwise stay at 1 and work
    // against the brake.
    Input::SetAxisOverride("Vertical", 0);
    Input::SetAxisOverride("Jump", 1);
    StepPhysicsSeconds(4);
    EXPECT_LT(controller->speed, 0.5f);
    EXPECT_EQ(controller->Handbrake(), 1);
    // A rear wheel must carry at least the handbrake torque and a front wheel at least the foot
    // brake's, so Jump works both.
    EXPECT_GE(car.wheels[3]->brakeTorque, controller->handbrakeTorque);
    EXPECT_GE(car.wheels[0]->brakeTorque, controller->brakeTorque);
}

TEST_F(CarPhysicsControllerTest, CarPhysicsController_BodyLeansWithAcceleration) {
    Vehicle car;
    GameObject* shell = car.root;
    CarPhysicsController* controller = MakeCar(car);
    (void)shell;
    // The leaning part is a separate child with no collider, so turning it leaves the car's
    // physics shape alone.
    GameObject* visible = Create("Visible");
    visible->transform->SetParent(car.root->transform, false);
    controller->chassis = visible->transform;
    Input::SetAxisOverride("Vertical", 1);
    StepPhysicsSeconds(4);
    Input::SetAxisOverride("Vertical", -1);
    // The braking is kept short so that the lean is read while the car is still slowing; at a
    // standstill there would be nothing to lean against.
    StepPhysicsSeconds(0.6);
    // Braking dips the nose (a positive turn about x).
    float pitch = Mathf::DeltaAngle(0, visible->transform->LocalEulerAngles().x);
    // DeltaAngle makes the angle signed, so 358 degrees would read as -2 and fail here instead of
    // passing as a large dip.
    EXPECT_GT(pitch, 1);
    EXPECT_LT(pitch, controller->foreAftLean * 1.5f);
    controller->foreAftLean = 0;
    // With the lean set to zero the body has to come back level, and it gets half a second to do
    // so gradually.
    StepPhysicsSeconds(0.5);
    EXPECT_LT(std::fabs(Mathf::DeltaAngle(0, visible->transform->LocalEulerAngles().x)), 0.3f);
}

TEST_F(CarPhysicsControllerTest, CarPhysicsController_EngineSoundFollowsTheRevolutions) {
    auto clip = AudioClip::Create("engine", 44100, 1, 44100);
    Vehicle car;
    VehicleSpec spec;
    spec.position = {0, testing_support::RestingHeight(spec), 0};
    car = BuildVehicle(spec);
    auto* controller = car.root->AddComponent<CarPhysicsController>();
    // The clip is set before the first step, so it is there when the controller sets up its sound.
    // MakeCar would already have stepped.
    controller->engineClip = clip.get();
    StepPhysicsSeconds(1);
    AudioSource* sound = controller->EngineSound();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->gameObject->Name(), "Engine Sound");
    EXPECT_EQ(sound->transform->Parent(), car.root->transform);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_TRUE(sound->loop);
    float idlePitch = sound->pitch;
    EXPECT_NEAR(idlePitch, controller->engineMinPitch, 0.05f);
    Input::SetAxisOverride("Vertical", 1);
    StepPhysicsSeconds(2);
    EXPECT_GT(sound->pitch, idlePitch + 0.3f);
    controller->KillOrStartEngine();
    // No step comes after the switch, so stopping the engine must silence the source within the
    // call.
    EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(CarPhysicsControllerTest, CarPhysicsAudio_CreatesSourcesOnTheVehicle) {
    auto clip = AudioClip::Create("tick", 4410, 1, 44100);
    GameObject* truck = Create("Truck");
    // Volume 0 with both flags true gives a source that runs silently in a loop, so it can be
    // heard later just by raising its volume. The second source has both flags false and stays
    // stopped.
    AudioSource* flash =
        CarPhysicsAudio::CreateAudioSource(truck, "flashSound", 20, 100, 0, clip.get(), true, true);
    AudioSource* squeal =
        CarPhysicsAudio::CreateAudioSource(truck, "breakSound", 20, 100, 1, clip.get(), false, false);
    ASSERT_NE(flash, nullptr);
    ASSERT_NE(squeal, nullptr);
    EXPECT_EQ(truck->transform->Find("flashSound"), flash->transform);
    EXPECT_EQ(flash->minDistance, 20);
    EXPECT_EQ(flash->maxDistance, 100);
    EXPECT_EQ(flash->volume, 0);
    EXPECT_TRUE(flash->loop);
    EXPECT_TRUE(flash->IsPlaying());
    EXPECT_EQ(squeal->volume, 1);
    EXPECT_FALSE(squeal->loop);
    EXPECT_FALSE(squeal->IsPlaying());
    EXPECT_EQ(squeal->clip.Get(), clip.get());
    // Without a vehicle to attach to, the call returns null and leaves a log message naming
    // itself, which the next check looks for.
    EXPECT_EQ(CarPhysicsAudio::CreateAudioSource(nullptr, "x", 1, 2, 1, clip.get(), false, false), nullptr);
    EXPECT_TRUE(Logged().Contains("CreateAudioSource"));
}

}  // namespace
