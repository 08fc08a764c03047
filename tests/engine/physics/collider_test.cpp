// Collider shapes and their settings: primitives and meshes at rest on the ground, scale, centre,
// compound bodies from child objects, and changes made at run time.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;

namespace {

// Builds small scenes of colliders and bodies, runs the physics for a set time and compares where
// things come to rest, mostly by height above ground whose top is at y = 0. The fixture adds
// nothing of its own and only gives these tests their suite name. Scenes are changed between runs
// by resizing, disabling, re-parenting or destroying parts, and the next run or query has to show
// the change. The log is checked where a mesh cannot be used as given.
class ColliderTest : public testing_support::PhysicsFixture {};

TEST_F(ColliderTest, Collider_EachShapeRestsAtItsSize) {
    MakeGround();
    auto cube = Mesh::Build(PrimitiveType::Cube);  // unit cube: its hull rests like a box
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture anything. The mesh is
        // passed in for that reason, and only the convex case uses it.
        Collider* (*add)(GameObject*, Mesh*);
        Vector3 scale;
        // Half the scaled height for a centred shape: size 1 at scale 3 gives 1.5. With the centre
        // 1 above the origin, a unit box has its bottom 0.5 above the origin, so the origin rests
        // at -0.5.
        float restingY;  // of the object's origin
    };
    const Case cases[] = {
        {"box",
         [](GameObject* g, Mesh*) -> Collider* {
             auto* b = g->AddComponent<BoxCollider>();
             b->size = {1, 2, 1};
             return b;
         },
         {1, 1, 1},
         1},
        {"scaled box",
         [](GameObject* g, Mesh*) -> Collider* { return g->AddComponent<BoxCollider>(); },
         {1, 3, 1},
         1.5f},
        {"box off centre",
         [](GameObject* g, Mesh*) -> Collider* {
             auto* b = g->AddComponent<BoxCollider>();
             b->center = {0, 1, 0};
             return b;
         },
         {1, 1, 1},
         -0.5f},
        {"sphere",
         [](GameObject* g, Mesh*) -> Collider* {
             auto* s = g->AddComponent<SphereCollider>();
             s->radius = 0.75f;
             return s;
         },
         {1, 1, 1},
         0.75f},
        {"capsule standing",
         [](GameObject* g, Mesh*) -> Collider* { return g->AddComponent<CapsuleCollider>(); },
         {1, 1, 1},
         1},
        {"capsule lying",
         [](GameObject* g, Mesh*) -> Collider* {
             auto* c = g->AddComponent<CapsuleCollider>();
             c->direction = 0;
             return c;
         },
         {1, 1, 1},
         0.5f},
        {"convex mesh",
         [](GameObject* g, Mesh* m) -> Collider* {
             auto* c = g->AddComponent<MeshCollider>();
             c->sharedMesh = m;
             c->convex = true;
             return c;
         },
         {2, 2, 2},
         1},
    };
    // Raised by 8 before each use, so the seven objects stand from x = -52 to x = -4, far enough
    // apart not to touch.
    float x = -60;
    for (const Case& c : cases) {
        GameObject* object = Create(c.name);
        object->transform->SetPosition({x += 8, 4, 0});
        object->transform->SetLocalScale(c.scale);
        c.add(object, cube.get());
        auto* body = object->AddComponent<Rigidbody>();
        // Keeps the sphere and the capsules from rolling or tipping over, so that both height and
        // x can be compared.
        body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    }
    StepPhysicsSeconds(3);
    // Started again so that the second loop passes through the same positions in the same order.
    x = -60;
    for (const Case& c : cases) {
        // Objects are found by case name, so each name in the table has to be unique.
        GameObject* object = GameObject::Find(c.name);
        // Convex hulls keep a thin margin around them.
        EXPECT_NEAR(object->transform->Position().y, c.restingY,
                    c.name == std::string("convex mesh") ? 0.04f : 0.03f)
            << c.name;
        // EXPECT_NEAR evaluates its arguments once, so x moves on by exactly 8 per case.
        EXPECT_NEAR(object->transform->Position().x, x += 8, 1e-3f) << c.name;
    }
}

