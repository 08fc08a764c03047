// The wheel model: suspension at rest, sprung masses, spin from torque on the ground and in the
// air, brakes, grip, the visible wheel's pose, and wheels switched off and on.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/mathf.h"
#include "tests/engine/physics/physics_fixture.h"
#include "tests/engine/physics/vehicle_builder.h"

using namespace engine;
using testing_support::BuildVehicle;
using testing_support::RestingHeight;
using testing_support::VehicleSpec;

namespace {

class WheelColliderTest : public testing_support::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        MakeGround(500);
    }
};

TEST_F(WheelColliderTest, WheelCollider_CarRestsAtTheTargetPositionWithItsWeightShared) {
    VehicleSpec spec;
    spec.position = {0, 1.2f, 0};
    auto car = BuildVehicle(spec);
    StepPhysicsSeconds(3);
    EXPECT_NEAR(car.root->transform->Position().y, RestingHeight(spec), 0.01f);
    EXPECT_LT(Quaternion::Angle(car.root->transform->Rotation(), Quaternion::Identity()), 0.2f);
    float total = 0;
    for (WheelCollider* wheel : car.wheels) {
        EXPECT_TRUE(wheel->IsGrounded());
        EXPECT_NEAR(wheel->SprungMass(), 375, 1);
        total += wheel->SprungMass();
        WheelHit hit;
        ASSERT_TRUE(wheel->GetGroundHit(hit));
        EXPECT_NEAR(hit.force, 375 * 9.81f, 40);
        EXPECT_EQ(hit.collider->gameObject->Name(), "Ground");
    }
    EXPECT_NEAR(total, 1500, 0.5f);
}

TEST_F(WheelColliderTest, WheelCollider_SprungMassFollowsTheCentreOfMass) {
    VehicleSpec spec;
    spec.position = {0, 1.2f, 0};
    spec.hasCenterOfMass = true;
    spec.centerOfMass = {0, 0, 0.65f};  // a quarter of the wheelbase forward
    auto car = BuildVehicle(spec);
    StepPhysicsSeconds(2);
    // Front axle carries three quarters, rear one quarter; it still rests level.
    EXPECT_NEAR(car.wheels[0]->SprungMass(), 562.5f, 1);
    EXPECT_NEAR(car.wheels[3]->SprungMass(), 187.5f, 1);
    EXPECT_LT(Quaternion::Angle(car.root->transform->Rotation(), Quaternion::Identity()), 0.3f);
}

TEST_F(WheelColliderTest, WheelCollider_SpinIntegratesTorqueInTheAirAndBrakesStopIt) {
    VehicleSpec spec;
    spec.position = {0, 20, 0};
    auto car = BuildVehicle(spec);
    car.body->SetIsKinematic(true);
    WheelCollider* wheel = car.wheels[0];
    wheel->wheelDampingRate = 0;
    wheel->motorTorque = 100;
    StepPhysicsSeconds(0.5);
    EXPECT_FALSE(wheel->IsGrounded());
    float inertia = 0.5f * spec.wheelMass * spec.wheelRadius * spec.wheelRadius;
    float expected = 100 / inertia * 0.5f * 60 / (2 * Mathf::PI);
    EXPECT_NEAR(wheel->Rpm(), expected, expected * 0.01f);
    wheel->motorTorque = 0;
    wheel->brakeTorque = 1000;
    StepPhysicsSeconds(0.2);
    EXPECT_EQ(wheel->Rpm(), 0);
    // Hanging, the wheel sits at the end of its travel.
    Vector3 position;
    Quaternion rotation;
    wheel->GetWorldPose(position, rotation);
    EXPECT_NEAR(position.y, 20 + spec.wheelY - spec.suspension, 1e-4f);
}

TEST_F(WheelColliderTest, WheelCollider_WorldPoseFollowsSteerAndSpin) {
    VehicleSpec spec;
    spec.position = {0, 1.2f, 0};
    auto car = BuildVehicle(spec);
    StepPhysicsSeconds(2);
    WheelCollider* wheel = car.wheels[0];
    wheel->steerAngle = 30;
    Vector3 position;
    Quaternion rotation;
    wheel->GetWorldPose(position, rotation);
    // Its centre at the target position; its forward turned 30 degrees right.
    EXPECT_NEAR(position.y, spec.wheelRadius, 0.01f);
    EXPECT_NEAR(position.x, -0.8f, 0.01f);
    Vector3 forward = rotation * Vector3::Forward();
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), {forward.x, 0, forward.z}, Vector3::Up()), 30, 1);
}

TEST_F(WheelColliderTest, WheelCollider_DrivesBrakesAndHoldsOnTheGround) {
    VehicleSpec spec;
    spec.position = {0, 1.2f, 0};
    auto car = BuildVehicle(spec);
    StepPhysicsSeconds(1);
    for (int i : {2, 3}) car.wheels[i]->motorTorque = 600;
    StepPhysicsSeconds(3);
    float speed = car.body->Velocity().z;
    // 1200 N m over 0.34 m is about 3500 N on 1500 kg: some 2.3 m/s^2 less the wheels' own share.
    EXPECT_NEAR(speed, 6.8f, 0.8f);
    // Rolling, not slipping: the wheels turn at the ground speed.
    EXPECT_NEAR(car.wheels[0]->Rpm() * 2 * Mathf::PI / 60 * spec.wheelRadius, speed, 0.1f);
    for (WheelCollider* wheel : car.wheels) {
        wheel->motorTorque = 0;
        wheel->brakeTorque = 3000;
    }
    StepPhysicsSeconds(3);
    EXPECT_LT(car.body->Velocity().Magnitude(), 0.05f);
    float stoppedAt = car.root->transform->Position().z;
    // A sideways shove is held by the tyres.
    car.body->AddForce({3, 0, 0}, ForceMode::VelocityChange);
    StepPhysicsSeconds(2);
    EXPECT_LT(car.body->Velocity().Magnitude(), 0.05f);
    EXPECT_LT(std::fabs(car.root->transform->Position().x), 1.0f);
    EXPECT_NEAR(car.root->transform->Position().z, stoppedAt, 0.1f);
}

TEST_F(WheelColliderTest, WheelCollider_SwitchedOffExertsNothingAndStartsOverWhenBack) {
    VehicleSpec spec;
    spec.position = {0, 1.2f, 0};
    auto car = BuildVehicle(spec);
    StepPhysicsSeconds(2);
    for (WheelCollider* wheel : car.wheels) wheel->SetEnabled(false);
    StepPhysicsSeconds(1);
    // Down on its body box.
    EXPECT_NEAR(car.root->transform->Position().y, spec.bodySize.y / 2 - spec.bodyY, 0.03f);
    EXPECT_FALSE(car.wheels[0]->IsGrounded());
    for (WheelCollider* wheel : car.wheels) wheel->SetEnabled(true);
    StepPhysicsSeconds(2);
    EXPECT_NEAR(car.root->transform->Position().y, RestingHeight(spec), 0.02f);
}

}  // namespace
