// Career levels played in the shipped level scene: level 1 driven straight into its bay (the
// chain built from the level's stored node records, the win display with the stars for the
// remaining time, the money paid once, the next level unlocked), the time-out and the play-area
// failures with their texts and the fail display, and every level won by standing the truck on
// each target in turn (so every layout's chain of bays, gates and carriers can be completed).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/data/main.h"
#include "levels/car_park_game_rule.h"
#include "levels/mission_node.h"
#include "levels/nodes/guide_point_node.h"
#include "levels/nodes/park_car_node.h"
#include "levels/nodes/park_vehicle_node.h"
#include "levels/park/park_area.h"
#include "tests/levels/content/career_level_fixture.h"
#include "vehicles/party_bus.h"
#include "vehicles/vehicle_machine_ctrl.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr int kStartMoney = 2000;

class CareerLevelPlayTest : public career_levels::CareerLevelFixture {
protected:
    std::string TextAt(const std::string& path) {
        GameObject* object = Find(path);
        engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + path + ">";
    }
    bool ActiveAt(const std::string& path) {
        GameObject* object = Find(path);
        return object && object->ActiveInHierarchy();
    }
    float ScaleAt(const std::string& path) {
        GameObject* object = Find(path);
        return object ? object->transform->LocalScale().x : -1;
    }
    int Money() { return Main::Sington()->GetUserData()->GetMoney(); }
    std::shared_ptr<LevelDataRecord> LevelRecord(int n) {
        return Main::Sington()->GetNowModeLevelData("CareerMode_Level" + std::to_string(n));
    }
    // The running step of the chain, or none.
    MissionNode* RunningStep() {
        Transform* mission = Mission();
        if (!mission) return nullptr;
        for (Transform* step : mission->Children())
            if (auto* node = step->gameObject->GetComponent<MissionNode>(); node && node->isActive) return node;
        return nullptr;
    }
    // The running step that waits for the truck (a bay or a gate), or none.
    MissionNode* RunningTarget() {
        MissionNode* step = RunningStep();
        if (step && career_levels::IsTargetStep(step->gameObject)) return step;
        return nullptr;
    }
    // Stands the truck still on `step`'s target: on its bay (ground or carrier deck) facing the
    // bay's heading, or in its gate.
    void StandOn(MissionNode* step) {
        Transform* place = step->transform;
        if (ParkArea* bay = career_levels::BayOf(step->gameObject)) place = bay->transform;
        GameObject* spot = Create("Spot");
        // Ground bays lie at height 0, carrier bays at the deck; the truck's root rides 0.8 above.
        spot->transform->SetPosition(Vector3(place->Position().x, step->transform->Position().y + 0.8f,
                                             place->Position().z));
        spot->transform->SetRotation(place->Rotation());
        Transform* truck = PlayerTruck()->transform;
        Vector3 fromPosition = truck->Position();
        engine::Quaternion turn = spot->transform->Rotation() * engine::Quaternion::Inverse(truck->Rotation());
        PlayerTruck()->GetComponent<VehicleMachineCtrl>()->SetPosition(spot->transform);
        // A hitched trailer comes along, where it hangs behind the truck.
        auto* party = PlayerTruck()->GetComponent<PartyBus>();
        if (party && party->nowConnetBody) {
            Transform* trailer = party->nowConnetBody->transform;
            trailer->SetPositionAndRotation(truck->Position() + turn * (trailer->Position() - fromPosition),
                                            turn * trailer->Rotation());
        }
    }
};

