// How a level run ends: the win with stars and money, the crash and play-area failures with their
// timings, pause, and the guards that keep one run from being both paid and failed.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/math/vector.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/vehicle/car_physics_controller.h"
#include "engine/core/prefs.h"
#include "framework/core/loading.h"
#include "framework/data/scene_data_record.h"
#include "services/ads/sdk_manager.h"
#include "tests/levels/rule/rule_fixture.h"
#include "tests/support/store_commits.h"

namespace {

using rule_test::RuleFixture;

// The win is posted as a notification, so these tests also depend on the rule having subscribed to
// it.
class CarParkGameRuleOutcomeTest : public RuleFixture {
protected:
    // Posts the win as the success node does.
    void PostWin() { NotificationCenter::DefaultCenter()->PostNotification(nullptr, "MissionComplete"); }
};

// An exact half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Rounding halves upward
// would turn 20.5 into 21 and move the star limits of a level.
TEST_F(CarParkGameRuleOutcomeTest, CarParkGameRule_StarThresholdsRoundHalvesToEven) {
    struct Case {
        float seconds;
        int rounded;
    };
    for (Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{20.5f, 20}, Case{20.4f, 20}, Case{20.6f, 21},
                   Case{-0.5f, 0}, Case{7, 7}}) {
        EXPECT_EQ(CarParkGameRule::RoundThreshold(c.seconds), c.rounded) << c.seconds;
    }
}

TEST_F(CarParkGameRuleOutcomeTest, CarParkGameRule_WinPaysNewStarsAndTimeOnceAndUnlocksTheNextLevel) {
    // The first number is the level's time, the next three are the star limits. With a best of 1
    // already saved, only stars beyond the first are paid, at 100 each, and each second left is
    // worth 2.5.
    SetLevel(100, 10, 20.5f, 40, /*best*/ 1, /*money*/ 100, /*exmoney*/ 2.5f);
    UITween* summary = MakeTween("winOver");
    UITween* buttons = MakeTween("winOverButton");
    UITween* star2 = MakeTween("Star2");
    UITween* star3 = MakeTween("Star3");
    BuildRule();
    int moneyBefore = SavedMoney();
    int* endingsSeen = CountEndings();

    // 38.5 s left at the win; the 2 s of half-speed slow motion take one more second.
    rule->time = 38.5f;
    PostWin();
    EXPECT_TRUE(rule->isCompleted);
    EXPECT_FLOAT_EQ(TimeManager::GetScale(), 0.5f);
    EXPECT_TRUE(Level()->GetIsCompleted());
    // Just short of the two seconds of slow motion, so nothing may show yet. The commit count is
    // taken here so that the next few steps hold only the win's own save.
    StepSeconds(1.9, 0.02);
    EXPECT_EQ(display->wins, 0);
    int commits = testing_support::StoreCommits(DataDir());
    StepSeconds(0.12, 0.02);
    ASSERT_EQ(display->wins, 1);
    // With a single commit, a run cut off at this moment cannot leave the stars saved without the
    // money or the unlock.
    EXPECT_EQ(testing_support::StoreCommits(DataDir()) - commits, 1) << "stars, prize and next level in one step";
    EXPECT_EQ(*endingsSeen, 1);
    EXPECT_FLOAT_EQ(TimeManager::GetScale(), 0);
    EXPECT_NEAR(rule->time, 37.5f, 0.02f);

    EXPECT_TRUE(star2->isShow) << "37.5 s beats 20.5 rounded to 20";
    EXPECT_FALSE(star3->isShow);
    // The run earns two stars and one was saved before, so one new star is paid.
    EXPECT_EQ(display->starInfo, "X 1   X100");
    EXPECT_EQ(display->timeInfo, "X 37   X2.5");
    EXPECT_EQ(display->starBonus, 100);
    // The text shows whole seconds, but the bonus is more than 37 x 2.5 = 92.5: it fits 37.5 x 2.5
    // = 93.75 with the fraction dropped. Together with the star that makes 193.
    EXPECT_EQ(display->timeBonus, 93);
    EXPECT_EQ(SavedMoney(), moneyBefore + 193);
    EXPECT_EQ(Level()->GetNowStars(), 2);
    EXPECT_TRUE(Level("CareerMode_Level2")->GetIsunlcok());

    // Two stars: the summary shows 1.3 + 0.3 s after the win display, the buttons half a second later.
    EXPECT_FALSE(summary->isShow);
    // The game's time scale is 0 by now, so these waits have to run on real time. At 1.5 s the
    // summary is still hidden, at 1.65 s it is past its 1.6 s, and at 2.15 s the buttons are past
    // their 2.1 s.
    StepSeconds(1.5, 0.02);
    EXPECT_FALSE(summary->isShow);
    StepSeconds(0.15, 0.02);
    EXPECT_TRUE(summary->isShow);
    EXPECT_FALSE(buttons->isShow);
    StepSeconds(0.5, 0.02);
    EXPECT_TRUE(buttons->isShow) << "the rate prompt is not due after one level";

    // A second report of the same win pays nothing and leaves the texts.
    PostWin();
    // Longer than the two-second win delay, so a second win display would have come up by now.
    StepSeconds(2.5, 0.02);
    EXPECT_EQ(display->winInfos, 1);
    EXPECT_EQ(display->wins, 1);
    EXPECT_EQ(SavedMoney(), moneyBefore + 193);
}

