// Joints: hinge limits held under load, its motor and angle, fixed and configurable joints, and a
// character joint connected and released at run time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/character_joint.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/hinge_joint.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;

namespace {

class JointTest : public testing_support::PhysicsFixture {
protected:
    // A 10 kg door 1 m wide hinged to the world at its left edge about the vertical.
    HingeJoint* MakeDoor(Rigidbody*& door) {
        door = MakeBox({0.5f, 1, 0}, {1, 2, 0.1f}, 10, "Door");
        door->SetUseGravity(false);
        auto* hinge = door->gameObject->AddComponent<HingeJoint>();
        hinge->anchor = {-0.5f, 0, 0};
        hinge->axis = {0, 1, 0};
        return hinge;
    }
};

TEST_F(JointTest, HingeJoint_LimitsHoldUnderLoad) {
    Rigidbody* door;
    HingeJoint* hinge = MakeDoor(door);
    hinge->useLimits = true;
    hinge->limits = {-45, 45};
    StepPhysics(1);
    for (float torque : {2000.0f, -2000.0f}) {
        float extreme = 0;
        for (int i = 0; i < 150; ++i) {
            door->AddTorque({0, torque, 0});
            Step(1, kStep);
            extreme = torque > 0 ? std::max(extreme, hinge->Angle()) : std::min(extreme, hinge->Angle());
        }
        // Pushed about +y the door turns the positive way, and stops at the limit.
        EXPECT_NEAR(extreme, torque > 0 ? 45 : -45, 0.5f) << torque;
        EXPECT_NEAR(hinge->Angle(), torque > 0 ? 45 : -45, 0.5f) << torque;
    }
    // The hinge itself stays put: the anchor is where it was.
    Vector3 anchor = door->transform->TransformPoint({-0.5f, 0, 0});
    EXPECT_NEAR(Vector3::Distance(anchor, {0, 1, 0}), 0, 0.01f);
}

TEST_F(JointTest, HingeJoint_MotorDrivesAtItsSpeedAndLimitsChangeAtRunTime) {
    Rigidbody* door;
    HingeJoint* hinge = MakeDoor(door);
    hinge->useMotor = true;
    hinge->motor = {90, 500};
    StepPhysicsSeconds(0.5);
    EXPECT_NEAR(hinge->Velocity(), 90, 2);
    EXPECT_NEAR(hinge->Angle(), 45, 5);
    // Limits set now keep the zero where the joint began, not where the door stands.
    hinge->useLimits = true;
    hinge->limits = {-10, 60};
    StepPhysicsSeconds(1);
    EXPECT_NEAR(hinge->Angle(), 60, 1);
}

TEST_F(JointTest, FixedJoint_KeepsTwoBodiesTogether) {
    MakeGround();
    Rigidbody* base = MakeBox({0, 3, 0}, {1, 1, 1}, 5, "Base");
    Rigidbody* arm = MakeBox({1.5f, 3, 0}, {2, 0.2f, 0.2f}, 1, "Arm");
    arm->gameObject->AddComponent<FixedJoint>()->connectedBody = base;
    StepPhysicsSeconds(3);
    Vector3 offset = base->transform->InverseTransformPoint(arm->transform->Position());
    EXPECT_NEAR(offset.x, 1.5f, 0.02f);
    EXPECT_NEAR(offset.y, 0, 0.02f);
    EXPECT_LT(Quaternion::Angle(base->transform->Rotation(), arm->transform->Rotation()), 1.0f);
}

TEST_F(JointTest, ConfigurableJoint_LimitedSlideHeldUnderLoad) {
    Rigidbody* carriage = MakeBox({0, 1, 0}, {0.5f, 0.5f, 0.5f}, 5, "Carriage");
    carriage->SetUseGravity(false);
    auto* slide = carriage->gameObject->AddComponent<ConfigurableJoint>();
    slide->xMotion = ConfigurableJointMotion::Limited;
    slide->linearLimit = {0.5f};
    for (auto* motion : {&slide->yMotion, &slide->zMotion, &slide->angularXMotion, &slide->angularYMotion,
                         &slide->angularZMotion})
        *motion = ConfigurableJointMotion::Locked;
    StepPhysics(1);
    float farthest = 0;
    for (int i = 0; i < 150; ++i) {
        carriage->AddForce({5000, 3000, 1000});
        carriage->AddTorque({200, 200, 200});
        Step(1, kStep);
        farthest = std::max(farthest, carriage->transform->Position().x);
    }
    EXPECT_NEAR(farthest, 0.5f, 0.01f);
    EXPECT_NEAR(carriage->transform->Position().y, 1, 0.01f);
    EXPECT_NEAR(carriage->transform->Position().z, 0, 0.01f);
    EXPECT_LT(Quaternion::Angle(carriage->transform->Rotation(), Quaternion::Identity()), 0.5f);
}

TEST_F(JointTest, CharacterJoint_ConnectedAndReleasedAtRunTime) {
    MakeGround();
    Rigidbody* truck = MakeBox({0, 1, 0}, {2, 2, 4}, 2000, "Truck");
    Rigidbody* trailer = MakeBox({0, 1, -5}, {2, 2, 4}, 1000, "Trailer");
    auto* hitch = trailer->gameObject->AddComponent<CharacterJoint>();
    hitch->anchor = {0, 0, 2.5f};
    hitch->axis = {0, 1, 0};
    hitch->lowTwistLimit = {-80};
    hitch->highTwistLimit = {80};
    hitch->swing1Limit = {10};
    hitch->swing2Limit = {10};
    // Joined to the world until it gets its truck: it stays where it is.
    hitch->connectedBody = nullptr;
    StepPhysicsSeconds(1);
    hitch->connectedBody = truck;
    StepPhysics(1);
    // The anchor met the truck 0.5 m behind its back: that is where it joins.
    EXPECT_NEAR(hitch->connectedAnchor.z, -2.5f, 1e-3f);
    truck->SetVelocity({0, 0, 4});
    for (int i = 0; i < 100; ++i) {
        truck->AddForce({0, 0, 30000});
        Step(1, kStep);
    }
    float gap = truck->transform->Position().z - trailer->transform->Position().z;
    EXPECT_NEAR(gap, 5, 0.05f);
    EXPECT_GT(trailer->transform->Position().z, 1);
    // Released, the trailer is held by the world where it was (no connected body) while the truck
    // pulls away.
    hitch->connectedBody = nullptr;
    Step(1, kStep);
    float releasedAt = trailer->transform->Position().z;
    for (int i = 0; i < 50; ++i) {
        truck->AddForce({0, 0, 60000});
        Step(1, kStep);
    }
    EXPECT_GT(truck->transform->Position().z - trailer->transform->Position().z, 5.5f);
    EXPECT_NEAR(trailer->transform->Position().z, releasedAt, 0.05f);
}

TEST_F(JointTest, Joint_WithoutARigidbodySaysSoAndHoldsNothing) {
    Create("Lonely")->AddComponent<FixedJoint>();
    StepPhysics(1);
    EXPECT_TRUE(Logged().Contains("A joint needs a Rigidbody"));
}

}  // namespace
