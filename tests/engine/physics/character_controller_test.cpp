// The character controller: falling under gravity onto the ground, walking and sliding along
// walls, slopes it cannot climb, and triggers that see it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "tests/engine/physics/contact_recorder.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;

namespace {

class CharacterControllerTest : public testing_support::PhysicsFixture {
protected:
    CharacterController* MakeWalker(Vector3 at) {
        GameObject* walker = Create("Walker");
        walker->transform->SetPosition(at);
        auto* controller = walker->AddComponent<CharacterController>();
        controller->center = {0, 1, 0};  // feet at the object's origin
        return controller;
    }
    // Frames of one fixed step, the controller moved in each.
    void Walk(CharacterController* controller, Vector3 speed, int steps) {
        for (int i = 0; i < steps; ++i) {
            controller->SimpleMove(speed);
            Step(1, kStep);
        }
    }
};

TEST_F(CharacterControllerTest, CharacterController_FallsUnderGravityAndStandsOnTheGround) {
    MakeGround();
    CharacterController* walker = MakeWalker({0, 3, 0});
    Walk(walker, {}, 5);
    EXPECT_FALSE(walker->IsGrounded());
    EXPECT_LT(walker->Velocity().y, -0.5f);
    Walk(walker, {}, 100);
    EXPECT_TRUE(walker->IsGrounded());
    EXPECT_NEAR(walker->transform->Position().y, 0, 0.01f);
    EXPECT_NE(walker->Flags() & static_cast<int>(CollisionFlags::Below), 0);
    // Walking: 2 m/s for a second.
    Walk(walker, {2, 0, 0}, 50);
    EXPECT_NEAR(walker->transform->Position().x, 2, 0.05f);
    EXPECT_NEAR(walker->transform->Position().y, 0, 0.01f);
    EXPECT_NEAR(walker->Velocity().x, 2, 0.05f);
}

TEST_F(CharacterControllerTest, CharacterController_SlidesAlongAWallAndStopsAtASteepSlope) {
    MakeGround();
    GameObject* wall = Create("Wall");
    wall->transform->SetPosition({0, 1, 2});
    wall->AddComponent<BoxCollider>()->size = {20, 2, 0.2f};
    CharacterController* walker = MakeWalker({0, 0, 0});
    Walk(walker, {}, 5);
    // Into the wall at 45 degrees: it ends against it, having slid along.
    Walk(walker, {2, 0, 2}, 100);
    EXPECT_NEAR(walker->transform->Position().z, 2 - 0.1f - walker->radius, 0.02f);
    EXPECT_GT(walker->transform->Position().x, 3);
    EXPECT_NE(walker->Flags() & static_cast<int>(CollisionFlags::Sides), 0);
    // A 60 degree ramp is a wall to a 45 degree limit.
    GameObject* ramp = Create("Ramp");
    ramp->transform->SetPosition({-5, 0, -5});
    ramp->transform->SetRotation(Quaternion::Euler(0, 0, 60));
    ramp->AddComponent<BoxCollider>()->size = {6, 0.2f, 4};
    walker->transform->SetPosition({-9, 0, -5});
    Physics::SyncTransforms();
    Walk(walker, {2, 0, 0}, 150);
    EXPECT_LT(walker->transform->Position().y, 0.6f);
    EXPECT_LT(walker->transform->Position().x, -5);
}

TEST_F(CharacterControllerTest, CharacterController_TriggersSeeItAndBodiesMeetIt) {
    MakeGround();
    GameObject* gate = Create("Gate");
    gate->transform->SetPosition({3, 1, 0});
    auto* box = gate->AddComponent<BoxCollider>();
    box->size = {1, 2, 4};
    box->isTrigger = true;
    auto* gateLog = gate->AddComponent<testing_support::ContactRecorder>();
    CharacterController* walker = MakeWalker({0, 0, 0});
    Walk(walker, {2, 0, 0}, 150);
    EXPECT_EQ(gateLog->Sequence(), "TriggerEnter TriggerStay TriggerExit");
    EXPECT_EQ(gateLog->entries.front().other, "Walker");
    // A ball dropped on its head rolls off it rather than through.
    Rigidbody* ball = MakeBall(walker->transform->Position() + Vector3{0.1f, 4, 0}, 0.3f);
    StepPhysicsSeconds(2);
    EXPECT_GT(
        Vector3::Distance(ball->transform->Position(), walker->transform->Position() + Vector3{0, 1, 0}),
        0.75f);
}

}  // namespace
