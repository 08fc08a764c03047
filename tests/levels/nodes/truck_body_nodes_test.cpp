// The truck body and door steps: the hitch bay holds the truck for its time unless the step hitches
// at once (autoConnect, still only from the bay's centre), the drop bay waits for a truck that has a body hitched, the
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
#include "levels/nodes/get_body_node.h"
#include "levels/nodes/open_truck_body_door.h"
#include "levels/nodes/pre_put_obj.h"
#include "levels/nodes/unlock_body_node.h"
#include "tests/levels/park/test_level.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/party_bus.h"

using namespace park_test;

namespace {

// Plays the truck body, door and cargo steps against bays, carriers and tweened doors built in
// each test. A step is made active at once, configured, given a frame for its start-up and then
// started by hand; a probe behind it counts how often the chain went on. Hitching and dropping
// depend on a bay's success, while the door steps find their targets by tween name or through the
// registered plane. Tests that share a place or a door between rows depend on clean-up or on the
// order of the rows.
constexpr double kFrame = 0.02;

class TruckBodyNodesTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        rule = MakeRule();
        root = Create("Mission");
    }
    // Unlike a node created switched off, this one is active from the start, so its settings must
    // be assigned before the next Step runs its start-up.
    template <typename T>
    T* Node(const std::string& name, ChainProbe** next = nullptr) {
        return NodeBeforeProbe<T>(name, root, next, true);
    }
    // A UITween of the id on a fresh object, scaling it from 0 (hidden) to 1 (shown).
    engine::GameObject* TweenTarget(const std::string& id) {
        auto* object = Create(id);
        auto* tween = object->AddComponent<UITween>();
        // This name is the link between step and object: the door tests never hand the door to the
        // node, so the step has to find it by its tween name.
        tween->tweenName = id;
        tween->tweenType = UITween::UITweenType::uiScale;
        tween->showStartScale = {0, 0, 0};
        tween->showTargetScale = {1, 1, 1};
        tween->hideScale = {0, 0, 0};
        tween->showTime = tween->hideTime = 0.2f;
        // Halfway between hidden (0) and shown (1), so a tween that never ran fails both the
        // opening and the closing check.
        object->transform->SetLocalScale({0.5f, 0.5f, 0.5f});
        return object;
    }

    CarParkGameRule* rule = nullptr;
    engine::GameObject* root = nullptr;
};

// Each row builds its own step, bay and truck, then measures the time from the truck's arrival to
// the step's completion.
TEST_F(TruckBodyNodesTest, GetBodyNode_AutoConnectHitchesAtOnceButOnlyFromTheBaysCentre) {
    struct Case {
        const char* name;
        bool autoConnect;
        float x;      // the truck's marker across the bay: 0 in the centre, -1.2 on its left side
        float speed;  // along the bay
        double doneAfter;  // seconds after the step's setup (0.1 s) until it completes; < 0 never
    };
    const Case cases[] = {
        {"held for the bay's time", false, 0, 0, 1.0},
        {"at once", true, 0, 0, 0},
        {"at once, even rolling", true, 0, 3, 0},
        {"never while touching a side", true, -1.2f, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChainProbe* next = nullptr;
        auto* hitch = Node<GetBodyNode>(std::string("Hitch") + (c.autoConnect ? "Auto" : "Held"), &next);
        hitch->autoConnect = c.autoConnect;
        hitch->parkAre = MakeBay("HitchBay", {0, 0, 0});
        hitch->parkAre->completeTime = 1;
        Step(1, kFrame);  // the step's own start-up first, as the chain would have it
        hitch->MissionInit();
        hitch->MissionStart();
        // The delayed setup must be over before the truck exists; otherwise the measured times
        // would include that tenth of a second.
        StepSeconds(0.11, kFrame);
        EXPECT_EQ(hitch->parkAre->forceParkOK, c.autoConnect) << "set up a tenth after it was made";
        Vehicle truck = MakeVehicle("Truck", {c.x, 0, -0.5f}, false);
        truck.body->SetVelocity({0, 0, c.speed});
        double doneAt = -1;
        // t is still 0 after the first frame, so completing in that frame gives doneAt = 0, the
        // expected value for "at once". The loop ends at completion or after 1.5 s, which leaves
        // -1 for a step that never completes.
        for (double t = 0; t < 1.5 && doneAt < 0; t += kFrame) {
            Step(1, kFrame);
            if (!hitch->isActive) doneAt = t;
        }
        if (c.doneAfter < 0) {
            EXPECT_LT(doneAt, 0);
            EXPECT_EQ(next->starts, 0);
        } else {
            // 0.07 allows about three frames either way: the held row passes between 0.93 and
            // 1.07.
            EXPECT_NEAR(doneAt, c.doneAfter, 0.07) << "completed after " << doneAt;
            EXPECT_EQ(next->starts, 1);
            EXPECT_FALSE(hitch->parkAre->gameObject->ActiveSelf()) << "the bay is switched off";
        }
        // The next row uses the same spot, so leftovers would meet its truck or bay. Destruction
        // is immediate, not at the end of a frame, and the list is filled before the first object
        // goes, so reading hitch->parkAre here is still valid.
        for (auto* object : {hitch->gameObject, next->gameObject, hitch->parkAre->gameObject, truck.root})
            engine::DestroyImmediate(object);
    }
}

// Separates two conditions: the bay's success alone is not enough, and the step goes on checking
// for a hitched body after the bay has succeeded.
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
    // Three times the bay's 0.5 s, so the bay has clearly succeeded and just the missing body
    // holds the step back.
    StepSeconds(1.5, kFrame);
    ASSERT_TRUE(drop->parckAre->succeed);
    EXPECT_TRUE(drop->isActive) << "no body hitched: the step keeps waiting";
    EXPECT_EQ(next->starts, 0);

    auto* body = Create("TruckBody");
    body->transform->SetPosition({0, 0, -6});
    auto* rigid = body->AddComponent<engine::Rigidbody>();
    // Without gravity the body stays level until the step makes it kinematic.
    rigid->SetUseGravity(false);
    auto* joint = body->AddComponent<engine::CharacterJoint>();
    // The hitch is recorded twice: in the joint that ties the body to the truck, and in the
    // truck's nowConnetBody. Unlocking has to clear both, which is what the checks below compare.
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
    // At 5 units per second the truck would drag a body that was still joined well away from z =
    // -6; the tolerance is a thousandth.
    StepSeconds(1, kFrame);
    EXPECT_NEAR(body->transform->Position().z, -6, 1e-3);
}

