// Tips that freeze the game until tapped, the tip step, the crash volume, the play-area bound and
// the end volume.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "framework/core/notification_center.h"
#include "framework/core/time_manager.h"
#include "levels/nodes/tip_node.h"
#include "levels/world/dead_zone.h"
#include "levels/world/player_bus_trigger.h"
#include "levels/world/tip.h"
#include "tests/levels/park/test_level.h"
#include "tests/support/scene_fixture.h"

using namespace park_test;

namespace {

// Passed to each step so that the waits below are whole numbers of frames: 0.5 s is 25 frames, and
// one Tap takes two frames, or 0.04 s.
constexpr double kFrame = 0.02;

class TipsTest : public testing_support::SceneFixture {
protected:
    // Press and release each get a frame of their own; without the release frame a second Tap
    // would find the button still down and give no new press.
    void Tap() {
        engine::Input::SetMouse({640, 360}, 0, true);
        Step(1, kFrame);
        engine::Input::SetMouse({640, 360}, 0, false);
        Step(1, kFrame);
    }
};

TEST_F(TipsTest, Tip_FreezesTheGameAndATapAfterOneRealSecondClosesIt) {
    auto* tip = Create("Tip");
    tip->AddComponent<Tip>();
    Step(1, kFrame);
    EXPECT_EQ(TimeManager::GetScale(), 0);
    EXPECT_EQ(engine::Time::timeScale, 0);
    // The first tap comes about half a second after the tip appears, too early to close it.
    StepSeconds(0.5, kFrame);
    Tap();
    EXPECT_NE(engine::GameObject::Find("Tip"), nullptr);
    // 0.5 + 0.04 + 0.6 puts the second tap at about 1.14 s. Game time stands still at scale 0, so
    // the tip has to measure this wait in real time.
    StepSeconds(0.6, kFrame);
    Tap();
    EXPECT_EQ(engine::GameObject::Find("Tip"), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(TipsTest, TipNode_ShowsAfterItsDelayAndTheClosingTapStartsTheNextStep) {
    MakeRule();
    auto* root = Create("Mission");
    ChainProbe* next = nullptr;
    auto* node = NodeBeforeProbe<TipNode>("Tip", root, &next, false);
    node->delayTime = 3;
    auto* tip = Create("TipPanel");
    tip->transform->SetParent(node->transform);
    node->tip = tip;
    // Activated only once the delay and the panel are set; the panel must then be hidden, and stay
    // so until the delay after MissionStart is over.
    node->gameObject->SetActive(true);
    EXPECT_FALSE(tip->ActiveSelf());
    Step(1, kFrame);

    node->MissionStart();
    // 2.9 s falls short of the delay of 3, and the next 0.2 s passes it.
    StepSeconds(2.9, kFrame);
    EXPECT_FALSE(tip->ActiveSelf());
    StepSeconds(0.2, kFrame);
    EXPECT_TRUE(tip->ActiveSelf());
    // While shown, the panel hangs outside the node; closing puts it back under the node.
    EXPECT_EQ(tip->transform->Parent(), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 0);

    StepSeconds(0.5, kFrame);
    Tap();
    EXPECT_EQ(next->starts, 0);
    StepSeconds(0.6, kFrame);
    Tap();
    EXPECT_EQ(next->starts, 1);
    EXPECT_FALSE(tip->ActiveSelf());
    EXPECT_EQ(tip->transform->Parent(), node->transform);
    EXPECT_TRUE(node->used);
    EXPECT_EQ(engine::Time::timeScale, 1);

    node->GetExData();
    EXPECT_EQ(node->dataList.back().Name, "delayTime");
}

class WorldTriggersTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        rule = MakeRule();
        counter = Create("Counter")->AddComponent<WinCounter>();
        NotificationCenter::DefaultCenter()->AddObserver(counter, "OutSide");
        NotificationCenter::DefaultCenter()->AddObserver(counter, "MissionComplete");
        Step(1, kFrame);
    }
    template <typename T>
    T* Zone(const std::string& name, engine::Vector3 position) {
        return Volume(name, nullptr, position, {6, 6, 6})->AddComponent<T>();
    }
    // A vehicle whose marker and main trigger both carry the tag "Player".
    Marker TaggedVehicle(engine::Vector3 position) {
        // Two tagged colliders move as one car, so a zone meets them both on one entry. The counts
        // of 2 below rest on this.
        Marker car = MakeMarker("Car", position);
        car.cube->SetTag("Player");
        auto* main = Create("CarMainTrigger");
        main->SetTag("Player");
        main->transform->SetParent(car.root->transform, false);
        main->AddComponent<engine::BoxCollider>()->isTrigger = true;
        return car;
    }

    CarParkGameRule* rule = nullptr;
    WinCounter* counter = nullptr;
};

TEST_F(WorldTriggersTest, DeadZone_CrashesOnEnteringAndAgainOnLeaving) {
    Zone<DeadZone>("Water", {0, 0, 0});
    auto car = MakeMarker("Car", {0, 0, 0});
    Step(1, kFrame);
    EXPECT_TRUE(rule->IsInvoking("DeadAndSetCameraFix"));
    StepSeconds(1.1, kFrame);
    EXPECT_EQ(rule->failState, CarParkGameRule::FailState::Crashed);
    EXPECT_FLOAT_EQ(TimeManager::GetScale(), 0.5f);
    // The rule has already failed here, yet leaving the volume asks for the crash call once more.
    car.Place({0, 0, 40});
    Step(2, kFrame);
    EXPECT_TRUE(rule->IsInvoking("DeadAndSetCameraFix"));

    // Other objects do not crash anything.
    rule->CancelInvoke();
    // Only the name of the cube changes, so the missing call shows that the zone goes by name.
    car.cube->SetName("Bumper");
    car.Place({0, 0, 0});
    Step(2, kFrame);
    EXPECT_FALSE(rule->IsInvoking("DeadAndSetCameraFix"));
}

TEST_F(WorldTriggersTest, OutSideTriger_PostsOutSideAndTheRuleFails) {
    Zone<OutSideTriger>("Bound", {0, 0, 0});
    auto untagged = MakeMarker("Untagged", {0, 0, 0});
    Step(2, kFrame);
    EXPECT_EQ(counter->outSide, 0);
    // The two cars are kept 40 units off on opposite sides, clear of the 6-unit zone, so the only
    // entry counted is the tagged car's.
    untagged.Place({0, 0, -40});
    Step(2, kFrame);
    Marker car = TaggedVehicle({0, 0, 40});
    Step(1, kFrame);
    car.Place({0, 0, 0});
    Step(4, kFrame);  // the rule slows the game to half speed at the first post
    EXPECT_EQ(counter->outSide, 2);
    EXPECT_TRUE(rule->isFail);
}

TEST_F(WorldTriggersTest, EndTriger_EachPlayerColliderPostsMissionComplete) {
    Zone<EndTriger>("Finish", {0, 0, 0});
    TaggedVehicle({0, 0, 0});
    Step(2, kFrame);
    // One post for the marker and one for the main trigger: the zone does not merge them into one
    // win.
    EXPECT_EQ(counter->wins, 2);
    EXPECT_EQ(counter->outSide, 0);
}

}  // namespace
