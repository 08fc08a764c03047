// The truck body and door steps: the drop bay waits for a truck that has a body hitched, the
// door steps show their tweens and complete on time (the plane's with its door camera and the
// door's own clip), and freezing without a registered body is logged and skipped.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigidbody.h"
#include "framework/ui/ui_tween.h"
#include "levels/nodes/door_node.h"
#include "levels/nodes/freeze_truck_body_node.h"
#include "levels/nodes/open_truck_body_door.h"
#include "levels/nodes/pre_put_obj.h"
#include "levels/nodes/unlock_body_node.h"
#include "tests/levels/park/test_level.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/party_bus.h"

using namespace park_test;

namespace {

constexpr double kFrame = 0.02;

class TruckBodyNodesTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        rule = MakeRule();
        root = Create("Mission");
    }
    template <typename T>
    T* Node(const std::string& name, ChainProbe** next = nullptr) {
        return NodeBeforeProbe<T>(name, root, next, true);
    }
    // A UITween of the id on a fresh object, scaling it from 0 (hidden) to 1 (shown).
    engine::GameObject* TweenTarget(const std::string& id) {
        auto* object = Create(id);
        auto* tween = object->AddComponent<UITween>();
        tween->tweenName = id;
        tween->tweenType = UITween::UITweenType::uiScale;
        tween->showStartScale = {0, 0, 0};
        tween->showTargetScale = {1, 1, 1};
        tween->hideScale = {0, 0, 0};
        tween->showTime = tween->hideTime = 0.2f;
        object->transform->SetLocalScale({0.5f, 0.5f, 0.5f});
        return object;
    }

    CarParkGameRule* rule = nullptr;
    engine::GameObject* root = nullptr;
};

TEST_F(TruckBodyNodesTest, UnlockBodyNode_WaitsForAHitchedBodyThenLeavesItWhereItStands) {
    ChainProbe* next = nullptr;
    auto* drop = Node<UnlockBodyNode>("Drop", &next);
    drop->parckAre = MakeBay("DropBay", {0, 0, 0});
    drop->parckAre->completeTime = 0.5f;
    Step(1, kFrame);
    drop->MissionInit();
    drop->MissionStart();
    EXPECT_TRUE(drop->parckAre->gameObject->ActiveSelf());
    EXPECT_TRUE(Lists(rule->ingameMission->mainTarget, drop->transform));

    Vehicle truck = MakeVehicle("Truck", {0, 0, 0});
    auto* party = truck.root->AddComponent<PartyBus>();
    StepSeconds(1.5, kFrame);
    ASSERT_TRUE(drop->parckAre->succeed);
    EXPECT_TRUE(drop->isActive) << "no body hitched: the step keeps waiting";
    EXPECT_EQ(next->starts, 0);

    auto* body = Create("TruckBody");
    body->transform->SetPosition({0, 0, -6});
    auto* rigid = body->AddComponent<engine::Rigidbody>();
    rigid->SetUseGravity(false);
    auto* joint = body->AddComponent<engine::CharacterJoint>();
    joint->connectedBody = truck.body;
    party->nowConnetBody = body;
    Step(2, kFrame);
    EXPECT_FALSE(drop->isActive);
    EXPECT_EQ(next->starts, 1);
    EXPECT_EQ(joint->connectedBody, nullptr);
    EXPECT_TRUE(rigid->IsKinematic());
    EXPECT_EQ(party->nowConnetBody, nullptr);
    EXPECT_FALSE(drop->parckAre->gameObject->ActiveSelf());
    EXPECT_FALSE(Lists(rule->ingameMission->mainTarget, drop->transform));
    // The body stays where it was left while the truck drives off.
    truck.body->SetVelocity({0, 0, 5});
    StepSeconds(1, kFrame);
    EXPECT_NEAR(body->transform->Position().z, -6, 1e-3);
}

TEST_F(TruckBodyNodesTest, DoorNode_OpeningShowsTheDoorAndClosingHidesItBothCompleteAtOnce) {
    auto* door = TweenTarget("Door");
    struct Case {
        bool isOpen;
        float scale;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        ChainProbe* next = nullptr;
        auto* node = Node<DoorNode>(c.isOpen ? "Open" : "Close", &next);
        node->isOpen = c.isOpen;
        Step(1, kFrame);
        node->MissionStart();
        EXPECT_FALSE(node->isActive);
        EXPECT_EQ(next->starts, 1);
        StepSeconds(0.4, kFrame);
        EXPECT_NEAR(door->transform->LocalScale().x, c.scale, 1e-3) << c.isOpen;
    }
}

