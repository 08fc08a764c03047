// Hierarchy maths: world and local placement, reparenting, paths and sibling order.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

using TransformTest = testing_support::SceneFixture;

// The tolerance takes up float rounding from the rotations, which rarely land on exact values such
// as 0 or 1.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, Transform_ChildFollowsParentPlacement) {
    auto* parent = Create("P")->transform;
    auto* child = Create("C")->transform;
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    child->SetParent(parent, false);
    child->SetLocalPosition({0, 0, 1});
    ExpectNear(child->Position(), {12, 0, 0});  // forward of a 90° yaw is +x, scaled by 2
    ExpectNear(child->Forward(), {1, 0, 0});
    parent->SetPosition({0, 5, 0});
    // Only the parent was moved since the last check. The child's offset is still (2, 0, 0) after
    // scale and yaw, so the new position is (0, 5, 0) plus that.
    ExpectNear(child->Position(), {2, 5, 0});
    ExpectNear(child->InverseTransformPoint(child->Position()), {0, 0, 0});
}

TEST_F(TransformTest, SetParent_KeepsWorldPlacementOrLocalValuesAsAsked) {
    auto* parent = Create("P")->transform;
    parent->SetPosition({1, 2, 3});
    parent->SetRotation(Quaternion::Euler(0, 45, 0));
    // When the world placement stays, the child remains at (4, 0, 0) and its local values change.
    // Otherwise (4, 0, 0) is kept as the local position, which under this parent is about (3.83,
    // 2, 0.17) in the world.
    for (bool stays : {true, false}) {
        auto* child = Create("C")->transform;
        child->SetPosition({4, 0, 0});
        child->SetParent(parent, stays);
        if (stays) ExpectNear(child->Position(), {4, 0, 0});
        else ExpectNear(child->LocalPosition(), {4, 0, 0});
        child->SetParent(nullptr, true);
        if (stays) ExpectNear(child->Position(), {4, 0, 0});
    }
}

TEST_F(TransformTest, SetParent_RefusesACycle) {
    auto* a = Create("A")->transform;
    auto* b = Create("B")->transform;
    b->SetParent(a);
    // B is already below A, so this call would close a loop. It must leave both parents as they
    // were and log the refusal.
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_TRUE(Logged().Contains("SetParent refused"));
}

TEST_F(TransformTest, Find_WalksRelativePathsAndSiblingOrderIsKept) {
    auto* root = Create("Root")->transform;
    auto* a = Create("A")->transform;
    auto* b = Create("B")->transform;
    auto* deep = Create("Deep")->transform;
    a->SetParent(root);
    b->SetParent(root);
    deep->SetParent(b);
    // The path starts below root and leaves out its own name, unlike the full path given to
    // GameObject::Find further down. Deep hangs under B, so "A/Deep" finds nothing.
    EXPECT_EQ(root->Find("B/Deep"), deep);
    EXPECT_EQ(root->Find("A/Deep"), nullptr);
    EXPECT_EQ(root->Find("Nope"), nullptr);
    // Children stand in the order they were attached, A at 0 and B at 1; moving B to the front
    // shifts A to 1.
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    EXPECT_EQ(GameObject::Find("Root/B/Deep"), deep->gameObject);
    deep->gameObject->SetActive(false);
    EXPECT_EQ(GameObject::Find("Deep"), nullptr);  // finders see active objects only
    EXPECT_EQ(root->Find("B/Deep"), deep);         // paths see them all
}

}  // namespace