// A limit has to be beaten, not met: 20 s left earns one star and 20.01 s earns two. The saved
// best never drops in these cases, as with 25 s after a best of 3, and 45 s after a best of 2 pays
// just the third star.
TEST_F(CarParkGameRuleOutcomeTest, CarParkGameRule_StarsAreStrictAndABestRunIsNotPaidAgain) {
    struct Case {
        float time;
        int best;
        int stars;      // saved best afterwards
        int starBonus;  // money 100 per new star
    };
    // Thresholds 10, 20, 40.
    for (Case c : {Case{20, 0, 1, 100}, Case{20.01f, 0, 2, 200}, Case{40.5f, 0, 3, 300}, Case{10, 0, 0, 0},
                   Case{25, 3, 3, 0}, Case{45, 2, 3, 100}}) {
        SCOPED_TRACE(testing::Message() << "time " << c.time << " best " << c.best);
        // Nothing is paid per second here, so the bonus checked below comes from stars alone.
        SetLevel(100, 10, 20, 40, c.best, 100, 0);
        BuildRule();
        rule->time = c.time;
        // Called directly, without the win delay, because the slow motion would take a second off
        // the time and spoil the cases on the exact limit.
        rule->ShowWinUI();
        EXPECT_EQ(Level()->GetNowStars(), c.stars);
        EXPECT_EQ(display->starBonus, c.starBonus);
        EXPECT_EQ(display->timeBonus, 0);
        // The step lets the destroyed rule go before the next case builds its own.
        engine::Destroy(rule->gameObject);
        Step(1);
    }
}

TEST_F(CarParkGameRuleOutcomeTest, CarParkGameRule_LastLevelHasNoNextToUnlock) {
    // Level 40 is the last, so the lookup goes to CareerMode_Level41, finds no record and gives
    // null. Without a next level there is nothing to skip to either.
    Mode()->SetNowlevel(40);
    BuildRule();
    EXPECT_EQ(rule->SetNextLevelUnlock(), nullptr);
    EXPECT_TRUE(Logged().Contains("Null Item Of Target Key:CareerMode_Level41"));
    EXPECT_FALSE(rule->CheckCanShowSkipButton());
    Mode()->SetNowlevel(1);
    // Compared with the record and not with a fixed value: the skip button is offered exactly
    // while level 2 is locked.
    EXPECT_EQ(rule->CheckCanShowSkipButton(), !Level("CareerMode_Level2")->GetIsunlcok());
}

TEST_F(CarParkGameRuleOutcomeTest, CarParkGameRule_TimeOutDuringTheWinDelayDoesNotFailAWonRun) {
    SetLevel(100, 10, 20, 40);
    BuildRule();
    int moneyBefore = SavedMoney();
    // The two seconds at half speed use up one second of game time, so this clock reaches 0 before
    // the win display comes.
    rule->time = 0.5f;
    PostWin();
    StepSeconds(3, 0.02);
    EXPECT_FALSE(rule->isFail);
    EXPECT_NE(ui->infoText->GetText(), "Time Out!");
    EXPECT_EQ(display->wins, 1);
    EXPECT_EQ(display->fails, 0);
    EXPECT_EQ(SavedMoney(), moneyBefore) << "no star and no time left: nothing earned";
}

TEST_F(CarParkGameRuleOutcomeTest, CarParkGameRule_WinAfterAFailureBeganIsNotPaid) {
    SetLevel(100, 10, 20, 40);
    BuildRule();
    int moneyBefore = SavedMoney();
    rule->CarDead();
    PostWin();
    // Long enough for the crash to run its full three seconds and for a win's two-second delay to
    // end, so either panel would have shown by now.
    StepSeconds(6, 0.02);
    EXPECT_FALSE(rule->isCompleted);
    EXPECT_EQ(display->wins, 0);
    EXPECT_EQ(display->fails, 1);
    EXPECT_EQ(SavedMoney(), moneyBefore);
    EXPECT_TRUE(Logged().Contains("after a failure began"));
}

