// Queries: nearest and all hits along a ray, layer masks, trigger handling, mesh triangles and
// texture coordinates, sphere and box overlaps; world-wide settings.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;

namespace {

class PhysicsTest : public testing_support::PhysicsFixture {
protected:
    // Boxes of 1 m along +z at z = 5, 10, 15 on layers 0, 8 and 9, and a trigger at z = 3.
    void MakeRow() {
        const int layers[] = {0, 8, 9};
        for (int i = 0; i < 3; ++i) {
            GameObject* box = Create("Box" + std::to_string(i));
            box->transform->SetPosition({0, 0, 5.0f * (i + 1)});
            box->AddComponent<BoxCollider>();
            box->SetLayer(layers[i]);
        }
        GameObject* trigger = Create("Trigger");
        trigger->transform->SetPosition({0, 0, 3});
        trigger->AddComponent<BoxCollider>()->isTrigger = true;
    }
};

TEST_F(PhysicsTest, Raycast_NearestHitWithPointNormalDistanceAndCollider) {
    MakeRow();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject->Name(), "Box0");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, hit.collider->transform);
    EXPECT_EQ(hit.triangleIndex, -1);
    // Too short, and no direction: nothing.
    EXPECT_FALSE(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f, Physics::kAllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
    // The Ray form goes the same way.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 2}), hit, 100, Physics::kAllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(PhysicsTest, Raycast_RespectsLayerMasksAndTriggerHandling) {
    MakeRow();
    struct Case {
        int mask;
        QueryTriggerInteraction triggers;
        bool globalHitsTriggers;
        const char* first;  // nearest hit, "" for none
        size_t all;
    };
    const Case cases[] = {
        {Physics::kAllLayers, QueryTriggerInteraction::UseGlobal, true, "Trigger", 4},
        {Physics::kAllLayers, QueryTriggerInteraction::UseGlobal, false, "Box0", 3},
        {Physics::kAllLayers, QueryTriggerInteraction::Collide, false, "Trigger", 4},
        {Physics::kAllLayers, QueryTriggerInteraction::Ignore, true, "Box0", 3},
        {1 << 8, QueryTriggerInteraction::Collide, true, "Box1", 1},
        {(1 << 8) | (1 << 9), QueryTriggerInteraction::Ignore, true, "Box1", 2},
        {1 << 9, QueryTriggerInteraction::Ignore, true, "Box2", 1},
        {1 << 20, QueryTriggerInteraction::Collide, true, "", 0},
    };
    for (const Case& c : cases) {
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, c.mask, c.triggers);
        EXPECT_EQ(found ? hit.collider->gameObject->Name() : std::string(), c.first) << c.mask;
        auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, c.mask, c.triggers);
        EXPECT_EQ(all.size(), c.all) << c.mask;
        for (size_t i = 1; i < all.size(); ++i) EXPECT_LE(all[i - 1].distance, all[i].distance);
    }
    // The default mask leaves out "Ignore Raycast". A layer change reaches physics with the sync.
    Physics::SetQueriesHitTriggers(true);
    GameObject::Find("Box0")->SetLayer(2);
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject->Name(), "Box1");
}

TEST_F(PhysicsTest, Raycast_OnAMeshGivesTriangleAndTextureCoordinate) {
    // A 10 m square at y = 0 made of two triangles, uv from 0 to 1 across it.
    auto mesh = std::make_unique<Mesh>();
    mesh->SetVertices({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    GameObject* floor = Create("Floor");
    floor->transform->SetPosition({0, 1, 0});
    auto* collider = floor->AddComponent<MeshCollider>();
    collider->sharedMesh = mesh.get();
    StepPhysics(1);
    struct Case {
        Vector3 at;
        int triangle;
        Vector2 uv;
    };
    const Case cases[] = {{{2.5f, 5, -2.5f}, 0, {0.75f, 0.25f}},
                          {{-2.5f, 5, 2.5f}, 1, {0.25f, 0.75f}},
                          {{0, 5, -4}, 0, {0.5f, 0.1f}}};
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.at, {0, -1, 0}, hit));
        EXPECT_EQ(hit.collider, collider);
        EXPECT_NEAR(hit.point.y, 1, 1e-4f);
        EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
        EXPECT_EQ(hit.triangleIndex, c.triangle);
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-4f);
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-4f);
    }
    // A changed mesh is taken at the next step.
    mesh->SetVertices({{-5, 2, -5}, {5, 2, -5}, {5, 2, 5}, {-5, 2, 5}});
    StepPhysics(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 3, 1e-4f);
}

TEST_F(PhysicsTest, Overlap_SphereAndBoxFindWhatTheyTouch) {
    MakeRow();
    MakeBall({0, 0, 10.9f}, 0.25f, "Ball");  // touching Box1's far half
    StepPhysics(1);
    auto names = [](const std::vector<Collider*>& found) {
        std::string out;
        for (Collider* c : found) out += c->gameObject->Name() + " ";
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 10}, 0.7f)), "Box1 Ball ");
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 10}, 0.7f, 1 << 8)), "Box1 ");
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 20}, 1)), "");
    EXPECT_EQ(names(Physics::OverlapBox({0, 0, 4}, {0.6f, 0.6f, 1.2f})), "Box0 Trigger ");
    EXPECT_EQ(names(Physics::OverlapBox({0, 0, 4}, {0.6f, 0.6f, 1.2f}, Quaternion::Identity(),
                                        Physics::kAllLayers, QueryTriggerInteraction::Ignore)),
              "Box0 ");
    // A long thin box across the row meets one box; turned a quarter about y it lies along the
    // row and reaches the trigger too.
    EXPECT_EQ(names(Physics::OverlapBox({0, 0, 5}, {3, 0.1f, 0.1f})), "Box0 ");
    EXPECT_EQ(names(Physics::OverlapBox({0, 0, 5}, {3, 0.1f, 0.1f}, Quaternion::Euler(0, 90, 0))),
              "Box0 Trigger ");
}

TEST_F(PhysicsTest, Queries_SeeNewCollidersAtOnceAndMovesAfterTheSync) {
    GameObject* box = Create("Box");
    box->AddComponent<BoxCollider>()->isTrigger = true;
    box->transform->SetPosition({0, 0, 5});
    // Built at the first query, with what was set after AddComponent.
    EXPECT_TRUE(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.6f, Physics::kAllLayers, QueryTriggerInteraction::Collide));
    EXPECT_FALSE(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.6f, Physics::kAllLayers, QueryTriggerInteraction::Ignore));
    // A later move is seen after the next step, or after SyncTransforms.
    box->transform->SetPosition({0, 0, 8});
    EXPECT_TRUE(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.6f, Physics::kAllLayers, QueryTriggerInteraction::Collide));
    Physics::SyncTransforms();
    EXPECT_FALSE(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.6f, Physics::kAllLayers, QueryTriggerInteraction::Collide));
    EXPECT_TRUE(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, 7.6f, Physics::kAllLayers, QueryTriggerInteraction::Collide));
}

TEST_F(PhysicsTest, Physics_GravityIsSettableAndReadFromContent) {
    EXPECT_NEAR(Physics::Gravity().y, -9.81f, 1e-4f);
    Rigidbody* ball = MakeBall({0, 10, 0});
    StepPhysics(5);  // it sleeps through nothing: gravity changes reach moving bodies at once
    Physics::SetGravity({0, 9.81f, 0});
    StepPhysicsSeconds(1);
    EXPECT_GT(ball->Velocity().y, 5);
}

}  // namespace