TEST_F(TruckBodyNodesTest, OpenTruckBodyDoor_TruckDoorOpensAndCompletesATenthLater) {
    auto* door = TweenTarget("TruckDoor1");
    ChainProbe* next = nullptr;
    auto* node = Node<OpenTruckBodyDoor>("Doors", &next);
    Step(1, kFrame);
    node->MissionStart();
    Step(4, kFrame);
    EXPECT_EQ(next->starts, 0);
    Step(2, kFrame);
    EXPECT_EQ(next->starts, 1);
    StepSeconds(0.3, kFrame);
    EXPECT_NEAR(door->transform->LocalScale().x, 1, 1e-3);
}

TEST_F(TruckBodyNodesTest,
       OpenTruckBodyDoor_PlaneDoorPlaysItsClipTurnsTheCameraAndCompletesAfterFiveSeconds) {
    engine::Instantiate(engine::Resources::Load<engine::GameObject>("CameraRig"));
    auto* plane = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Plane/Plane"));
    plane->transform->SetPosition({0, 0.8f, 20});
    // The plane as a carrier, as the plane-parking levels register it.
    UserVehicles::GetSington()->userPlane.emplace_back(plane->AddComponent<ContainInfo>());
    Step(3, kFrame);
    auto* doorAnimator =
        plane->transform->Find("Uper/DoorPanel")->gameObject->GetComponent<engine::Animator>();
    ASSERT_NE(doorAnimator, nullptr);
    engine::Vector3 closed = doorAnimator->transform->LocalPosition();

    ChainProbe* next = nullptr;
    auto* node = Node<OpenTruckBodyDoor>("PlaneDoor", &next);
    node->isTruck = false;
    node->isPlane = true;
    Step(1, kFrame);
    node->MissionStart();
    Step(1, kFrame);
    EXPECT_EQ(doorAnimator->CurrentStateName(), "DoorAnimation_Open");
    StepSeconds(0.2, kFrame);
    ASSERT_NE(node->scamera, nullptr);
    EXPECT_EQ(node->cameraName, "PlaneDoor");
    EXPECT_EQ(node->scamera->target.Get(), node->nowTarget.Get());
    StepSeconds(1.5, kFrame);
    EXPECT_GT((doorAnimator->transform->LocalPosition() - closed).Magnitude(), 0.9f) << "the door slid open";
    StepSeconds(3.2, kFrame);
    EXPECT_EQ(next->starts, 0);
    StepSeconds(0.3, kFrame);
    EXPECT_EQ(next->starts, 1) << "5.1 s after the start";
    EXPECT_EQ(node->scamera->target.Get(), node->nowTarget.Get()) << "the camera stays on the door";
}

TEST_F(TruckBodyNodesTest, FreezeTruckBodyNode_WithoutABodyLogsAndCompletes) {
    ChainProbe* next = nullptr;
    auto* node = Node<FreezeTruckBodyNode>("Freeze", &next);
    Step(1, kFrame);
    node->MissionStart();
    EXPECT_TRUE(Logged().Contains("no truck body is registered"));
    EXPECT_EQ(next->starts, 1);
}

TEST_F(TruckBodyNodesTest, PrePutObj_RidesOnTheNearestPlaneWhenBothFlagsAreSet) {
    ContainInfo* body = MakeCarrier("TruckBody", {10, 0, 0}, 1);
    ContainInfo* plane = MakeCarrier("Plane", {-10, 0, 0}, 1);
    UserVehicles::GetSington()->userTruckBody.emplace_back(body);
    UserVehicles::GetSington()->userPlane.emplace_back(plane);
    auto* node = Node<PrePutObj>("Cargo");
    node->obj = Create("Crate");
    node->isOnPlane = true;
    Step(1, kFrame);
    node->MissionInit();
    StepSeconds(0.06, kFrame);
    EXPECT_EQ(node->obj->transform->Parent(), nullptr);
    StepSeconds(0.1, kFrame);
    EXPECT_EQ(node->obj->transform->Parent(), plane->transform);
}

}  // namespace
