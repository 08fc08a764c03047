// Physics components and settings read from content: every component's fields from a scene
// file, physics.json's gravity, trigger default and layer matrix, and a broken physics.json.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/layer_mask.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/vehicle/car_physics_controller.h"
#include "engine/physics/vehicle/car_physics_trailer.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;

namespace {

// Loads the Yard scene from the physics content directory before each test, so expected numbers
// here must stay in step with the content files. The field test looks objects up by name and
// compares their components without stepping. The settings test reads the global Physics state,
// then steps two seconds to see those settings act on bodies. The broken-file test swaps the
// loaded world for one built from a temporary directory.
class PhysicsContentTest : public testing_support::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        MakeWorld(testing_support::SourceDir() + "/tests/engine/physics/content");
        LoadScene("Yard");
    }
};

TEST_F(PhysicsContentTest, Content_SetsTheFieldsOfEveryPhysicsComponent) {
    // The lookups are dereferenced unchecked, so the scene must keep these object names and
    // components.
    auto* gate = GameObject::Find("Gate")->GetComponent<Rigidbody>();
    EXPECT_EQ(gate->Mass(), 30);
    EXPECT_EQ(gate->Drag(), 0.5f);
    EXPECT_EQ(gate->AngularDrag(), 1);
    EXPECT_FALSE(gate->UseGravity());
    EXPECT_EQ(GameObject::Find("Marker")->GetComponent<Rigidbody>()->Constraints(),
              RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(gate->MaxAngularVelocity(), 3);
    auto* box = GameObject::Find("Gate")->GetComponent<BoxCollider>();
    EXPECT_EQ(box->center.x, 1);
    auto* hinge = GameObject::Find("Gate")->GetComponent<HingeJoint>();
    // Compares pointers: the reference in the scene file must resolve to the very Rigidbody on
    // Post, not to an equal one.
    EXPECT_EQ(hinge->connectedBody.Get(), GameObject::Find("Post")->GetComponent<Rigidbody>());
    EXPECT_TRUE(hinge->useLimits);
    EXPECT_EQ(hinge->limits.max, 60);
    EXPECT_EQ(hinge->motor.force, 200);
    EXPECT_TRUE(GameObject::Find("Post")->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_EQ(GameObject::Find("Post")->GetComponent<CapsuleCollider>()->height, 4);
    EXPECT_TRUE(GameObject::Find("Bay")->GetComponent<Collider>()->isTrigger);

    auto* van = GameObject::Find("Van")->GetComponent<CarPhysicsController>();
    EXPECT_EQ(van->steerAngle, 30);
    // ASSERT stops the test here if the count is wrong, because wheels 0 and 3 are indexed below.
    ASSERT_EQ(van->wheels.size(), 4u);
    EXPECT_EQ(van->wheels[0].wheelCollider->gameObject->Name(), "FL");
    EXPECT_TRUE(van->wheels[0].steer);
    EXPECT_TRUE(van->wheels[3].power);
    EXPECT_NEAR(GameObject::Find("Van")->GetComponent<Rigidbody>()->CenterOfMass().z, 0.3f, 1e-5f);
    auto* fl = van->wheels[0].wheelCollider.Get();
    // 0.35 has no exact float form, so equality holds only if loading rounds to the same float as
    // the literal.
    EXPECT_EQ(fl->radius, 0.35f);
    EXPECT_EQ(fl->suspensionSpring.spring, 30000);
    EXPECT_EQ(fl->suspensionSpring.targetPosition, 0.4f);
    EXPECT_EQ(fl->sidewaysFriction.stiffness, 1.2f);
    auto* cart = GameObject::Find("Cart");
    EXPECT_EQ(cart->GetComponent<CharacterJoint>()->swing2Limit.limit, 5);
    EXPECT_EQ(cart->GetComponent<CarPhysicsTrailer>()->couplingDistance, 3);
    EXPECT_EQ(GameObject::Find("Walker")->GetComponent<CharacterController>()->slopeLimit, 40);
}

TEST_F(PhysicsContentTest, Content_PhysicsJsonSetsGravityTriggersAndTheLayerMatrix) {
    // Differs from the -9.81 that a world falls back to, so a pass shows the file was read.
    EXPECT_EQ(Physics::Gravity().y, -5);
    EXPECT_FALSE(Physics::QueriesHitTriggers());
    int miniMap = LayerMask::NameToLayer("MiniMap");
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(miniMap, LayerMask::NameToLayer("Ground")));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(14, 12));
    // Ignoring is set per pair: a layer that ignores Ground still collides with itself.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(miniMap, miniMap));
    // An unknown layer name is logged, and the pairs checked above still take effect.
    EXPECT_TRUE(Logged().Contains("NoSuchLayer"));
    // The marker on the minimap layer drops through the ground; the van stands on it.
    StepPhysicsSeconds(2);
    // Without drag, 2 s at 5 m/s² is a fall of about 10 m (0.5 * 5 * 2 * 2).
    EXPECT_LT(GameObject::Find("Marker")->transform->Position().y, -2);
    EXPECT_GT(GameObject::Find("Van")->transform->Position().y, 0.3f);
    // The gate's motor swings it to its upper limit.
    EXPECT_NEAR(GameObject::Find("Gate")->GetComponent<HingeJoint>()->Angle(), 60, 1);
    // The trailer's search reaches the van ahead of it.
    EXPECT_TRUE(GameObject::Find("Cart")->GetComponent<CarPhysicsTrailer>()->SearchCoupling());
}

TEST_F(PhysicsContentTest, Content_BrokenPhysicsJsonLogsAndRunsOnDefaults) {
    std::string dir = testing_support::MakeTempDir("physics-content");
    std::ofstream(dir + "/build.json") << R"({ "scenes": [] })";
    // The array and object are never closed. The -9 would show up in the gravity check if a partly
    // read value were kept. Each temporary stream closes at the end of its statement, so both
    // files are complete before MakeWorld reads them.
    std::ofstream(dir + "/physics.json") << R"({ "gravity": [0, -9 )";
    // Replaces the world from SetUp, whose gravity was -5, so the default must be restored and not
    // just left alone.
    MakeWorld(dir);
    EXPECT_NEAR(Physics::Gravity().y, -9.81f, 1e-5f);
    EXPECT_TRUE(Logged().Contains("content/physics.json is malformed"));
    // With an error_code, remove_all reports a failed cleanup there instead of throwing, so it
    // can't fail the test.
    std::error_code error;
    std::filesystem::remove_all(dir, error);
}

}  // namespace