TEST_F(CareerLevelPlayTest, Level1_DrivenStraightIntoTheBayWinsWithStarsPaysOnceAndUnlocksLevel2) {
    StartLevel(1);
    CarParkGameRule* rule = Rule();
    ASSERT_NE(rule, nullptr);
    EXPECT_NEAR(rule->time, 60, 0.1);
    ASSERT_TRUE(StepUntil([&] { return PlayerTruck() != nullptr && RunningTarget() != nullptr; }, 2))
        << LogText();
    // The chain was built from the stored records: names and settings come from them.
    Transform* mission = Mission();
    ASSERT_EQ(mission->ChildCount(), 4);
    EXPECT_EQ(mission->GetChild(0)->gameObject->Name(), "Start--Done");
    EXPECT_EQ(mission->GetChild(1)->gameObject->Name(), "Spawn--Done");
    EXPECT_EQ(mission->GetChild(2)->gameObject->Name(), "ParkStep1--Running...");
    auto* park = mission->GetChild(2)->gameObject->GetComponent<ParkCarNode>();
    ASSERT_NE(park->parckAre, nullptr);
    EXPECT_FLOAT_EQ(park->parckAre->completeTime, park->keepTime);
    StepSeconds(1.1);
    EXPECT_EQ(rule->arrow->lookTarget.Get(), park->transform) << "the arrow points at the bay";

    // Straight ahead, slowing down towards the bay, to a stop in it.
    float bayZ = park->parckAre->transform->Position().z;
    ASSERT_TRUE(DriveStraightTo(bayZ)) << "truck at z " << PlayerTruck()->transform->Position().z << ", bay at " << bayZ;
    float clockBefore = rule->time;
    EXPECT_LT(clockBefore, 60) << "the clock counts down";
    ASSERT_TRUE(StepUntil([&] { return rule->isCompleted; }, 3))
        << "truck at z " << PlayerTruck()->transform->Position().z << ", bay at " << bayZ;
    EXPECT_EQ(mission->GetChild(3)->gameObject->Name(), "Win--Done");

    // 2 s later the win display: three stars for the time left, the summary and the buttons.
    StepSeconds(2.1);
    float left = rule->time;
    ASSERT_GT(left, 30) << "a straight run leaves more than the third star's 30 s";
    EXPECT_TRUE(ActiveAt("Mode1_Career/HUD/WinPanel"));
    StepSeconds(2.5);
    for (const char* star : {"Star1", "Star2", "Star3"})
        EXPECT_NEAR(ScaleAt(std::string("Mode1_Career/HUD/WinPanel/Body/StarSlots/") + star), 1, 1e-3) << star;
    int timeBonus = static_cast<int>(left * 1.0f);
    const std::string summary = "Mode1_Career/HUD/WinPanel/Body/Summary/";
    EXPECT_EQ(TextAt(summary + "StarLine/Info"), "X 3   X100");
    EXPECT_EQ(TextAt(summary + "TimeLine/Info"), "X " + std::to_string(timeBonus) + "   X1");
    EXPECT_EQ(TextAt(summary + "TotalLine/Bonus"), std::to_string(300 + timeBonus));
    EXPECT_NEAR(ScaleAt("Mode1_Career/HUD/WinPanel/Body/Summary"), 1, 1e-3);

    // Paid once into the wallet, the stars kept, the next level open.
    EXPECT_EQ(Money(), kStartMoney + 300 + timeBonus);
    StepSeconds(3);
    EXPECT_EQ(Money(), kStartMoney + 300 + timeBonus);
    EXPECT_EQ(LevelRecord(1)->GetNowStars(), 3);
    EXPECT_TRUE(LevelRecord(1)->GetIsCompleted());
    EXPECT_TRUE(LevelRecord(2)->GetIsunlcok());
    EXPECT_FALSE(LevelRecord(3)->GetIsunlcok());
}

