// The run counters of a scene banked into the achievement records: once per manager whatever
// ends the run how often, each counter into its own record, the colour sorter by its current
// stage, the best run raised only; cash spent; the recounts and the stage and cup queries.
#include "menus/achievement_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "framework/data/main.h"
#include "levels/car_park_game_rule.h"
#include "tests/support/scene_fixture.h"

namespace {

class AchievementManagerTest : public testing_support::SceneFixture {
protected:
    // The rule is the source of the endings: its OnGameEnd raises the static OnGameEnded event,
    // with which enabled managers are registered. No manager is made here, since one test checks
    // that none appears by itself.
    void SetUp() override {
        SceneFixture::SetUp();
        main = Main::Sington();
        rule = Create("GameRule")->AddComponent<CarParkGameRule>();
    }
    float Value(const std::string& key) { return main->GetAchievementData(key)->GetNowValue(); }
    void SetValue(const std::string& key, float value) { main->GetAchievementData(key)->SetNowValue(value); }

    Main* main = nullptr;
    CarParkGameRule* rule = nullptr;
};

// The small car's checkpoint feeds two records, 9 for the total and 10 for the best run, and the
// truck's distance is added to what is there: 2.5 + 1.25 = 3.75.
TEST_F(AchievementManagerTest, AchievementManager_BanksARunOnceHoweverItEnds) {
    SetValue("Achievement5", 2.5f);
    AchievementManager* manager = AchievementManager::GetSington();
    ASSERT_EQ(manager->gameObject->Name(), "AchievementManager");
    EXPECT_EQ(AchievementManager::GetSington(), manager);
    manager->AddPlaneModeStar();
    manager->AddPlaneModeStar();
    manager->AddPlaneModeCheckPoint();
    manager->AddTruckModeRunDistance(1.25f);
    manager->SetForkLiftModeAllBoxNumber(6);
    manager->AddSmallCarModeCheckpoint();

    // DoOnce is true until the first banking clears it, so the second ending leaves the records
    // and the log line at one run.
    rule->OnGameEnd();  // the fail display
    rule->OnGameEnd();  // then a scene button
    EXPECT_FLOAT_EQ(Value("Achievement3"), 2);
    EXPECT_FLOAT_EQ(Value("Achievement4"), 1);
    EXPECT_FLOAT_EQ(Value("Achievement5"), 3.75f);
    EXPECT_FLOAT_EQ(Value("Achievement7"), 6);
    EXPECT_FLOAT_EQ(Value("Achievement9"), 1);
    EXPECT_FLOAT_EQ(Value("Achievement10"), 1);
    EXPECT_EQ(Logged().Count(" StoreValue_InGame()"), 1);
    EXPECT_FALSE(manager->DoOnce);
}

// Area n holds n + 1 boxes, so the banked number tells which area was read: at stage 3 it is area
// 2 with 3 boxes, and 10 becomes 13. A stage name of another achievement banks nothing.
TEST_F(AchievementManagerTest, AchievementManager_ColourSorterBanksTheAreaItsStageNames) {
    struct Case { const char* stage; float banked; };
    const Case cases[] = {{"achievement8_stage1", 1}, {"achievement8_stage2", 2}, {"achievement8_stage3", 3},
                          {"achievement8_stage4", 4}, {"achievement7_stage1", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        SetValue("Achievement8", 10);
        main->GetAchievementData("Achievement8")->SetNowStage(c.stage);
        // A manager banks only once, so each case needs its own; it is destroyed at the end of the
        // case so that it cannot serve a later one.
        auto* manager = Create("Manager")->AddComponent<AchievementManager>();
        for (int colour = 0; colour < 5; ++colour) manager->SetForkLiftModeColorBoxNumber(colour, colour + 1);
        manager->OnGameEnded();
        EXPECT_FLOAT_EQ(Value("Achievement8"), 10 + c.banked);
        engine::DestroyImmediate(manager->gameObject);
    }
    auto* manager = AchievementManager::GetSington();
    // The areas filled above run from 0 to 4; 5 is the first index past them and is reported in
    // the log.
    manager->SetForkLiftModeColorBoxNumber(5, 3);
    EXPECT_TRUE(Logged().Contains("no forklift colour area 5"));
}

TEST_F(AchievementManagerTest, AchievementManager_BestSmallCarRunIsRaisedOnly) {
    SetValue("Achievement10", 7);
    SetValue("Achievement9", 20);
    struct Case { int checkpoints; float best; float total; };
    // The records carry over from case to case, so the order counts. Five checkpoints leave the
    // best at 7 and lift the total from 20 to 25; nine raise the best to 9 and the total to 34.
    for (const Case& c : {Case{5, 7, 25}, Case{9, 9, 34}}) {
        auto* manager = Create("Manager")->AddComponent<AchievementManager>();
        for (int i = 0; i < c.checkpoints; ++i) manager->AddSmallCarModeCheckpoint();
        manager->OnGameEnded();
        EXPECT_FLOAT_EQ(Value("Achievement10"), c.best);
        EXPECT_FLOAT_EQ(Value("Achievement9"), c.total);
        engine::DestroyImmediate(manager->gameObject);
    }
}

TEST_F(AchievementManagerTest, AchievementManager_NoCountersNoManagerNothingBanked) {
    SetValue("Achievement3", 4);
    // GetSington makes the manager on demand; an ending alone must not make one.
    rule->OnGameEnd();
    EXPECT_EQ(engine::GameObject::Find("AchievementManager"), nullptr);
    EXPECT_FLOAT_EQ(Value("Achievement3"), 4);
    EXPECT_FALSE(Logged().Contains(" StoreValue_InGame()"));
}

TEST_F(AchievementManagerTest, AchievementManager_DestroyedManagerHearsNoLaterEnding) {
    // The event is static and not tied to one scene object, so the counts are compared with what
    // was there at the start rather than with zero.
    const int before = CarParkGameRule::OnGameEnded.HandlerCount();
    auto* manager = AchievementManager::GetSington();
    EXPECT_EQ(CarParkGameRule::OnGameEnded.HandlerCount(), before + 1);
    manager->AddPlaneModeStar();
    manager->SetEnabled(false);
    rule->OnGameEnd();
    EXPECT_FLOAT_EQ(Value("Achievement3"), 0) << "a disabled manager is not registered";
    manager->SetEnabled(true);
    // The handler count is read only after the following Step, which gives the destruction time to
    // take effect.
    engine::Destroy(manager->gameObject);
    Step();
    EXPECT_EQ(CarParkGameRule::OnGameEnded.HandlerCount(), before);
    rule->OnGameEnd();
    EXPECT_FLOAT_EQ(Value("Achievement3"), 0);
    // The next one starts from zero.
    AchievementManager* fresh = AchievementManager::GetSington();
    EXPECT_EQ(fresh->planeModeStarNumber, 0);
    EXPECT_TRUE(fresh->DoOnce);
    // and banks its own run (a retried level is a new scene with a new manager).
    fresh->AddPlaneModeStar();
    rule->OnGameEnd();
    rule->OnGameEnd();
    EXPECT_FLOAT_EQ(Value("Achievement3"), 1);
}

TEST_F(AchievementManagerTest, AchievementManager_SpentCashCountsOnlyRealSpending) {
    main->SpendCash(300);
    EXPECT_FLOAT_EQ(Value("Achievement11"), 300);
    main->SpendCash(0);
    // A negative amount is added to the wallet but not taken off the spent total: 2000 - 300 + 250
    // = 1950, with the record still at 300.
    main->SpendCash(-250);
    EXPECT_FLOAT_EQ(Value("Achievement11"), 300);
    EXPECT_EQ(main->GetUserData()->GetMoney(), 2000 - 300 + 250);
}

TEST_F(AchievementManagerTest, AchievementManager_Recounts) {
    // Level 1 counts as unlocked without being set.
    for (const char* key : {"CareerMode_Level2", "CareerMode_Level3", "CareerMode_Level35"})
        main->GetNowModeLevelData(key)->SetIsunlcok(true);
    auto* manager = AchievementManager::GetSington();
    EXPECT_EQ(manager->GetCareerModeUnlockNumber(), 3) << "levels 1 to 3; level 35 is past the first 30 keys";
    manager->StoreValue_CareerModeLevelUnlockNumber();
    EXPECT_FLOAT_EQ(Value("Achievement1"), 3);

    main->GetNowModeLevelData("ConstructionCrane_Level4")->SetIsCompleted(true);
    main->GetNowModeLevelData("ConstructionCrane_Level9")->SetIsCompleted(true);
    EXPECT_EQ(manager->GetCraneModeModeCompleteNumber(), 2);
    // 20 crane levels are unlocked with nothing set for it; the completed count is kept apart from
    // this one.
    EXPECT_EQ(manager->GetCraneModeModeUnlockNumber(), 20);
    manager->StoreValue_CraneModeLevelCompleteNumber();
    EXPECT_FLOAT_EQ(Value("Achievement2"), 2);
    manager->StoreValue_DailySignNumber(5);
    EXPECT_FLOAT_EQ(Value("Achievement6"), 5);
}

TEST_F(AchievementManagerTest, AchievementManager_StageWaitingAndCups) {
    auto* manager = AchievementManager::GetSington();
    EXPECT_FALSE(manager->HaveNotGet());
    EXPECT_EQ(manager->getAllCupNumber(), 52) << "the unlisted stages of achievement 13 count too";
    EXPECT_EQ(manager->getNowCupNumber(), 0);

    SetValue("Achievement4", 20);  // the first target of the plane checkpoints
    EXPECT_TRUE(manager->HaveNotGet());
    // Waiting means reached and not yet taken: the value stays at 20, and the taken mark alone
    // ends the wait.
    main->GetAchievementStageData("achievement4_stage1")->SetHaveGet(true);
    EXPECT_FALSE(manager->HaveNotGet());
    // Cups are counted from the taken marks, not from the values, so this stage counts along with
    // achievement4_stage1 though no value was set for it.
    main->GetAchievementStageData("achievement13_stage2")->SetHaveGet(true);
    EXPECT_EQ(manager->getNowCupNumber(), 2);
}

}  // namespace
