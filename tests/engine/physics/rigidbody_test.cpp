// Rigid bodies: falling and resting, velocities and forces, kinematic switching, teleports,
// frozen axes, sleep, centre of mass, drag, bodies added and removed while running.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;

namespace {

class RigidbodyTest : public testing_support::PhysicsFixture {};

TEST_F(RigidbodyTest, Rigidbody_FallsUnderGravityAndRestsOnTheGround) {
    MakeGround();
    Rigidbody* box = MakeBox({0, 5, 0});
    StepPhysicsSeconds(0.5);
    // Free fall for half a second: v = g t, below the start by g t^2 / 2.
    EXPECT_NEAR(box->Velocity().y, -9.81f * 0.5f, 0.25f);
    EXPECT_NEAR(box->transform->Position().y, 5 - 0.5f * 9.81f * 0.25f, 0.15f);
    StepPhysicsSeconds(3);
    EXPECT_NEAR(box->transform->Position().y, 0.5f, 0.03f);
    EXPECT_LT(box->Velocity().Magnitude(), 0.05f);
}

TEST_F(RigidbodyTest, Rigidbody_UseGravityOffFloatsAndVelocityIsKept) {
    Rigidbody* box = MakeBox({0, 5, 0});
    box->SetUseGravity(false);
    box->SetVelocity({1, 0, 0});
    StepPhysicsSeconds(1);
    EXPECT_NEAR(box->transform->Position().x, 1, 0.03f);
    EXPECT_NEAR(box->transform->Position().y, 5, 1e-4f);
    EXPECT_NEAR(box->Velocity().x, 1, 1e-4f);
}

TEST_F(RigidbodyTest, Rigidbody_ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float expectedVelocity;  // after one 0.02 s step of a 2 kg body pushed with 10
    };
    const Case cases[] = {{ForceMode::Force, 10 / 2.0f * 0.02f},
                          {ForceMode::Acceleration, 10 * 0.02f},
                          {ForceMode::Impulse, 10 / 2.0f},
                          {ForceMode::VelocityChange, 10}};
    for (const Case& c : cases) {
        Rigidbody* box = MakeBox({0, 10, 0}, {1, 1, 1}, 2);
        box->SetUseGravity(false);
        Step(1, kStep);
        box->AddForce({10, 0, 0}, c.mode);
        Step(1, kStep);
        EXPECT_NEAR(box->Velocity().x, c.expectedVelocity, 1e-3f) << static_cast<int>(c.mode);
        Destroy(box->gameObject);
        Step(1, kStep);
    }
}

TEST_F(RigidbodyTest, Rigidbody_TorqueAndForceAtPositionSpinTheBody) {
    Rigidbody* box = MakeBox({0, 10, 0});
    box->SetUseGravity(false);
    box->SetAngularDrag(0);
    box->AddTorque({0, 1, 0}, ForceMode::VelocityChange);
    Step(1, kStep);
    EXPECT_NEAR(box->AngularVelocity().y, 1, 1e-3f);
    Rigidbody* other = MakeBox({5, 10, 0});
    other->SetUseGravity(false);
    other->SetAngularDrag(0);
    // Pushed forward at its right side, it turns left (about -y) and moves forward.
    other->AddForceAtPosition({0, 0, 1}, {5.5f, 10, 0}, ForceMode::Impulse);
    Step(1, kStep);
    EXPECT_GT(other->Velocity().z, 0.9f);
    EXPECT_LT(other->AngularVelocity().y, -1);
}

