/*
 * Checks small vehicle and character components by feeding them input, stepping the scene and
 * reading back transforms, animator states or copied wheel figures. Input arrives in two ways: as
 * axis values set through PlatformInput, or as a VirtualAxis registered by the test itself. Both
 * outlive a single object, so they have to be put back when a test is done. Components that look
 * for a child or a neighbour get it before they are added.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/driver_man.h"
#include "vehicles/platform_input.h"
#include "vehicles/player.h"
#include "vehicles/set_center_of_mass.h"
#include "vehicles/tlj_hear.h"
#include "vehicles/virtual_axis_registry.h"
#include "vehicles/wheel_collider_infos.h"
#include "vehicles/wheel_follow.h"

namespace {

// Scene fixture that also resets the two input axes the tests here set through PlatformInput.
class SmallComponentsTest : public testing_support::SceneFixture {
protected:
    // The axes are set through static calls and do not belong to the scene. Left at 1 or -1, they
    // would steer the objects of the next test. They are cleared before the base class takes down
    // the scene.
    void TearDown() override {
        PlatformInput::SetAxisZero("Horizontal");
        PlatformInput::SetAxisZero("Vertical");
        SceneFixture::TearDown();
    }
};

// Six frames of 1/60 s are 0.1 s, at which the angle must be under way but short of 10, so a jump
// straight to the end fails. Another 0.2 s must bring it to exactly 10. The x angle of 270 is -90
// degrees read in the range 0 to 360.
TEST_F(SmallComponentsTest, TLJHear_FullSteeringReachesTenDegreesAfterFifthOfSecond) {
    auto* part = Create("part")->AddComponent<TLJHear>();
    PlatformInput::SetAxis("Horizontal", 1);
    Step(6, 1.0 / 60.0);
    EXPECT_GT(part->nowangel, 0);
    EXPECT_LT(part->nowangel, 10);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(part->nowangel, 10);
    engine::Vector3 euler = part->transform->LocalEulerAngles();
    EXPECT_NEAR(euler.x, 270, 1e-3);
    EXPECT_NEAR(euler.y, 10, 1e-3);
}

// The first car has no child named COM, and its centre of mass must stay exactly as it was. The
// second has one, and its local position becomes the centre. Moving the marker afterwards and
// stepping once shows that it is read again while running, not just at the start.
TEST_F(SmallComponentsTest, SetCenterOfMass_FollowsMarkerAndIgnoresMissingMarker) {
    auto* car = Create("car");
    auto* body = car->AddComponent<engine::Rigidbody>();
    Step();
    engine::Vector3 before = body->CenterOfMass();
    car->AddComponent<SetCenterOfMass>();
    Step(3);
    EXPECT_EQ(body->CenterOfMass(), before);

    auto* other = Create("other");
    auto* otherBody = other->AddComponent<engine::Rigidbody>();
    auto* marker = Create("COM");
    marker->transform->SetParent(other->transform, false);
    marker->transform->SetLocalPosition({0, -0.5f, 1});
    other->AddComponent<SetCenterOfMass>();
    Step();
    EXPECT_EQ(otherBody->CenterOfMass(), (engine::Vector3{0, -0.5f, 1}));
    marker->transform->SetLocalPosition({0, -1, 0});
    Step();
    EXPECT_EQ(otherBody->CenterOfMass(), (engine::Vector3{0, -1, 0}));
}

// The figure needs its Torso and Head children and an animator with a controller before DriverMan
// is added. Steering picks a state by its sign: 1 gives right and -0.3 gives left. The head turns
// the full 25 degrees both times, since 335 is -25, so the size of the input does not scale the
// look.
TEST_F(SmallComponentsTest, DriverMan_HoldingRightKeepsStateWithoutRestartingFade) {
    auto* figure = Create("driver");
    auto* torso = Create("Torso")->transform;
    torso->SetParent(figure->transform, false);
    auto* head = Create("Head")->transform;
    head->SetParent(figure->transform, false);
    auto* animator = figure->AddComponent<engine::Animator>();
    animator->controller = engine::Resources::Load<engine::AnimatorController>("Animations/Driver/Driver");
    figure->AddComponent<DriverMan>();
    VirtualAxis axis("Horizontal");
    VirtualAxisRegistry::RegisterVirtualAxis(&axis);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "IdleDrive");
    // Taken after the idle state has begun, so the counts below cover just the changes caused by
    // steering: right, left and back to idle make three. Ten frames of held input must add one,
    // because re-entering the state would restart its fade.
    int changes = animator->StateChanges();
    axis.Update(1);
    Step(10);
    EXPECT_EQ(animator->CurrentStateName(), "DriveTurnRight");
    EXPECT_EQ(animator->StateChanges(), changes + 1);
    // Held, the 0.1 s fade ran to its end and the head looks into the turn.
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(head->LocalEulerAngles().y, 25, 0.5);
    axis.Update(-0.3f);
    Step(10);
    EXPECT_EQ(animator->CurrentStateName(), "DriveTurnLeft");
    EXPECT_NEAR(head->LocalEulerAngles().y, 335, 0.5);
    axis.Update(0);
    Step(2);
    EXPECT_EQ(animator->CurrentStateName(), "IdleDrive");
    EXPECT_EQ(animator->StateChanges(), changes + 3);
    // The registry works with the address of this local axis, as the updates above reach the
    // driver through it. It must be taken out before the function returns, or the registry would
    // keep a pointer to a dead object.
    VirtualAxisRegistry::UnRegisterVirtualAxis(&axis);
}

// Walking back while steering right turns the root left, by about 100 degrees in the one second
// run. The body child is turned half round within the root, so the figure faces the way it walks.
// Releasing both axes must bring back the stand state in a single frame.
TEST_F(SmallComponentsTest, Player_WalkingBackwardTurnsLeftAndFacesBackward) {
    auto* walker = Create("walker");
    auto* animator = walker->AddComponent<engine::Animator>();
    animator->controller = engine::Resources::Load<engine::AnimatorController>("Animations/Person/Walker");
    auto* bodyObject = Create("body");
    bodyObject->transform->SetParent(walker->transform, false);
    auto* player = walker->AddComponent<Player>();
    player->animator = animator;
    player->body = bodyObject->transform;
    PlatformInput::SetAxis("Vertical", -1);
    PlatformInput::SetAxis("Horizontal", 1);
    StepSeconds(1);
    EXPECT_EQ(player->state, Player::State::walk);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    EXPECT_EQ(animator->StateChanges(), 2);  // the first stand, then one walk however long it is held
    float yaw = walker->transform->EulerAngles().y;
    EXPECT_NEAR(yaw, 260, 2);  // -100 degrees, read in [0, 360)
    EXPECT_NEAR(bodyObject->transform->LocalEulerAngles().y, 180, 3);
    EXPECT_LT(player->moveDirection.y, -15);  // the fall keeps growing without a controller

    PlatformInput::SetAxisZero("Vertical");
    PlatformInput::SetAxisZero("Horizontal");
    Step();
    EXPECT_EQ(player->state, Player::State::stand);
    EXPECT_EQ(animator->CurrentStateName(), "Stand");
}

// The ground's top is at 0: its centre is at -0.5 and it is 1 high. The wheel reaches 0.3 + 0.4 =
// 0.7 below a body placed at 0.6, so it can touch the ground from the start and carry the load
// after 1.5 s.
TEST_F(SmallComponentsTest, WheelMeshFollowsItsColliderAndTheInfosShowItsState) {
    engine::GameObject* ground = Create("Ground");
    ground->transform->SetPosition({0, -0.5f, 0});
    ground->transform->SetLocalScale({50, 1, 50});
    ground->AddComponent("BoxCollider");
    engine::GameObject* body = Create("Body");
    body->transform->SetPosition({0, 0.6f, 0});
    body->AddComponent<engine::Rigidbody>()->SetMass(400);
    engine::GameObject* wheelObject = Create("Wheel");
    wheelObject->transform->SetParent(body->transform, false);
    auto* wheel = wheelObject->AddComponent<engine::WheelCollider>();
    wheel->radius = 0.4f;
    wheel->suspensionDistance = 0.3f;
    wheel->steerAngle = 20;
    wheel->brakeTorque = 50;
    // Added after the wheel collider, because it picks up the collider of its own object while
    // being added; the check that follows runs before a frame has passed.
    auto* infos = wheelObject->AddComponent<WheelColliderInfos>();
    EXPECT_EQ(infos->target.Get(), wheel) << "its own object's collider when none is set";
    engine::GameObject* mesh = Create("WheelMesh");
    mesh->AddComponent<WheelFollow>()->wheel = wheel;
    StepSeconds(1.5, 0.02);

    EXPECT_TRUE(infos->isGrounded);
    EXPECT_FLOAT_EQ(infos->steerAngle, 20);
    EXPECT_FLOAT_EQ(infos->brakeTorque, 50);
    EXPECT_FLOAT_EQ(infos->radius, 0.4f);
    EXPECT_FLOAT_EQ(infos->suspensionDistance, 0.3f);
    EXPECT_GT(infos->sprungMass, 0) << "the body rests on it";
    engine::Vector3 pos;
    engine::Quaternion rot;
    // The pose is asked for again after the last step and compared with the mesh, so the mesh must
    // have been placed from the same step and not lag one behind.
    wheel->GetWorldPose(pos, rot);
    EXPECT_LT(engine::Vector3::Distance(mesh->transform->Position(), pos), 1e-4f);
    EXPECT_LT(pos.y, 0.6f) << "the wheel hangs below the body";
    // The steer angle is measured against the body's yaw, as a body on a single wheel may turn.
    // DeltaAngle keeps the difference right where the angles pass 360.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(body->transform->EulerAngles().y, mesh->transform->EulerAngles().y), 20, 0.5f)
        << "the mesh is steered";
}

}  // namespace
