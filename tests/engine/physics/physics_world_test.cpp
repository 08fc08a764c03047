// The physics world's bookkeeping: components that leave in any order (bodies under joints,
// colliders mid-contact, whole scenes), callbacks that destroy what they are told about, and a
// world torn down while contacts are live. Run under the sanitizers, these catch dangling state.
#include <gtest/gtest.h>

#include "engine/physics/fixed_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/wheel_collider.h"
#include "tests/engine/physics/contact_recorder.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;

namespace {

class PhysicsWorldTest : public testing_support::PhysicsFixture {};

// Destroys the other side of any trigger contact on the spot.
class Crusher : public Behaviour {
public:
    int crushed = 0;
    void OnTriggerEnter(Collider* other) override {
        ++crushed;
        DestroyImmediate(other->gameObject);
    }
};

TEST_F(PhysicsWorldTest, PhysicsWorld_JointsLetGoOfBodiesThatLeave) {
    MakeGround();
    Rigidbody* base = MakeBox({0, 3, 0}, {1, 1, 1}, 5, "Base");
    Rigidbody* arm = MakeBox({1.5f, 3, 0}, {2, 0.2f, 0.2f}, 1, "Arm");
    auto* weld = arm->gameObject->AddComponent<FixedJoint>();
    weld->connectedBody = base;
    StepPhysics(5);
    Vector3 heldAt = arm->transform->Position();
    DestroyImmediate(base->gameObject);
    EXPECT_EQ(weld->connectedBody, nullptr);
    StepPhysicsSeconds(2);
    // With no connected body a joint holds its body to the world, where it was.
    EXPECT_NEAR(Vector3::Distance(arm->transform->Position(), heldAt), 0, 0.01f);
    DestroyImmediate(weld);
    StepPhysicsSeconds(2);
    EXPECT_LT(arm->transform->Position().y, 0.5f);
    // A body switched off under a hinge: the hinge waits, and holds again when it is back.
    Rigidbody* door = MakeBox({5, 1, 0}, {1, 2, 0.1f}, 10, "Door");
    auto* hinge = door->gameObject->AddComponent<HingeJoint>();
    hinge->axis = {0, 1, 0};
    StepPhysics(2);
    door->gameObject->SetActive(false);
    StepPhysics(2);
    door->gameObject->SetActive(true);
    StepPhysicsSeconds(1);
    EXPECT_NEAR(door->transform->Position().y, 1, 0.01f);
    DestroyImmediate(hinge);
    StepPhysicsSeconds(1);
    EXPECT_LT(door->transform->Position().y, 1.1f);
}

TEST_F(PhysicsWorldTest, PhysicsWorld_CallbacksMayDestroyWhatTheyAreToldAbout) {
    GameObject* press = Create("Press");
    auto* box = press->AddComponent<BoxCollider>();
    box->size = {4, 1, 4};
    box->isTrigger = true;
    auto* crusher = press->AddComponent<Crusher>();
    for (int i = 0; i < 5; ++i) {
        Rigidbody* ball = MakeBall({static_cast<float>(i) - 2, 3.0f + i, 0}, 0.3f);
        ball->gameObject->AddComponent<testing_support::ContactRecorder>();
    }
    StepPhysicsSeconds(3);
    EXPECT_EQ(crusher->crushed, 5);
    EXPECT_TRUE(
        Physics::RaycastAll({0, 10, 0}, {0, -1, 0}, 20, Physics::kAllLayers, QueryTriggerInteraction::Ignore)
            .empty());
}

TEST_F(PhysicsWorldTest, PhysicsWorld_ScenesReloadAndWorldsEndWhileContactsAreLive) {
    MakeWorld(testing_support::SourceDir() + "/tests/engine/physics/content");
    for (int round = 0; round < 3; ++round) {
        LoadScene("Yard");
        // A wheel switched off and a collider moved under another body, mid-run.
        GameObject::Find("FL")->GetComponent<WheelCollider>()->SetEnabled(false);
        GameObject::Find("Bay")->transform->SetParent(GameObject::Find("Van")->transform);
        StepPhysicsSeconds(1);
    }
    EXPECT_NE(PhysicsWorld::Find(), nullptr);
    // The fixture ends the world now, with bodies resting on the ground and the bay touching the van.
}

}  // namespace