TEST_F(RigidbodyTest, Rigidbody_TeleportedByItsTransformStaysThere) {
    MakeGround();
    Rigidbody* box = MakeBox({0, 0.5f, 0});
    StepPhysicsSeconds(1);
    box->transform->SetPosition({10, 0.5f, -3});
    box->transform->SetRotation(Quaternion::Euler(0, 90, 0));
    StepPhysicsSeconds(1);
    EXPECT_NEAR(box->transform->Position().x, 10, 0.01f);
    EXPECT_NEAR(box->transform->Position().z, -3, 0.01f);
    EXPECT_NEAR(box->transform->Position().y, 0.5f, 0.03f);
    EXPECT_LT(Quaternion::Angle(box->transform->Rotation(), Quaternion::Euler(0, 90, 0)), 1.0f);
    EXPECT_NEAR(box->Position().x, 10, 0.01f);
}

TEST_F(RigidbodyTest, Rigidbody_KinematicFollowsItsTransformAndPushesBodies) {
    MakeGround();
    Rigidbody* pusher = MakeBox({-2, 0.5f, 0}, {1, 1, 3}, 1, "Pusher");
    pusher->SetIsKinematic(true);
    Rigidbody* crate = MakeBox({0, 0.5f, 0}, {1, 1, 1}, 1, "Crate");
    StepPhysicsSeconds(0.5);
    for (int i = 0; i < 100; ++i) {
        pusher->transform->SetPosition(pusher->transform->Position() + Vector3{0.02f, 0, 0});
        Step(1, kStep);
    }
    // The kinematic box went 2 m and shoved the crate ahead of it; gravity did nothing to it.
    EXPECT_NEAR(pusher->transform->Position().x, 0, 1e-4f);
    EXPECT_NEAR(pusher->transform->Position().y, 0.5f, 1e-4f);
    EXPECT_GT(crate->transform->Position().x, 0.95f);
}

TEST_F(RigidbodyTest, Rigidbody_KinematicSwitchedAtRunTimeStopsAndRestarts) {
    MakeGround();
    Rigidbody* box = MakeBox({0, 5, 0});
    StepPhysicsSeconds(0.3);
    box->SetIsKinematic(true);
    float heldAt = box->transform->Position().y;
    StepPhysicsSeconds(1);
    EXPECT_FLOAT_EQ(box->transform->Position().y, heldAt);
    box->SetIsKinematic(false);
    EXPECT_EQ(box->Velocity().Magnitude(), 0);  // dynamic again, from rest
    StepPhysicsSeconds(3);
    EXPECT_NEAR(box->transform->Position().y, 0.5f, 0.03f);
}

TEST_F(RigidbodyTest, Rigidbody_KinematicChildOfAMovingBodyFollowsIt) {
    Rigidbody* truck = MakeBox({0, 1, 0}, {2, 2, 4}, 1000, "Truck");
    truck->SetUseGravity(false);
    GameObject* cargo = Create("Cargo");
    cargo->transform->SetParent(truck->transform);
    cargo->transform->SetLocalPosition({0, 1.5f, 0});
    cargo->AddComponent<BoxCollider>();
    auto* cargoBody = cargo->AddComponent<Rigidbody>();
    cargoBody->SetIsKinematic(true);
    truck->SetVelocity({5, 0, 0});
    StepPhysicsSeconds(1);
    EXPECT_NEAR(truck->transform->Position().x, 5, 0.01f);
    EXPECT_NEAR(cargo->transform->Position().x, 5, 0.01f);
    EXPECT_NEAR(cargo->transform->Position().y, 2.5f, 1e-4f);
    // Bullet holds the cargo where its transform is, not a step behind.
    EXPECT_NEAR(cargoBody->Position().x, 5, 0.01f);
    // Its colliders stayed its own: the truck's compound has one box, the cargo's another.
    EXPECT_EQ(cargo->GetComponent<BoxCollider>()->AttachedRigidbody(), cargoBody);
    EXPECT_EQ(truck->GetComponent<BoxCollider>()->AttachedRigidbody(), truck);
}

