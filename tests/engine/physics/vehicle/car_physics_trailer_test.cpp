// The trailer's coupling search and braking, and a loaded truck with a trailer around a tight
// curve on the stepped fixed clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "tests/engine/physics/physics_fixture.h"
#include "tests/engine/physics/vehicle/truck_rig.h"

using namespace engine;
using testing_support::BuildTruckRig;
using testing_support::TruckRig;

namespace {

// Each test builds a tractor and semi-trailer with BuildTruckRig on the ground laid in SetUp,
// feeds the controller through Input axis overrides and steps the physics by hand. The results are
// read back from wheel torques, the joint's connected body, the links between controller and
// coupling, and the poses of both roots. An override has to be set before the steps it is meant to
// act on. SearchCoupling is called by the tests themselves, after the rig has had time to settle
// on its wheels.
class CarPhysicsTrailerTest : public testing_support::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        MakeGround(2000);
    }
};

TEST_F(CarPhysicsTrailerTest, CarPhysicsTrailer_CouplingSearchJoinsTheNearestTruckAndBrakesWithIt) {
    // With `connect` false the hitch starts without a connected body, so any link seen later was
    // made by SearchCoupling.
    TruckRig rig = BuildTruckRig({0, 0, 0}, false);
    // A second truck far away is not the one.
    testing_support::VehicleSpec far;
    far.name = "Far";
    // RestingHeight puts the root where the wheels already carry it, 0.1 + 0.125 + 0.34 = 0.565
    // for the default spec, so this vehicle does not drop at the start.
    far.position = {40, testing_support::RestingHeight(far), 0};
    testing_support::BuildVehicle(far).root->AddComponent<CarPhysicsController>();
    StepPhysicsSeconds(1);
    // Until the search runs, a second of stepping must leave the trailer alone and held on its
    // parking brake.
    EXPECT_EQ(rig.coupling->Truck(), nullptr);
    for (WheelCollider* wheel : rig.trailer.wheels)
        EXPECT_EQ(wheel->brakeTorque, rig.coupling->parkingBrakeTorque);
    ASSERT_TRUE(rig.coupling->SearchCoupling());
    // The link is kept in three places: the coupling knows the controller, the controller knows
    // the coupling, and the joint holds the truck's body. All three have to agree.
    EXPECT_EQ(rig.coupling->Truck(), rig.controller);
    EXPECT_EQ(rig.controller->attachedTrailer.Get(), rig.coupling);
    EXPECT_EQ(rig.hitch->connectedBody.Get(), rig.truck.body);

    Input::SetAxisOverride("Vertical", 1);
    StepPhysicsSeconds(6);
    EXPECT_GT(rig.controller->speed, 15);
    // Trailer wheels are never driven, and the parking torque has to be gone while the truck
    // pulls, or it would drag against its own trailer.
    for (WheelCollider* wheel : rig.trailer.wheels) {
        EXPECT_EQ(wheel->motorTorque, 0);
        EXPECT_EQ(wheel->brakeTorque, 0);
    }
    // The trailer came along, hitched.
    float gap =
        Vector3::Distance(rig.truck.root->transform->Position(), rig.trailer.root->transform->Position());
    // 6.7 is the distance BuildTruckRig sets between the roots, which start at equal height. The
    // anchor 4.5 ahead of the trailer's root therefore lies at -6.7 + 4.5 = -2.2 on the truck,
    // between its rear axles at -1.6 and -2.9.
    EXPECT_NEAR(gap, 6.7f, 0.1f);
    Input::SetAxisOverride("Vertical", 0);
    Input::SetAxisOverride("Jump", 1);
    // Two steps are enough for the handbrake to reach the trailer's wheels, and the torque is
    // checked while the rig is still moving.
    StepPhysics(2);
    for (WheelCollider* wheel : rig.trailer.wheels) EXPECT_GT(wheel->brakeTorque, 0);
    StepPhysicsSeconds(6);
    EXPECT_LT(rig.controller->speed, 1);
    // The handbrake is released before unhitching, so torque found on the trailer afterwards is
    // its own parking brake and not the truck's input.
    Input::SetAxisOverride("Jump", 0);

    // Unhitched by clearing the joint: the trailer lets go and holds its own brakes.
    rig.hitch->connectedBody = nullptr;
    // Nothing on the coupling is called here: it has to notice the cleared joint while stepping
    // and drop both links.
    StepPhysics(2);
    EXPECT_EQ(rig.coupling->Truck(), nullptr);
    EXPECT_EQ(rig.controller->attachedTrailer.Get(), nullptr);
    for (WheelCollider* wheel : rig.trailer.wheels)
        EXPECT_EQ(wheel->brakeTorque, rig.coupling->parkingBrakeTorque);
}

TEST_F(CarPhysicsTrailerTest, CarPhysicsTrailer_NoTruckInReachIsReported) {
    TruckRig rig = BuildTruckRig({0, 0, 0}, false);
    // A truck with a controller is still in the scene, so the search fails on distance alone: the
    // kingpin now sits at z = -26.7 + 4.5 = -22.2.
    rig.trailer.root->transform->SetPosition(rig.trailer.root->transform->Position() + Vector3{0, 0, -20});
    StepPhysicsSeconds(0.5);
    EXPECT_FALSE(rig.coupling->SearchCoupling());
    EXPECT_TRUE(Logged().Contains("found no car"));
    EXPECT_EQ(rig.hitch->connectedBody.Get(), nullptr);
}

