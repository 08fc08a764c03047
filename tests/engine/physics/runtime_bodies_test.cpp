// Bodies a machine adds and removes while it runs: a structure frozen on every axis with trigger
// slabs that keep meeting a water volume and a solid as the structure moves, a box re-parented
// under it that moves with it and keeps its contacts, and a body removed a while after it drops.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/engine/physics/contact_recorder.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using testing_support::ContactRecorder;

namespace {

// Moves small hierarchies by their transforms, adds and removes the Rigidbody above them, and
// reads what a ContactRecorder on a thin trigger slab has logged. The slab has no body of its own,
// so its contacts hang on the nearest Rigidbody above it: without one it is scenery and logs
// nothing, even inside the ground. Each change is followed by physics steps before the log is
// read. The log is never cleared, so the counts run up from the start of a test.
class RuntimeBodiesTest : public testing_support::PhysicsFixture {
protected:
    // Parenting without keeping the world pose, then setting the local position, places the slab
    // relative to its parent. It is 0.1 thick, so it reaches only 0.05 above and below its centre,
    // and the heights in the tests are chosen around that. The caller adds the recorder.
    GameObject* MakeSlab(Transform* parent, Vector3 localPosition, const std::string& name) {
        GameObject* slab = Create(name);
        slab->transform->SetParent(parent, false);
        slab->transform->SetLocalPosition(localPosition);
        auto* box = slab->AddComponent<BoxCollider>();
        box->size = {2, 0.1f, 2};
        box->isTrigger = true;
        return slab;
    }
};

TEST_F(RuntimeBodiesTest, FrozenStructure_StaysPutAndItsSlabsMeetWaterAndSolidsAsItMoves) {
    MakeGround();
    GameObject* water = Create("Water");
    water->transform->SetPosition({20, 1, 0});
    auto* waterBox = water->AddComponent<BoxCollider>();
    waterBox->size = {4, 2, 4};
    waterBox->isTrigger = true;

    GameObject* structure = Create("CraneRoot");
    structure->transform->SetPosition({0, 5, 0});
    GameObject* spreader = Create("Spreader");
    spreader->transform->SetParent(structure->transform, false);
    GameObject* down = MakeSlab(spreader->transform, {0, -0.5f, 0}, "Down");
    auto* downLog = down->AddComponent<ContactRecorder>();

    // The body arrives after the slab is already in place below it, so it has to take over a
    // collider that exists two levels down.
    auto* body = structure->AddComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezeAll);
    StepPhysicsSeconds(1);
    EXPECT_NEAR(structure->transform->Position().y, 5, 1e-4) << "frozen on every axis, it does not fall";
    EXPECT_EQ(downLog->Count("TriggerEnter"), 0) << (downLog->entries.empty() ? "" : downLog->entries[0].other);