TEST_F(CareerLevelPlayTest, Level1_WithoutInputTimesOutAndShowsTheTimeOutFailDisplay) {
    StartLevel(1);
    CarParkGameRule* rule = Rule();
    ASSERT_NE(rule, nullptr);
    StepSeconds(29.5);
    EXPECT_EQ(TextAt("Mode1_Career/HUD/Clock/RemainTime"), "00:30");
    StepSeconds(30.6);
    EXPECT_TRUE(rule->isFail);
    EXPECT_EQ(rule->failState, CarParkGameRule::FailState::TimeOut);
    EXPECT_EQ(TextAt("LevelHUD/InfoText"), "Time Out!");
    StepSeconds(0.5);
    EXPECT_NEAR(ScaleAt("LevelHUD/InfoText"), 1, 1e-3);
    EXPECT_FALSE(ActiveAt("Mode1_Career/HUD/FailPanel"));
    StepSeconds(0.7);
    EXPECT_TRUE(ActiveAt("Mode1_Career/HUD/FailPanel"));
    EXPECT_TRUE(ActiveAt("Mode1_Career/HUD/FailPanel/Body/TimeOutText"));
    EXPECT_FALSE(ActiveAt("Mode1_Career/HUD/FailPanel/Body/CrashedText"));
    EXPECT_FALSE(ActiveAt("Mode1_Career/HUD/WinPanel"));
    EXPECT_EQ(Money(), kStartMoney);
    EXPECT_FALSE(LevelRecord(1)->GetIsCompleted());
    EXPECT_FALSE(LevelRecord(2)->GetIsunlcok());
}

TEST_F(CareerLevelPlayTest, Level1_LeavingThePlayAreaShowsCrashedAndTheCrashedFailDisplay) {
    StartLevel(1);
    CarParkGameRule* rule = Rule();
    ASSERT_TRUE(StepUntil([&] { return PlayerTruck() != nullptr && RunningTarget() != nullptr; }, 2));
    // Backwards out of the yard: the bound lies 60 units behind the spawn.
    Drive(-1);
    ASSERT_TRUE(StepUntil([&] { return rule->isFail; }, 40))
        << "truck at z " << PlayerTruck()->transform->Position().z;
    Drive(0);
    EXPECT_FALSE(rule->isCompleted);
    // "CRASHED!" 1.5 s of game time later, at half speed.
    StepSeconds(2.8);
    EXPECT_NE(TextAt("LevelHUD/InfoText"), "CRASHED!");
    StepSeconds(0.4);
    EXPECT_EQ(TextAt("LevelHUD/InfoText"), "CRASHED!");
    EXPECT_EQ(rule->failState, CarParkGameRule::FailState::Crashed);
    StepSeconds(2.2);
    EXPECT_TRUE(ActiveAt("Mode1_Career/HUD/FailPanel"));
    EXPECT_TRUE(ActiveAt("Mode1_Career/HUD/FailPanel/Body/CrashedText"));
    EXPECT_FALSE(ActiveAt("Mode1_Career/HUD/FailPanel/Body/TimeOutText"));
    EXPECT_EQ(Money(), kStartMoney);
}

// The scene's controls reach the level rule: the level's tip shows its first mission text a
// second into the level and goes after 5 s, the tip button brings it back; pause freezes the
// game behind its panel and resume lets it run on.
TEST_F(CareerLevelPlayTest, Level1_TipPauseAndResumeControlsReachTheRule) {
    StartLevel(1);
    auto level = LevelRecord(1);
    const std::string tip = "LevelHUD/LevelTip";
    StepSeconds(1.8);
    EXPECT_EQ(TextAt(tip + "/Text"), level->GetMission1());
    // The banner hangs from the top edge: shown below it, hidden above it.
    EXPECT_LT(Find(tip)->GetComponent<engine::RectTransform>()->anchoredPosition.y, -200) << "the tip is up";
    EXPECT_FALSE(ActiveAt("LevelHUD/TipButton"));
    StepSeconds(5);
    EXPECT_GT(Find(tip)->GetComponent<engine::RectTransform>()->anchoredPosition.y, 0) << "the tip went away";
    ASSERT_TRUE(ActiveAt("LevelHUD/TipButton"));
    Find("LevelHUD/TipButton")->GetComponent<engine::Button>()->Press();
    StepSeconds(0.6);
    EXPECT_LT(Find(tip)->GetComponent<engine::RectTransform>()->anchoredPosition.y, -200) << "the tip is back";

    Find("Mode1_Career/HUD/PauseButton")->GetComponent<engine::Button>()->Press();
    Step();
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(ActiveAt("Mode1_Career/HUD/PausePanel"));
    float frozen = Rule()->time;
    StepSeconds(1);
    EXPECT_EQ(Rule()->time, frozen) << "the clock stands while paused";
    Find("Mode1_Career/HUD/PausePanel/Body/ResumeButton")->GetComponent<engine::Button>()->Press();
    StepSeconds(0.7);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(ActiveAt("Mode1_Career/HUD/PausePanel"));
    EXPECT_LT(Rule()->time, frozen);
}