TEST_F(ColliderTest, Collider_TriangleMeshIsGroundAndBecomesAHullOnADynamicBody) {
    auto plane = Mesh::Build(PrimitiveType::Plane);  // 10 x 10 facing up
    GameObject* floor = Create("Floor");
    floor->transform->SetLocalScale({5, 1, 5});  // 50 x 50
    // get() passes on no ownership, so the mesh has to stay in scope while the physics uses it.
    floor->AddComponent<MeshCollider>()->sharedMesh = plane.get();
    Rigidbody* ball = MakeBall({2, 3, 2});
    StepPhysicsSeconds(2);
    EXPECT_NEAR(ball->transform->Position().y, 0.5f, 0.03f);
    auto cube = Mesh::Build(PrimitiveType::Cube);
    GameObject* crate = Create("Crate");
    // The scaled floor reaches 25 m each way from the origin, so the crate still lands on it,
    // clear of the ball.
    crate->transform->SetPosition({-15, 3, -15});
    crate->AddComponent<MeshCollider>()->sharedMesh = cube.get();
    // The body makes the crate dynamic, and its mesh was not marked convex. That combination
    // brings the hull and the log line checked below.
    crate->AddComponent<Rigidbody>();
    StepPhysicsSeconds(2);
    EXPECT_TRUE(Logged().Contains("convex hull"));
    EXPECT_NEAR(crate->transform->Position().y, 0.5f, 0.04f);
    // Without a mesh it collides with nothing, and says so.
    Create("Empty")->AddComponent<MeshCollider>();
    StepPhysics(1);
    EXPECT_TRUE(Logged().Contains("MeshCollider has no mesh"));
}

TEST_F(ColliderTest, Collider_CompoundBodyFromChildObjects) {
    MakeGround();
    GameObject* cart = Create("Cart");
    cart->transform->SetPosition({0, 3, 0});
    auto* body = cart->AddComponent<Rigidbody>();
    for (float side : {-2.0f, 2.0f}) {
        GameObject* end = Create("End");
        end->transform->SetParent(cart->transform);
        // Unit boxes at -2 and 2 leave a gap from -1.5 to 1.5 under the cart's origin.
        end->transform->SetLocalPosition({side, 0, 0});
        end->AddComponent<BoxCollider>();
    }
    StepPhysicsSeconds(3);
    // It rests on both ends, level, without a collider of its own.
    EXPECT_NEAR(cart->transform->Position().y, 0.5f, 0.03f);
    EXPECT_LT(Quaternion::Angle(cart->transform->Rotation(), Quaternion::Identity()), 1.0f);
    RaycastHit hit;
    // The ray meets the top of the right-hand end. The hit names the child's collider, but the
    // body and transform are those of the cart that carries it.
    ASSERT_TRUE(Physics::Raycast({2, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_EQ(hit.transform, cart->transform);
    EXPECT_EQ(hit.collider->gameObject->Name(), "End");
    // 4.4 m down from y = 5 stops at 0.6: below the tops of the ends at 1, yet short of the ground
    // at 0.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, 4.4f));  // the gap between the ends
}

TEST_F(ColliderTest, Collider_ChangesAtRunTime) {
    MakeGround();
    Rigidbody* box = MakeBox({0, 0.5f, 0});
    auto* shape = box->GetComponent<BoxCollider>();
    StepPhysicsSeconds(1);
    // The taller box now reaches from -1 to 2, so the physics has to push it up by 1 m out of the
    // ground.
    shape->size = {1, 3, 1};
    StepPhysicsSeconds(1);
    EXPECT_NEAR(box->transform->Position().y, 1.5f, 0.03f);
    Bounds bounds = shape->GetBounds();
    EXPECT_NEAR(bounds.Size().y, 3, 0.01f);
    // A disabled collider lets it fall through; enabled again, a new one stops the next.
    GameObject* ground = GameObject::Find("Ground");
    ground->GetComponent<Collider>()->SetEnabled(false);
    StepPhysicsSeconds(1);
    // One second of free fall is about 4.9 m, from 1.5 to roughly -3.4.
    EXPECT_LT(box->transform->Position().y, -2);
    EXPECT_EQ(shape->GetBounds().Size().y > 0, true);
    ground->GetComponent<Collider>()->SetEnabled(true);
    Rigidbody* second = MakeBox({3, 2, 0});
    StepPhysicsSeconds(2);
    EXPECT_NEAR(second->transform->Position().y, 0.5f, 0.03f);
    // Turned into a trigger, the ground lets it through.
    ground->GetComponent<Collider>()->isTrigger = true;
    // After two seconds at rest the box may be asleep, so the test wakes it rather than rely on
    // the change to the ground doing so.
    second->WakeUp();
    StepPhysicsSeconds(1);
    EXPECT_LT(second->transform->Position().y, -1);
}

TEST_F(ColliderTest, Collider_AttachedBodyFollowsTheHierarchy) {
    Rigidbody* car = MakeBox({0, 10, 0}, {2, 1, 4}, 1000, "Car");
    GameObject* part = Create("Part");
    auto* collider = part->AddComponent<BoxCollider>();
    StepPhysics(1);
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    part->transform->SetParent(car->transform);
    // No step has run since SetParent: the attached body is right as soon as the parent changes.
    EXPECT_EQ(collider->AttachedRigidbody(), car);
    // Destroys the Rigidbody component alone. The car object and the part below it live on, so the
    // same collider is still there afterwards.
    DestroyImmediate(car);
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    EXPECT_EQ(part->GetComponent<Collider>(), collider);
}

}  // namespace