TEST_F(CarParkGameRuleOutcomeTest, CarParkGameRule_CrashShowsCrashedAfterOneSecondAndFailsTwoSecondsLater) {
    SetLevel(100, 10, 20, 40);
    BuildRule();
    engine::GameObject* car = MakeCurrentCar({3, 0, 7});
    car->transform->SetEulerAngles({0, 90, 0});
    rule->CarDead();
    // The steps stop at 0.9 s and at 1.02 s, on either side of the one-second wait.
    StepSeconds(0.9, 0.02);
    EXPECT_EQ(ui->infoText->GetText(), "");
    StepSeconds(0.12, 0.02);
    EXPECT_EQ(ui->infoText->GetText(), "CRASHED!");
    EXPECT_EQ(rule->failState, CarParkGameRule::FailState::Crashed);
    EXPECT_FLOAT_EQ(TimeManager::GetScale(), 0.5f);
    ASSERT_NE(camera->target, nullptr);
    EXPECT_NE(camera->target.Get(), car->transform) << "the camera holds at where the crash was";
    // The camera gets a separate target at the crash position, so it no longer follows the car
    // itself.
    EXPECT_LT((camera->target->Position() - engine::Vector3(3, 0, 7)).Magnitude(), 1e-3f);
    EXPECT_FALSE(camera->nowFollowData.useShake);
    EXPECT_FALSE(rule->isFail) << "a crash leaves the pause and the time-out possible";

    // Two seconds as the test steps them, although the time scale is 0.5 and the game clock
    // advances by only one.
    StepSeconds(1.9, 0.02);
    EXPECT_EQ(display->fails, 0);
    StepSeconds(0.12, 0.02);
    EXPECT_EQ(display->fails, 1);
    EXPECT_FLOAT_EQ(TimeManager::GetScale(), 0);
}

TEST_F(CarParkGameRuleOutcomeTest, CarParkGameRule_LeavingThePlayAreaTwiceFailsOnceAfterItsSlowMotion) {
    SetLevel(100, 10, 20, 40);
    BuildRule();
    // A real vehicle prefab is used because the checks below read its physics controller and its
    // body.
    auto* truckTemplate = engine::Resources::Load<engine::GameObject>("Bus/Truck/Truck");
    ASSERT_NE(truckTemplate, nullptr);
    engine::GameObject* truck = engine::Instantiate(truckTemplate);
    auto* controller = truck->GetComponent<VehicleMachineCtrl>();
    ASSERT_NE(controller, nullptr);
    // The truck has to be the current vehicle before the report, as the rule takes the controls
    // from that one.
    UserVehicles::GetSington()->ChangeVehicle(truck);
    Step(1, 0.02);
    int* endingsSeen = CountEndings();

    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "OutSide");
    EXPECT_TRUE(rule->isFail);
    EXPECT_FLOAT_EQ(TimeManager::GetScale(), 0.5f);
    EXPECT_FALSE(truck->GetComponent<engine::CarPhysicsController>()->canControl);
    auto* body = truck->GetComponent<engine::Rigidbody>();
    EXPECT_LT((body->ExplicitCenterOfMass() - engine::Vector3(0, 5, 0)).Magnitude(), 1e-4f);

    StepSeconds(0.5, 0.02);
    // This comes half a second into the slow motion. Were the wait to start again here, the text
    // would show 3.5 s after the first report; it is expected between 2.9 s and 3.05 s.
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "OutSide");
    // 1.5 s of game time at half speed: 3 s of real time after the first.
    StepSeconds(2.4, 0.02);
    EXPECT_NE(ui->infoText->GetText(), "CRASHED!");
    StepSeconds(0.15, 0.02);
    EXPECT_EQ(ui->infoText->GetText(), "CRASHED!");
    StepSeconds(2.1, 0.02);
    EXPECT_EQ(display->fails, 1);
    // A failure started by the second report would end about 5.5 s after the first one. These
    // steps run to about 8 s, so it would have been counted.
    StepSeconds(3, 0.02);
    EXPECT_EQ(*endingsSeen, 1) << "the second report sends no second failure";
}

TEST_F(CarParkGameRuleOutcomeTest, CarParkGameRule_PauseFreezesResumeRestoresAndAFailureBlocksPause) {
    BuildRule();
    rule->ShowPause();
    EXPECT_EQ(display->pauses, 1);
    EXPECT_FLOAT_EQ(TimeManager::GetScale(), 0);
    // Pausing stops the clock through the time scale alone; the run itself still counts as
    // running.
    EXPECT_EQ(rule->gameState, CarParkGameRule::GameState::running);
    int seenBefore = display->freashCtrlSeen;
    rule->HidePause();
    EXPECT_FLOAT_EQ(TimeManager::GetScale(), 1);
    EXPECT_EQ(display->closes, 1);
    // The display notes how many refreshes it had seen when the panel closed. One more than before
    // means the refresh came ahead of the closing, not after it.
    EXPECT_EQ(display->freashCtrlSeenAtClose, seenBefore + 1) << "the control layout is re-applied first";

    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "OutSide");
    rule->ShowPause();
    // The count stays at 1 and the scale stays at the failure's 0.5, so the second pause request
    // changed nothing.
    EXPECT_EQ(display->pauses, 1);
    EXPECT_FLOAT_EQ(TimeManager::GetScale(), 0.5f);
}