TEST_F(CarPhysicsTrailerTest, LoadedTruckWithTrailer_StaysUprightOnA30MetreCurveAt40Kmh) {
    // The truck starts heading +z on a circle of 30 m about (30, 0, 0), turning right.
    const Vector3 centre{30, 0, 0};
    const float radius = 30;
    const float target = 40;  // km/h
    TruckRig rig = BuildTruckRig({0, 0, 0}, true);
    StepPhysicsSeconds(1);
    // The joint is already connected to the truck here, and the search must still succeed in that
    // state.
    ASSERT_TRUE(rig.coupling->SearchCoupling());
    float worstTruckRoll = 0, worstTrailerRoll = 0, worstOffset = 0, lateral = 0;
    float lapped = 0;
    Vector3 last = rig.truck.root->transform->Position() - centre;
    for (int i = 0; i < 2000; ++i) {
        Transform* t = rig.truck.root->transform;
        // Pure pursuit of a point 12 m ahead on the circle, and the speed held at the target.
        Vector3 from = t->Position() - centre;
        // Angles run from +z towards +x, so adding to one moves clockwise seen from above, a right
        // turn. At the start `from` is (-30, 0, 0), or -90 degrees; 12 / 30 = 0.4 rad more gives
        // about -67 degrees and an aim near (2.4, 0, 11.7).
        float angle = std::atan2(from.x, from.z) + 12 / radius;
        Vector3 aim = centre + Vector3{std::sin(angle), 0, std::cos(angle)} * radius;
        Vector3 local = t->InverseTransformPoint(aim);
        float alpha = std::atan2(local.x, local.z);
        // 5.1 is the truck's span from front to rearmost axle, 2.2 + 2.9. At the start alpha is
        // about 0.2 rad, which gives atan(10.2 * 0.199 / 12), about 9.6 degrees.
        float steer = std::atan(2 * 5.1f * std::sin(alpha) / 12) * Mathf::Rad2Deg;
        Input::SetAxisOverride("Horizontal", Mathf::Clamp(steer / rig.controller->steerAngle, -1.0f, 1.0f));
        // Proportional control: full throttle until 3.3 km/h below the target, 0.6 at 38 km/h, and
        // negative above 40.
        Input::SetAxisOverride("Vertical",
                               Mathf::Clamp((target - rig.controller->speed) * 0.3f, -1.0f, 1.0f));
        Step(1, kStep);
        if (i < 1000) continue;  // the first 20 s bring it up to speed on the circle
        Vector3 now = rig.truck.root->transform->Position() - centre;
        lapped += std::fabs(Vector3::SignedAngle(last, now, Vector3::Up()));
        last = now;
        // Euler angles may come back as 358 for a lean of 2 degrees; DeltaAngle wraps them so that
        // both directions compare as small rolls.
        auto roll = [](Transform* body) { return std::fabs(Mathf::DeltaAngle(0, body->EulerAngles().z)); };
        worstTruckRoll = std::max(worstTruckRoll, roll(rig.truck.root->transform));
        worstTrailerRoll = std::max(worstTrailerRoll, roll(rig.trailer.root->transform));
        // `now` is relative to the centre, so its length is the distance from it. The root's
        // height of about 0.85 adds only some 0.01 m.
        worstOffset = std::max(worstOffset, std::fabs(Vector3::Distance(now, Vector3()) - radius));
        Vector3 v = rig.truck.body->Velocity();
        // v squared over r: 40 km/h is 11.1 m/s, so about 4.1 m/s^2, or 0.42 g.
        lateral = std::max(lateral, v.SqrMagnitude() / radius);
        // Up().y is the cosine of the tilt, so 0.9 allows about 26 degrees in any direction; the
        // assertion ends the run at the first step beyond that.
        ASSERT_GT(rig.truck.root->transform->Up().y, 0.9f) << "truck tipping at step " << i;
        ASSERT_GT(rig.trailer.root->transform->Up().y, 0.9f) << "trailer tipping at step " << i;
    }
    EXPECT_NEAR(rig.controller->speed, target, 3);
    EXPECT_LT(worstOffset, 2.5f);
    EXPECT_GT(lapped, 300);  // most of a lap at speed
    EXPECT_LT(worstTruckRoll, 8);
    EXPECT_LT(worstTrailerRoll, 8);
    for (WheelCollider* wheel : rig.truck.wheels) EXPECT_TRUE(wheel->IsGrounded());
    for (WheelCollider* wheel : rig.trailer.wheels) EXPECT_TRUE(wheel->IsGrounded());
    std::printf(
        "[ figures  ] truck 7 t + trailer 14 t on R 30 m at %.1f km/h: lateral %.2f g, worst roll truck %.1f "
        "deg, "
        "trailer %.1f deg, off the line by %.2f m at most\n",
        rig.controller->speed, lateral / 9.81f, worstTruckRoll, worstTrailerRoll, worstOffset);
}

}  // namespace