TEST_F(TruckBodyNodesTest, DoorNode_OpeningShowsTheDoorAndClosingHidesItBothCompleteAtOnce) {
    auto* door = TweenTarget("Door");
    struct Case {
        bool isOpen;
        float scale;
    };
    // Both rows use the same door and their order matters: opening leaves it at scale 1, which
    // gives closing something to hide.
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        ChainProbe* next = nullptr;
        auto* node = Node<DoorNode>(c.isOpen ? "Open" : "Close", &next);
        node->isOpen = c.isOpen;
        Step(1, kFrame);
        node->MissionStart();
        // The step is finished inside MissionStart, while the door's 0.2 s tween has yet to play.
        // The scale is therefore read later, after 0.4 s.
        EXPECT_FALSE(node->isActive);
        EXPECT_EQ(next->starts, 1);
        StepSeconds(0.4, kFrame);
        EXPECT_NEAR(door->transform->LocalScale().x, c.scale, 1e-3) << c.isOpen;
    }
}

// The node keeps its default flags, which select the truck door; the plane test has to clear
// isTruck.
TEST_F(TruckBodyNodesTest, OpenTruckBodyDoor_TruckDoorOpensAndCompletesATenthLater) {
    auto* door = TweenTarget("TruckDoor1");
    ChainProbe* next = nullptr;
    auto* node = Node<OpenTruckBodyDoor>("Doors", &next);
    Step(1, kFrame);
    node->MissionStart();
    // Four frames make 0.08 s and two more make 0.12 s, so completion falls between them.
    Step(4, kFrame);
    EXPECT_EQ(next->starts, 0);
    Step(2, kFrame);
    EXPECT_EQ(next->starts, 1);
    StepSeconds(0.3, kFrame);
    EXPECT_NEAR(door->transform->LocalScale().x, 1, 1e-3);
}

TEST_F(TruckBodyNodesTest,
       OpenTruckBodyDoor_PlaneDoorPlaysItsClipTurnsTheCameraAndCompletesAfterFiveSeconds) {
    // The door step takes its camera from the scene, so the rig is created before the step starts.
    engine::Instantiate(engine::Resources::Load<engine::GameObject>("CameraRig"));
    auto* plane = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Plane/Plane"));
    plane->transform->SetPosition({0, 0.8f, 20});
    // The plane as a carrier, as the plane-parking levels register it.
    UserVehicles::GetSington()->userPlane.emplace_back(plane->AddComponent<ContainInfo>());
    Step(3, kFrame);
    auto* doorAnimator =
        plane->transform->Find("Uper/DoorPanel")->gameObject->GetComponent<engine::Animator>();
    ASSERT_NE(doorAnimator, nullptr);
    // Taken in local space before the start, so the distance measured later is the door's own
    // slide and not a movement of the plane.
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
    // Adds up to 4.92 s since the start (0.02 + 0.2 + 1.5 + 3.2), when the chain must still wait.
    // The following 0.3 s brings it to 5.22 s, past the completion time.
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
    // With no carrier made in this test there is nothing to freeze, and the step completes within
    // this call, so the chain is not blocked.
    node->MissionStart();
    EXPECT_TRUE(Logged().Contains("no truck body is registered"));
    EXPECT_EQ(next->starts, 1);
}

TEST_F(TruckBodyNodesTest, PrePutObj_RidesOnTheNearestPlaneWhenBothFlagsAreSet) {
    // Truck body and plane are both 10 from the origin, on opposite sides, so distance doesn't
    // favour either and the flags decide.
    ContainInfo* body = MakeCarrier("TruckBody", {10, 0, 0}, 1);
    ContainInfo* plane = MakeCarrier("Plane", {-10, 0, 0}, 1);
    UserVehicles::GetSington()->userTruckBody.emplace_back(body);
    UserVehicles::GetSington()->userPlane.emplace_back(plane);
    auto* node = Node<PrePutObj>("Cargo");
    node->obj = Create("Crate");
    node->isOnPlane = true;
    Step(1, kFrame);
    node->MissionInit();
    // No MissionStart is called: MissionInit alone leads to the crate being attached. It is still
    // loose after 0.06 s and rides on the plane by 0.16 s, so the attachment is delayed.
    StepSeconds(0.06, kFrame);
    EXPECT_EQ(node->obj->transform->Parent(), nullptr);
    StepSeconds(0.1, kFrame);
    EXPECT_EQ(node->obj->transform->Parent(), plane->transform);
}

}  // namespace