TEST_F(CarParkGameRuleOutcomeTest, CarParkGameRule_NextLevelAdvancesTheModeRecord) {
    BuildRule();
    rule->OnNextLevel();
    // Both the level number and the mode's level reference move on; either one alone would leave
    // the mode record naming two different levels.
    EXPECT_EQ(Main::Sington()->GetModeData(1)->GetNowlevel(), 2);
    EXPECT_EQ(Main::Sington()->GetModeData(1)->GetNowLevelData()->Key, "CareerMode_Level2");
    EXPECT_EQ(rule->gameState, CarParkGameRule::GameState::stop);
    EXPECT_FLOAT_EQ(TimeManager::GetScale(), 1);
}

TEST_F(CarParkGameRuleOutcomeTest, CarParkGameRule_NextIntoALockedMapOpensItsOfferInTheGarage) {
    // Level 10 ends the first map; level 11 lies in the second, still locked and unpaid.
    Mode()->SetNowlevel(10);
    BuildRule();
    ASSERT_FALSE(GameDataAccess::TryGetCustom<SceneDataRecord>("scene2")->GetIsunlcok());
    // The name is static and may still hold an earlier load, so it is emptied to make sure that
    // Garage was set by this press.
    Loading::loadName.clear();
    rule->OnNextLevel();
    EXPECT_EQ(Loading::loadName, "Garage");
    EXPECT_EQ(engine::Prefs::GetString(CarParkGameRule::kMapOfferKey), "scene2");
    EXPECT_EQ(Mode()->GetNowlevel(), 10) << "level 11 is not entered";

    // Once the map is bought, NEXT plays the level.
    engine::Prefs::DeleteKey(CarParkGameRule::kMapOfferKey);
    // With the offer key deleted above, the last check shows that the second press did not write
    // it again.
    GameDataAccess::TryGetCustom<SceneDataRecord>("scene2")->SetIsunlcok(true);
    rule->OnNextLevel();
    EXPECT_EQ(Mode()->GetNowlevel(), 11);
    EXPECT_FALSE(engine::Prefs::HasKey(CarParkGameRule::kMapOfferKey));
}

TEST_F(CarParkGameRuleOutcomeTest, CarParkGameRule_CraneFreeModeAnswersOneWinPerTask) {
    Main::Sington()->SetNowMode(6);
    BuildRule();
    // A single entry leaves the random task no choice, so the log below can name Level21.
    rule->levelConnectInfo_CraneStart = {21};
    int ads = SDKManager::InterstitialRequestCount();
    PostWin();
    PostWin();
    // Two wins in a row bring one ad request, so the second was ignored. The run is not marked
    // completed, since in this mode another task follows.
    EXPECT_EQ(SDKManager::InterstitialRequestCount(), ads + 1);
    EXPECT_FALSE(rule->isCompleted);
    StepSeconds(2.1, 0.02);
    EXPECT_TRUE(Logged().Contains("no reward screen \"FreemodeRewardPanel\""));
    EXPECT_EQ(rule->gameState, CarParkGameRule::GameState::running);

    // A new task re-arms the win.
    rule->DelayFreshTask();
    EXPECT_TRUE(rule->levelRoot || Logged().Contains("Level/STORYLINE/Level21"));
    PostWin();
    EXPECT_EQ(SDKManager::InterstitialRequestCount(), ads + 2);
}

TEST_F(CarParkGameRuleOutcomeTest, CarParkGameRule_EmptyStoryListIsLoggedAndKeepsTheTask) {
    Main::Sington()->SetNowMode(6);
    BuildRule();
    engine::GameObject* content = Create("Content");
    // Stands in for the running task's content; a failed draw must leave it in place.
    rule->levelRoot = content;
    EXPECT_EQ(rule->GetNextConnectedLevel(true), "");
    rule->DelayFreshTask();
    Step(1);
    EXPECT_TRUE(Logged().Contains("no story level starts with a crane"));
    EXPECT_EQ(rule->levelRoot.Get(), content);
    // With true the level comes from the truck list, while the crane list is still empty. Either
    // entry may be drawn, so both names are accepted.
    rule->levelConnectInfo_TruckStart = {12, 30};
    std::string next = rule->GetNextConnectedLevel(true);
    EXPECT_TRUE(next == "Level12" || next == "Level30") << next;
}

}  // namespace