TEST_F(RigidbodyTest, Rigidbody_ConstraintsFreezeAxes) {
    Rigidbody* box = MakeBox({0, 5, 0});
    box->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    box->SetVelocity({1, 3, 0});
    box->SetAngularVelocity({1, 2, 3});
    box->AddTorque({5, 5, 5}, ForceMode::Impulse);
    StepPhysicsSeconds(1);
    EXPECT_NEAR(box->transform->Position().y, 5, 1e-4f);
    EXPECT_NEAR(box->transform->Position().x, 1, 0.03f);
    EXPECT_LT(Quaternion::Angle(box->transform->Rotation(), Quaternion::Identity()), 0.01f);
}

TEST_F(RigidbodyTest, Rigidbody_SleepsAtRestAndWakesWhenPushed) {
    MakeGround();
    Rigidbody* box = MakeBox({0, 0.5f, 0});
    StepPhysicsSeconds(4);
    EXPECT_TRUE(box->IsSleeping());
    box->AddForce({0, 0, 3}, ForceMode::VelocityChange);
    EXPECT_FALSE(box->IsSleeping());
    StepPhysicsSeconds(0.2);
    EXPECT_GT(box->transform->Position().z, 0.1f);
    box->Sleep();
    EXPECT_TRUE(box->IsSleeping());
    box->WakeUp();
    EXPECT_FALSE(box->IsSleeping());
}

// A crate on two runners (three boxes in one body) set down on a box floor, as the yard's crates
// stand: it settles, falls asleep and stays asleep instead of losing a runner's contacts now and
// then and rocking awake.
TEST_F(RigidbodyTest, Rigidbody_CrateOnRunnersFallsAsleepAndStaysAsleep) {
    MakeGround(220);
    Rigidbody* crate = MakeBox({3, 0.7f, -2}, {1, 0.82f, 1}, 120, "Crate");
    for (float side : {-0.45f, 0.45f}) {
        GameObject* runner = Create("Runner");
        runner->transform->SetParent(crate->transform);
        runner->transform->SetLocalPosition({side, -0.5f, 0});
        runner->AddComponent<BoxCollider>()->size = {0.2f, 0.22f, 1.1f};
    }
    StepPhysicsSeconds(4);
    EXPECT_TRUE(crate->IsSleeping());
    int awakeSteps = 0;
    for (int i = 0; i < 500; ++i) {
        StepPhysics(1);
        if (!crate->IsSleeping()) ++awakeSteps;
    }
    EXPECT_EQ(awakeSteps, 0);
    EXPECT_NEAR(crate->transform->Position().y, 0.61f, 0.02f);
}

TEST_F(RigidbodyTest, Rigidbody_CentreOfMassFromCollidersAndSetLocally) {
    GameObject* object = Create("Body");
    object->transform->SetPosition({0, 10, 0});
    object->AddComponent<BoxCollider>()->size = {2, 2, 2};
    GameObject* weight = Create("Weight");
    weight->transform->SetParent(object->transform);
    weight->transform->SetLocalPosition({4, 0, 0});
    weight->AddComponent<BoxCollider>()->size = {2, 2, 2};
    auto* body = object->AddComponent<Rigidbody>();
    // Two equal boxes: the centre lies between them.
    EXPECT_NEAR(body->CenterOfMass().x, 2, 1e-4f);
    EXPECT_NEAR(body->WorldCenterOfMass().x, 2, 1e-4f);
    body->SetCenterOfMass({0, -1, 0});
    EXPECT_NEAR(body->WorldCenterOfMass().y, 9, 1e-4f);
    // Moving the centre does not move the body.
    EXPECT_NEAR(body->Position().y, 10, 1e-4f);
    body->ResetCenterOfMass();
    EXPECT_NEAR(body->CenterOfMass().x, 2, 1e-4f);
}

