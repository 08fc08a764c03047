// The level rule's run: the clock in its three modes, the time-out, the radio, the level music and
// the level-ended event, the arrow refresh, and content that is missing.
#include <gtest/gtest.h>

#include "engine/audio/playlist_controller.h"
#include "engine/core/prefs.h"
#include "engine/tween/tweens.h"
#include "services/ads/sdk_manager.h"
#include "tests/levels/rule/rule_fixture.h"

namespace {

using rule_test::RuleFixture;

class CarParkGameRuleRunTest : public RuleFixture {};

TEST_F(CarParkGameRuleRunTest, CarParkGameRule_CountsDownAndTimesOutWithTheFailPanelOneSecondLater) {
    SetLevel(30, 5, 10, 20);
    // The run has not begun after this call; the step below starts it, which is why exactly one
    // tick of 0.1 is missing from the 30 s.
    BuildRule(false, false);
    Step(1, 0.1);  // start, then the first tick
    EXPECT_NEAR(rule->time, 29.9f, 1e-4f);
    EXPECT_EQ(rule->gameState, CarParkGameRule::GameState::running);
    // Leaves about 0.2 s on the clock, close to the end but not past it.
    StepSeconds(29.7, 0.1);
    EXPECT_GT(rule->time, 0);
    EXPECT_FALSE(rule->isFail);

    Step(3, 0.1);  // the clock passes 0
    EXPECT_TRUE(rule->isFail);
    EXPECT_EQ(rule->failState, CarParkGameRule::FailState::TimeOut);
    EXPECT_EQ(ui->infoText->GetText(), "Time Out!");
    // The tick that crosses 0 may land slightly below it. The value is kept to show that the clock
    // does not move while the fail panel is awaited.
    float stopped = rule->time;
    EXPECT_LE(stopped, 0);

    StepSeconds(0.8, 0.1);
    EXPECT_EQ(display->fails, 0) << "the fail panel waits a second";
    StepSeconds(0.4, 0.1);
    EXPECT_EQ(display->fails, 1);
    EXPECT_EQ(rule->gameState, CarParkGameRule::GameState::stop);
    EXPECT_FLOAT_EQ(TimeManager::GetScale(), 0);
    EXPECT_FLOAT_EQ(rule->time, stopped) << "a clock that ran out stays where it stopped";
}

TEST_F(CarParkGameRuleRunTest, CarParkGameRule_ClockCountsUpWhileDecreaseTimeIsOff) {
    SetLevel(30, 5, 10, 20);
    BuildRule();
    // Switching the flag off does not stop the clock, it turns it round.
    rule->decreaseTime = false;
    float before = rule->time;
    StepSeconds(1, 0.1);
    EXPECT_NEAR(rule->time, before + 1, 1e-3);
}

TEST_F(CarParkGameRuleRunTest, CarParkGameRule_EditorLevelHoldsAtOneUntilANodeStartsTheClock) {
    SetLevel(30, 5, 10, 20);
    BuildRule(true);
    StepSeconds(2, 0.1);
    EXPECT_FLOAT_EQ(rule->time, 1);
    // In an editor level the same flag lets the clock start, and it runs upward from the 1 it was
    // held at: one second later it reads 2. The 30 s of the level record play no part in it.
    rule->decreaseTime = true;
    StepSeconds(1, 0.1);
    EXPECT_NEAR(rule->time, 2, 1e-3) << "an editor level's clock counts up";
    EXPECT_FALSE(rule->isFail);
}

TEST_F(CarParkGameRuleRunTest, CarParkGameRule_CraneFreeModeCountsUpFromOneAndShowsItsTipOnce) {
    Main::Sington()->SetNowMode(6);
    BuildRule();
    EXPECT_FALSE(rule->decreaseTime);
    EXPECT_EQ(engine::Prefs::GetInt("HaveEnterFreeMode"), 1);
    // The story level is drawn by the rule, so the test accepts either loaded content or the log
    // line saying that it was not found.
    EXPECT_TRUE(rule->levelRoot || Logged().Contains("no level content \"Level/STORYLINE/Level"));
    StepSeconds(5, 0.1);
    // The tolerance leaves room for the short step that BuildRule takes before the five seconds.
    EXPECT_NEAR(rule->time, 1 + 5, 0.05);
    EXPECT_FALSE(rule->isFail);
}

TEST_F(CarParkGameRuleRunTest, CarParkGameRule_CareerContentPathEndsInTheLevelNumber) {
    BuildRule();
    EXPECT_TRUE(Logged().Contains("no level content \"Level/RuleTest/Level1\""));
    EXPECT_EQ(rule->levelRoot, nullptr);
}

TEST_F(CarParkGameRuleRunTest, CarParkGameRule_MissingLevelRecordIsLoggedAndTheRunGoesOn) {
    // No record exists for this number, so time and prizes cannot come from the level data.
    Mode()->SetNowlevel(99);
    BuildRule();
    EXPECT_TRUE(Logged().Contains("the current level has no record"));
    // Without a record the clock starts at 1000; the 0.02 is the one step taken while building.
    EXPECT_FLOAT_EQ(rule->time, 1000 - 0.02f);
    rule->MissionComplete();
    StepSeconds(2.2, 0.1);
    EXPECT_EQ(display->wins, 1);
    // The win still shows, but with no limits and no prize to read there is no star money.
    EXPECT_EQ(display->starBonus, 0);
}

TEST_F(CarParkGameRuleRunTest, CarParkGameRule_RadioSkipsTheFirstTrackTurnsOffThenRestarts) {
    BuildRule();
    engine::PlaylistController* playlist = engine::AudioManager::OnlyPlaylistController();
    ASSERT_NE(playlist, nullptr);
    // The presses go from the second track to off and then to the first. Off is the index -1 with
    // an empty name, so the next press moves on to index 0.
    EXPECT_EQ(rule->PlayNextMuisc(), "Track2") << "the first press plays the second entry";
    EXPECT_EQ(rule->PlayNextMuisc(), "");
    EXPECT_EQ(rule->nowMuiscIndex, -1);
    EXPECT_FALSE(playlist->IsPlaying());
    EXPECT_EQ(rule->PlayNextMuisc(), "Track1");
    // The radio has a playlist of its own, apart from the InGame_CareerMode list that the level
    // starts with.
    EXPECT_EQ(playlist->CurrentPlaylistName(), "InGame");
    EXPECT_EQ(playlist->CurrentSongName(), "Track1");
}

TEST_F(CarParkGameRuleRunTest, CarParkGameRule_LevelMusicStartsAfterATenthOfASecond) {
    BuildRule();
    engine::PlaylistController* playlist = engine::AudioManager::OnlyPlaylistController();
    ASSERT_NE(playlist, nullptr);
    EXPECT_FALSE(playlist->IsPlaying());
    StepSeconds(0.1, 0.02);
    EXPECT_TRUE(playlist->IsPlaying());
    EXPECT_EQ(playlist->CurrentPlaylistName(), "InGame_CareerMode");
}

TEST_F(CarParkGameRuleRunTest, CarParkGameRule_EndingWithoutHandlersLeavesMusicAndClock) {
    BuildRule();
    // Past the tenth of a second after which the level music starts, so there is music that the
    // ending could stop.
    StepSeconds(0.2, 0.02);
    rule->OnGameEnd();
    EXPECT_EQ(rule->gameState, CarParkGameRule::GameState::stop);
    // No ending handler is registered in this test. Music and clock stop only along with the
    // event, so here just the game state changes.
    EXPECT_TRUE(engine::AudioManager::OnlyPlaylistController()->IsPlaying());
    EXPECT_TRUE(rule->decreaseTime);
}

TEST_F(CarParkGameRuleRunTest, CarParkGameRule_EndingRaisesOnGameEndedStopsMusicAndClockEachTime) {
    // Adds an ending handler before the rule is built; with it in place, the failure below also
    // stops the music and the clock.
    int* endingsSeen = CountEndings();
    int started = 0;
    CarParkGameRule::GameStart onStart = [&started] { ++started; };
    // Registered before BuildRule because the start is raised while the rule is being built. The
    // event is static and the handler refers to a local counter, so it has to be removed within
    // this test.
    int startToken = CarParkGameRule::OnGameStarted.Add(onStart);
    BuildRule();
    CarParkGameRule::OnGameStarted.Remove(startToken);
    EXPECT_EQ(started, 1);
    StepSeconds(0.2, 0.02);

    rule->ShowFail();
    EXPECT_EQ(*endingsSeen, 1);
    EXPECT_FALSE(engine::AudioManager::OnlyPlaylistController()->IsPlaying());
    EXPECT_FALSE(rule->decreaseTime);
    float frozen = rule->time;
    StepSeconds(1, 0.1);
    EXPECT_FLOAT_EQ(rule->time, frozen);

    // A scene button after the failure ends the run again.
    rule->OnMenu();
    // Ending is not limited to once per run: the menu button raises the event a second time and
    // sets the time scale back to 1.
    EXPECT_EQ(*endingsSeen, 2);
    EXPECT_FLOAT_EQ(TimeManager::GetScale(), 1);

    // A removed handler hears no more.
    CarParkGameRule::OnGameEnded.Remove(tokens.back());
    // The fresh handler proves that the event was still raised, so the old count of 2 is due to
    // the removal.
    int ended = 0;
    CarParkGameRule::GameEnd onEnd = [&ended] { ++ended; };
    int endToken = CarParkGameRule::OnGameEnded.Add(onEnd);
    rule->OnGameEnd();
    CarParkGameRule::OnGameEnded.Remove(endToken);
    EXPECT_EQ(*endingsSeen, 2);
    EXPECT_EQ(ended, 1);
}

TEST_F(CarParkGameRuleRunTest, CarParkGameRule_ArrowRefreshPointsAtNearestAndFallsBackToMain) {
    BuildRule();
    MakeCurrentCar({0, 0, 0});
    engine::GameObject* mainTarget = Create("Main");
    mainTarget->transform->SetPosition({0, 0, 50});
    mission->mainTarget.push_back(mainTarget->transform);

    // Long enough for the first arrow refresh.
    StepSeconds(0.25, 0.05);
    EXPECT_EQ(arrow->lookTarget.Get(), mainTarget->transform);

    rule->ChangeToLookOther();
    EXPECT_TRUE(rule->arrowLookOther);
    // This second must hold a single refresh. It finds no optional target, clears the arrow and
    // drops the flag; another refresh would already have turned the arrow back to the main target.
    StepSeconds(1, 0.05);
    EXPECT_EQ(arrow->lookTarget.Get(), nullptr) << "no optional target yet";
    EXPECT_FALSE(rule->arrowLookOther) << "the next refresh looks at the main targets again";
    StepSeconds(1, 0.05);
    EXPECT_EQ(arrow->lookTarget.Get(), mainTarget->transform);
}

TEST_F(CarParkGameRuleRunTest, CarParkGameRule_CreationRequestsAnAdAndFadesTheBlackPanel) {
    int adsBefore = SDKManager::InterstitialRequestCount();
    engine::GameObject* router = Create("UI");
    auto* ctrl = router->AddComponent<CarParkUICtrl>();
    engine::GameObject* black = Create("Black");
    ctrl->blackPanel = black->AddComponent<engine::Image>();
    ctrl->blackPanel->color = engine::Color(0, 0, 0, 1);
    black->SetActive(false);
    engine::GameObject* ruleObject = Create("GameRule");
    // Inactive while its fields are set, so uiCtrl is already there when the rule wakes. On an
    // active object the rule would wake before it had a panel to fade.
    ruleObject->SetActive(false);
    ruleObject->AddComponent<CarParkGameRule>()->uiCtrl = ctrl;
    ruleObject->SetActive(true);
    // No step has run yet, so the request and the showing of the panel both belong to the
    // activation itself.
    EXPECT_EQ(SDKManager::InterstitialRequestCount(), adsBefore + 1);
    EXPECT_TRUE(black->ActiveSelf());
    // The fade takes about a second: the panel is still on at 0.5 s, and at 1.1 s it is off with
    // its alpha at 0.
    StepSeconds(0.5, 0.05);
    EXPECT_TRUE(black->ActiveSelf());
    StepSeconds(0.6, 0.05);
    EXPECT_FALSE(black->ActiveSelf());
    EXPECT_FLOAT_EQ(ctrl->blackPanel->color.a, 0);
}

TEST_F(CarParkGameRuleRunTest, CarParkGameRule_HandlerOfADestroyedOwnerIsDropped) {
    BuildRule();
    engine::GameObject* owner = Create("Listener");
    int heard = 0;
    // Bound to an owner and not to a token, so nothing has to be removed by hand: the handler's
    // life ends with the object.
    CarParkGameRule::OnGameEnded.Add(owner, [&heard] { ++heard; });
    rule->OnGameEnd();
    EXPECT_EQ(heard, 1);
    engine::DestroyImmediate(owner);
    rule->OnGameEnd();
    EXPECT_EQ(heard, 1);
    // The dead owner's handler is taken out of the list, not merely passed over when the event is
    // raised.
    EXPECT_FALSE(CarParkGameRule::OnGameEnded.HasHandlers());
}

TEST_F(CarParkGameRuleRunTest, CarParkGameRule_LevelTipShowsTheFirstMissionTextForFiveSeconds) {
    UITween* tip = MakeTween("LevelTip");
    auto* tipText = tip->gameObject->AddComponent<engine::Text>();
    engine::GameObject* tipButton = Create("TipButton");
    BuildRule();
    ui->levelTipText = tip->gameObject;
    ui->TipButton = tipButton;
    Mode()->SetNowLevelData(Level());

    rule->ShowLevelTip();
    ASSERT_FALSE(Level()->GetMission1().empty());
    EXPECT_EQ(tipText->GetText(), Level()->GetMission1());
    EXPECT_TRUE(tip->isShow);
    EXPECT_FALSE(tipButton->ActiveSelf());
    // The tip's wait runs on the game clock: a paused game keeps it up.
    TimeManager::SetScale(0);
    // Six seconds is more than the tip's five, so a wait on real time would have hidden it here.
    StepSeconds(6, 0.1);
    EXPECT_TRUE(tip->isShow);
    EXPECT_FALSE(tipButton->ActiveSelf());
    TimeManager::SetScale(1);
    // None of the paused time counted: the tip is still up after 4.8 s of running time and gone
    // after 5.1 s, when its button comes back.
    StepSeconds(4.8, 0.1);
    EXPECT_TRUE(tip->isShow);
    StepSeconds(0.3, 0.1);
    EXPECT_TRUE(tip->isHide);
    EXPECT_TRUE(tipButton->ActiveSelf());

    rule->OnTipButtonClick();
    EXPECT_TRUE(tip->isShow);
}

TEST_F(CarParkGameRuleRunTest, CarParkGameRule_LevelTipIsThePlayedLevelsEvenWhenTheModeRecordPointsElsewhere) {
    // The level panel stores only the number: the mode record's level reference may still name
    // level 1 while level 3 is played.
    Mode()->SetNowlevel(3);
    // Sets up the mismatch on purpose: the number says 3 while the reference names level 1.
    Mode()->SetNowLevelData(Level());
    UITween* tip = MakeTween("LevelTip");
    auto* tipText = tip->gameObject->AddComponent<engine::Text>();
    BuildRule();
    ui->levelTipText = tip->gameObject;
    rule->ShowLevelTip();
    auto played = Level("CareerMode_Level3");
    // If both levels had the same text, the check below would pass whichever record was read.
    ASSERT_NE(played->GetMission1(), Level()->GetMission1());
    EXPECT_EQ(tipText->GetText(), played->GetMission1());
}

}  // namespace