TEST_F(CareerLevelPlayTest, CarrierLevel_DrivenUpOntoTheDeckCarriedThenOffIntoTheBayWins) {
    StartLevel(11);
    CarParkGameRule* rule = Rule();
    ASSERT_TRUE(StepUntil([&] { return PlayerTruck() != nullptr && RunningTarget() != nullptr; }, 2));
    auto* load = RunningTarget()->GetComponent<ParkVehicleNode>();
    ASSERT_NE(load, nullptr) << "the carrier's deck is the first stop";
    StepSeconds(0.3);
    Transform* deckBay = load->parckAre->transform;
    EXPECT_NE(deckBay->Parent(), load->transform) << "the bay rides on the carrier's cell";
    ASSERT_TRUE(DriveStraightTo(deckBay->Position().z, 6)) << "truck at " << PlayerTruck()->transform->Position().z;
    EXPECT_GT(PlayerTruck()->transform->Position().y, 1.2f) << "up on the deck";
    ASSERT_TRUE(StepUntil([&] { return !load->isActive; }, 3));
    // Carried and released again at once: the next stop is the bay beyond the front ramp.
    ASSERT_TRUE(StepUntil([&] { return RunningTarget() != nullptr; }, 1));
    auto* park = RunningTarget()->GetComponent<ParkCarNode>();
    ASSERT_NE(park, nullptr);
    EXPECT_EQ(PlayerTruck()->transform->Parent(), nullptr) << "released from the carrier";
    ASSERT_TRUE(DriveStraightTo(park->parckAre->transform->Position().z, 6))
        << "truck at " << PlayerTruck()->transform->Position().z;
    ASSERT_TRUE(StepUntil([&] { return rule->isCompleted; }, 3));
    EXPECT_FALSE(rule->isFail);
}

TEST_F(CareerLevelPlayTest, EveryLevel_IsWonByStandingOnEachTargetInTurnWithinItsTime) {
    for (int n = 1; n <= career_levels::kCareerLevelCount; ++n) {
        SCOPED_TRACE("Level" + std::to_string(n));
        StartLevel(n);
        CarParkGameRule* rule = Rule();
        ASSERT_NE(rule, nullptr);
        ASSERT_TRUE(StepUntil([&] { return PlayerTruck() != nullptr; }, 2));
        int targets = 0;
        while (!rule->isCompleted && targets < 12) {
            MissionNode* step = nullptr;
            ASSERT_TRUE(StepUntil([&] { return rule->isCompleted || (step = RunningTarget()) != nullptr; }, 3))
                << LogText();
            if (rule->isCompleted) break;
            std::string name = step->nodeName;
            StandOn(step);
            // A bus stop keeps the bus while its passengers walk on and off.
            bool done = StepUntil([&] { return !step->isActive; }, 20);
            ASSERT_TRUE(done) << "stuck on " << name << "\n" << LogText();
            ++targets;
        }
        EXPECT_TRUE(rule->isCompleted);
        EXPECT_GE(targets, 1);
        EXPECT_FALSE(rule->isFail);
        EXPECT_GT(rule->time, 0) << "won within the level's time";
    }
}

}  // namespace