TEST_F(RigidbodyTest, Rigidbody_DragSlowsAMovingBody) {
    Rigidbody* slow = MakeBox({0, 5, 0}, {1, 1, 1}, 1, "Slow");
    Rigidbody* free = MakeBox({0, 5, 5}, {1, 1, 1}, 1, "Free");
    for (Rigidbody* b : {slow, free}) {
        b->SetUseGravity(false);
        b->SetVelocity({10, 0, 0});
    }
    slow->SetDrag(1);
    StepPhysicsSeconds(1);
    // v / (1 + dt drag) per step: about 10 e^-1 after a second.
    EXPECT_NEAR(slow->Velocity().x, 10 * std::pow(1 / 1.02f, 50), 0.05f);
    EXPECT_NEAR(free->Velocity().x, 10, 1e-3f);
}

TEST_F(RigidbodyTest, Rigidbody_BouncesOffAWallByTheLivelierSurface) {
    struct Case {
        float wallBounce;
        float bodyBounce;
        float reboundLow;  // speed back out of a 60 km/h hit, m/s
        float reboundHigh;
    };
    const Case cases[] = {
        {0, 0, -0.3f, 0.3f},    // dead stop
        {0.3f, 0, 4.0f, 6.0f},  // the wall throws it back
        {0, 0.3f, 4.0f, 6.0f},  // a bouncy body does the same
        {0.3f, 0.1f, 4.0f, 6.0f},
        {5, 0, 15.5f, 17.5f},   // beyond 1 counts as 1
    };
    for (const Case& c : cases) {
        GameObject* wall = Create("Wall");
        wall->transform->SetPosition({0, 0, 10});
        auto* wallCollider = wall->AddComponent<BoxCollider>();
        wallCollider->size = {10, 4, 1};
        wallCollider->bounciness = c.wallBounce;
        Rigidbody* box = MakeBox({0, 0, 0});
        box->gameObject->GetComponent<BoxCollider>()->bounciness = c.bodyBounce;
        box->SetUseGravity(false);
        box->SetVelocity({0, 0, 60 / 3.6f});
        StepPhysicsSeconds(1);
        EXPECT_LT(box->transform->Position().z, 9.5f) << c.wallBounce;
        float rebound = -box->Velocity().z;
        EXPECT_GE(rebound, c.reboundLow) << c.wallBounce << " " << c.bodyBounce;
        EXPECT_LE(rebound, c.reboundHigh) << c.wallBounce << " " << c.bodyBounce;
        DestroyImmediate(wall);
        DestroyImmediate(box->gameObject);
    }
}

TEST_F(RigidbodyTest, Rigidbody_AddedAndRemovedWhileRunning) {
    MakeGround();
    GameObject* crate = Create("Crate");
    crate->transform->SetPosition({0, 3, 0});
    crate->AddComponent<BoxCollider>();
    StepPhysicsSeconds(0.5);
    EXPECT_FLOAT_EQ(crate->transform->Position().y, 3);  // scenery until it has a body
    auto* body = crate->AddComponent<Rigidbody>();
    StepPhysicsSeconds(2);
    EXPECT_NEAR(crate->transform->Position().y, 0.5f, 0.03f);
    DestroyImmediate(body);
    crate->transform->SetPosition({0, 3, 0});
    StepPhysicsSeconds(0.5);
    EXPECT_FLOAT_EQ(crate->transform->Position().y, 3);
    // Still a collider: a ray finds it where it now stands.
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 3.5f, 1e-3f);
}

TEST_F(RigidbodyTest, Rigidbody_MovePositionOfAKinematicBody) {
    Rigidbody* lift = MakeBox({0, 0, 0});
    lift->SetIsKinematic(true);
    lift->MovePosition({0, 2, 0});
    lift->MoveRotation(Quaternion::Euler(0, 45, 0));
    Step(1, kStep);
    EXPECT_NEAR(lift->transform->Position().y, 2, 1e-5f);
    EXPECT_NEAR(lift->Position().y, 2, 1e-5f);
    EXPECT_LT(Quaternion::Angle(lift->Rotation(), Quaternion::Euler(0, 45, 0)), 0.01f);
}

}  // namespace