    // Lowered by its transform onto the ground, then swung over the water.
    spreader->transform->SetLocalPosition({0, -4.5f, 0});
    // The slab's centre is now at 5 - 4.5 - 0.5 = 0, so it spans -0.05 to 0.05 and straddles the
    // ground's top.
    StepPhysics(2);
    EXPECT_EQ(downLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(downLog->entries.back().other, "Ground");
    spreader->transform->SetPosition({20, 2, 0});
    // The slab's centre is at 2 - 0.5 = 1.5, inside the water's 0 to 2 and well clear of the
    // ground, so one contact ends and another begins.
    StepPhysics(2);
    EXPECT_EQ(downLog->entries.back().other, "Water");
    EXPECT_GE(downLog->Count("TriggerExit"), 1);

    // The structure's body goes: the slab becomes scenery, and two pieces of scenery never meet.
    DestroyImmediate(body);
    // Nothing has moved here. The first exit was from the ground; the second has to come from the
    // body's removal alone, while the slab still overlaps the water.
    StepPhysics(2);
    EXPECT_EQ(downLog->Count("TriggerExit"), 2);
}

TEST_F(RuntimeBodiesTest, StructureTakenOffAMovingBody_ItsSlabsMeetTheGroundLongAfter) {
    MakeGround();
    Rigidbody* truck = MakeBox({0, 0.5f, 0}, {2, 1, 6}, 5000, "Truck");
    GameObject* structure = Create("CraneRoot");
    structure->transform->SetParent(truck->transform, false);
    structure->transform->SetLocalPosition({0, 1, 0});
    GameObject* spreader = Create("Spreader");
    spreader->transform->SetParent(structure->transform, false);
    spreader->transform->SetLocalPosition({0, 3, 0});
    GameObject* down = MakeSlab(spreader->transform, {0, -0.5f, 0}, "Down");
    auto* downLog = down->AddComponent<ContactRecorder>();
    StepPhysicsSeconds(1);

    // The body is added while the structure still hangs under the truck, and only then is the
    // structure detached in its world pose. The slab's collider therefore has to pass from the
    // truck's body to this nearer one.
    auto* frozen = structure->AddComponent<Rigidbody>();
    frozen->SetConstraints(RigidbodyConstraints::FreezeAll);
    structure->transform->SetParent(nullptr, true);
    StepPhysicsSeconds(4);  // long enough for a resting body to sleep
    EXPECT_EQ(down->GetComponent<BoxCollider>()->AttachedRigidbody(), frozen);
    spreader->transform->SetPosition({4, 0.3f, 0});
    // The slab's centre is at 0.3 - 0.5 = -0.2, wholly below the ground's top, and at x 3 to 5 it
    // is clear of the truck. The move must be noticed although the body has been still for four
    // seconds.
    StepPhysics(3);
    // An assertion that ends the test, because back() on an empty log is undefined.
    ASSERT_EQ(downLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(downLog->entries.back().other, "Ground");
}

TEST_F(RuntimeBodiesTest, ReparentedBox_MovesWithTheStructureAndADroppedBodyGoesAfterItsDelay) {
    MakeGround();
    GameObject* structure = Create("CraneRoot");
    structure->transform->SetPosition({0, 6, 0});
    structure->AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeAll);

    GameObject* container = Create("Container");
    container->transform->SetPosition({0, 0.5f, 8});
    container->AddComponent<BoxCollider>()->size = {1, 1, 1};
    GameObject* limit = MakeSlab(container->transform, {0, -0.6f, 0}, "Down");
    auto* limitLog = limit->AddComponent<ContactRecorder>();
    // The slab's centre is at 0.5 - 0.6 = -0.1, so it already lies in the ground, and only the
    // missing body keeps the log empty.
    StepPhysics(2);
    EXPECT_EQ(limitLog->Count("TriggerEnter"), 0) << "two pieces of scenery never meet";

    container->transform->SetParent(structure->transform, true);
    // Keeping the world pose gave the container a local offset of (0, -5.5, 8), so moving the
    // structure to z 8 puts it at y 0.5 and z 16.
    structure->transform->SetPosition({0, 6, 8});
    StepPhysics(2);
    EXPECT_NEAR(container->transform->Position().y, 0.5f, 1e-4);
    EXPECT_NEAR(container->transform->Position().z, 16, 1e-4) << "it moves with its new parent";
    EXPECT_EQ(container->GetComponent<BoxCollider>()->AttachedRigidbody(), structure->GetComponent<Rigidbody>());
    EXPECT_EQ(limitLog->Count("TriggerEnter"), 1) << "under the body, its slab meets the ground";

    container->transform->SetParent(nullptr, true);
    container->transform->SetPosition({5, 3, 0});
    auto* dropped = container->AddComponent<Rigidbody>();
    // The delay counts in stepped time: the body must still be there after 1.5 s and be gone after
    // 2.5 s. A fall of 2.5 m takes about 0.7 s, so the box has landed before its body goes and
    // stays at 0.5 as scenery.
    Destroy(dropped, 2);
    StepPhysicsSeconds(1.5);
    EXPECT_LT(container->transform->Position().y, 1) << "the dropped box fell";
    ASSERT_NE(container->GetComponent<Rigidbody>(), nullptr);
    StepPhysicsSeconds(1);
    EXPECT_EQ(container->GetComponent<Rigidbody>(), nullptr);
    EXPECT_NEAR(container->transform->Position().y, 0.5f, 0.05f);
}

}  // namespace
