// The career in-level display and its star bar, over a level rule built in code whose clock the
// tests set by hand (a scene-content level: nothing loaded, the clock does not run down).
#include "levels/ui/career_mode_in_game_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "framework/core/notification_center.h"
#include "framework/core/time_manager.h"
#include "framework/data/level_data_record.h"
#include "framework/data/main.h"
#include "framework/data/mode_data_record.h"
#include "framework/data/user_data_record.h"
#include "framework/ui/ui_tween.h"
#include "levels/car_park_game_rule.h"
#include "levels/ui/career_star_bar.h"
#include "tests/support/game_data_scene_fixture.h"

namespace {

// Hears "FreashCtrl" on the bus.
class ControlLayoutProbe : public engine::Behaviour {
    ENGINE_COMPONENT(ControlLayoutProbe, engine::Behaviour)
public:
    // The tests compare this with an exact number, so a message delivered twice would show as well
    // as one that never arrives.
    int seen = 0;
    void FreashCtrl() { ++seen; }
};

}  // namespace

ENGINE_REGISTER(ControlLayoutProbe)
void ControlLayoutProbe::Reflect(engine::TypeBuilder<ControlLayoutProbe>& t) {
    // The name registered here has to match the string given to AddObserver in the FreashCtrl
    // test, since that subscription passes only a name and no function.
    t.Method("FreashCtrl", &ControlLayoutProbe::FreashCtrl);
}

namespace {

// Builds a rule and a display by hand for each test. The rule comes first and the display second,
// and the tests then write the rule's public fields directly and read the texts and panels that
// result. Everything made here is a scene object, reached through plain pointers.
class CareerDisplayTest : public testing_support::GameDataSceneFixture {
protected:
    void SetUp() override {
        GameDataSceneFixture::SetUp();
        // The result is dropped: the call is made for its effect alone, after the base set-up and
        // before any test body asks for user, mode or level data.
        Main::Sington();
    }

    // Leaves the rule in `rule` as well as returning it. The tests set its clock only after this
    // returns, so the rule's first frame has already passed and cannot overwrite the value they
    // choose.
    CarParkGameRule* MakeRule() {
        engine::GameObject* object = Create("GameRule");
        // The object stays inactive while the component is added, so that EditorLevel is already
        // set when the rule wakes. On an active object the rule would wake inside AddComponent,
        // before the next line.
        object->SetActive(false);
        rule = object->AddComponent<CarParkGameRule>();
        rule->EditorLevel = true;
        object->SetActive(true);
        Step();
        return rule;
    }
    engine::Text* MakeText(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* object = Create(name);
        if (parent) object->transform->SetParent(parent, false);
        return object->AddComponent<engine::Text>();
    }
    // A tween under `name` whose shows are written into `shown`, in order.
    UITween* MakeTween(const std::string& name) {
        // The object's name carries a suffix, while tweenName holds the bare name that the tests
        // expect to see played, such as "Fail" or "ShowStar1".
        auto* tween = Create(name + "Tween")->AddComponent<UITween>();
        tween->tweenName = name;
        tween->tweenType = UITween::UITweenType::uiScale;
        // `name` is captured by value because the reference parameter ends with this call, while
        // the listener runs later. The entry goes into the fixture's own list, so a test that
        // loops over cases has to clear it between them.
        tween->TweenStartEvent.AddListener([this, name] { shown.push_back(name); });
        return tween;
    }
    CareerModeInGameUI* MakeDisplay() {
        engine::GameObject* object = Create("CareerDisplay");
        // Inactive until every panel and text is assigned, so the display never wakes with half of
        // its references set.
        object->SetActive(false);
        display = object->AddComponent<CareerModeInGameUI>();
        display->pause = Create("PausePanel");
        display->win = Create("WinPanel");
        display->fail = Create("FailPanel");
        // All three panels begin closed, so a panel found active later was opened by the call
        // under test.
        for (auto* panel : {display->pause.Get(), display->win.Get(), display->fail.Get()}) panel->SetActive(false);
        display->remainTime = MakeText("RemainTime");
        display->starInfo = MakeText("StarInfo");
        display->starBonus = MakeText("StarBonus");
        display->timeInfo = MakeText("TimeInfo");
        display->timeBonus = MakeText("TimeBonus");
        display->totalBonus = MakeText("TotalBonus");
        display->congratulations = MakeText("Congratulations");
        // This tween has no listener, so its show does not appear in `shown`; the win test reads
        // isShow instead.
        display->congratulations->gameObject->AddComponent<UITween>()->tweenName = "Congratulations";
        // Both reasons sit under the fail panel. The tests read ActiveSelf, each text's own flag,
        // which tells the chosen reason apart from the state of the panel above it.
        display->timeOut = MakeText("TimeOutText", display->fail->transform);
        display->crashed = MakeText("CrashedText", display->fail->transform);
        object->SetActive(true);
        Step();
        return display;
    }
    // Level records are keyed by mode name and level number: a mode named "M" at level 3 gives
    // "M_Level3". MakeBar relies on getting the record that the bar will read later, so its
    // thresholds reach the bar through the shared data.
    std::shared_ptr<LevelDataRecord> CurrentLevel() {
        auto mode = Main::Sington()->GetNowModeData(false);
        return Main::Sington()->GetNowModeLevelData(mode->GetModeName() + "_Level" + std::to_string(mode->GetNowlevel()));
    }

    // Neither pointer owns its object. After engine::Destroy they must not be used until MakeRule
    // and MakeDisplay have set them again, as the looping tests do.
    CarParkGameRule* rule = nullptr;
    CareerModeInGameUI* display = nullptr;
    std::vector<std::string> shown;
};

TEST_F(CareerDisplayTest, Clock_FollowsTheRuleOnceASecondUntilTheRunStops) {
    MakeRule();
    // Set before the display exists, so its first text already shows this time: 75.3 s is one
    // minute and 15 whole seconds, with the fraction dropped.
    rule->time = 75.3f;
    MakeDisplay();
    EXPECT_EQ(display->remainTime->GetText(), "01:15");
    EXPECT_FALSE(display->congratulations->gameObject->ActiveSelf()) << "hidden at start";
    rule->time = 70;
    StepSeconds(0.5);
    EXPECT_EQ(display->remainTime->GetText(), "01:15") << "refreshed once a second";
    // Together with the half second above this makes 1.1 s, just past one refresh.
    StepSeconds(0.6);
    EXPECT_EQ(display->remainTime->GetText(), "01:10");
    // The stop has to last longer than one refresh, so that the display sees it. After that, going
    // back to running must not restart the clock, or the text would become "00:05".
    rule->gameState = CarParkGameRule::GameState::stop;
    StepSeconds(1.1);
    rule->time = 5;
    rule->gameState = CarParkGameRule::GameState::running;
    StepSeconds(2);
    EXPECT_EQ(display->remainTime->GetText(), "01:10") << "the clock stays as last shown";
}

TEST_F(CareerDisplayTest, Fail_TellsATimeOutFromACrashAndOpensOnce) {
    struct Case {
        CarParkGameRule::FailState state;
        bool timeOutShown;
    };
    for (Case c : {Case{CarParkGameRule::FailState::TimeOut, true}, Case{CarParkGameRule::FailState::Crashed, false}}) {
        SCOPED_TRACE(c.timeOutShown ? "time-out" : "crash");
        MakeRule();
        MakeDisplay();
        UITween* failTween = MakeTween("Fail");
        Step();
        rule->failState = c.state;
        // The reason is read when the panel opens, so failState has to be set before this call.
        display->OpenFail();
        EXPECT_TRUE(display->fail->ActiveSelf());
        EXPECT_TRUE(display->isShowFail);
        EXPECT_EQ(display->timeOut->gameObject->ActiveSelf(), c.timeOutShown);
        EXPECT_EQ(display->crashed->gameObject->ActiveSelf(), !c.timeOutShown);
        EXPECT_TRUE(failTween->isShow);

        // A second request changes nothing, even with another reason.
        rule->failState = c.timeOutShown ? CarParkGameRule::FailState::Crashed : CarParkGameRule::FailState::TimeOut;
        display->OpenFail();
        EXPECT_EQ(display->timeOut->gameObject->ActiveSelf(), c.timeOutShown);
        Step();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "Fail"), 1);
        // Each case builds its own rule, display and tween, so the first set has to go before the
        // second is made. Destroy takes effect with the frame, which is why a Step closes the
        // pass.
        engine::Destroy(display->gameObject);
        engine::Destroy(rule->gameObject);
        engine::Destroy(failTween->gameObject);
        shown.clear();
        Step();
    }
}

TEST_F(CareerDisplayTest, Win_ShowsTheBonusesAndTheirTotal) {
    MakeRule();
    MakeDisplay();
    // Only the last two arguments are numbers, and the total is worked out from them: 100 + 93 =
    // 193.
    display->SetWinInfo("3 stars", "00:45", "diamonds", "goods", 100, 93);
    EXPECT_EQ(display->starInfo->GetText(), "3 stars");
    EXPECT_EQ(display->timeInfo->GetText(), "00:45");
    EXPECT_EQ(display->starBonus->GetText(), "100");
    EXPECT_EQ(display->timeBonus->GetText(), "93");
    EXPECT_EQ(display->totalBonus->GetText(), "193");
}

TEST_F(CareerDisplayTest, Win_ShowsCongratulationsOnlyOnceTheFreeModeIsEarned) {
    Main::Sington()->GetUserData()->SetFreeModeUnockStarNumber(45);
    MakeRule();
    MakeDisplay();
    display->OpenWin();
    EXPECT_TRUE(display->win->ActiveSelf());
    EXPECT_FALSE(display->congratulations->gameObject->ActiveSelf()) << "still locked by stars";

    // With this lock at 0 the mode counts as earned. The second OpenWin has to look at the lock
    // again although the panel is already open, unlike OpenFail, which ignores a repeat.
    engine::Prefs::SetInt("FreeModeLock", 0);
    display->OpenWin();
    EXPECT_TRUE(display->congratulations->gameObject->ActiveSelf());
    EXPECT_TRUE(display->congratulations->gameObject->GetComponent<UITween>()->isShow);
}

TEST_F(CareerDisplayTest, Pause_ClosesItsPanelHalfARealSecondLaterUnlessReopened) {
    MakeRule();
    MakeDisplay();
    display->OpenPause();
    EXPECT_TRUE(display->pause->ActiveSelf());
    // Game time stands still from here to the end of the test, so a close that waited in game time
    // would never finish.
    TimeManager::SetScale(0);
    display->ClosePause();
    StepSeconds(0.4);
    EXPECT_TRUE(display->pause->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(display->pause->ActiveSelf()) << "real time, also while play is frozen";

    display->OpenPause();
    display->ClosePause();
    StepSeconds(0.3);
    // The first close falls due 0.5 s after it was asked for, which is 0.2 s after this reopening.
    // The wait below runs to 0.8 s, well past that moment.
    display->OpenPause();
    StepSeconds(0.5);
    EXPECT_TRUE(display->pause->ActiveSelf()) << "an earlier close must not hide the reopened panel";
}

TEST_F(CareerDisplayTest, FreashCtrl_PostsTheControlLayoutMessage) {
    MakeRule();
    MakeDisplay();
    auto* probe = Create("Controls")->AddComponent<ControlLayoutProbe>();
    NotificationCenter::DefaultCenter()->AddObserver(probe, "FreashCtrl");
    display->FreashCtrl();
    EXPECT_EQ(probe->seen, 1);
}

class CareerStarBarTest : public CareerDisplayTest {
protected:
    // The current level's record with these thresholds, then a bar over the rule.
    ShowUIStarsContr* MakeBar(float g1, float g2, float g3, float levelTime = 60) {
        // The record is filled before the bar exists, because the bar reads its thresholds from it
        // once it has started.
        auto level = CurrentLevel();
        level->SetG1st(g1);
        level->SetG2st(g2);
        level->SetG3st(g3);
        level->SetTime(levelTime);
        MakeRule();
        for (const char* name : {"ShowStar1", "ShowStar2", "ShowStar3"}) MakeTween(name);
        auto* bar = Create("StarBar")->AddComponent<ShowUIStarsContr>();
        bar->carParkGameRule = rule;
        bar->StarText = MakeText("StarText");
        // Set after the rule's first frame and before the bar's, so the bar starts on a full clock
        // and no star is lost during set-up.
        rule->time = levelTime;
        Step();
        StepSeconds(0.6);  // the bar reads the level half a second after its start
        return bar;
    }
};

TEST_F(CareerStarBarTest, StarBar_ShowsTheNextThresholdAndLosesStarsInOrder) {
    // Star three is lost below 40 s, star two below 20 and star one below 10. The text names the
    // threshold that comes next, so it starts at 40.
    ShowUIStarsContr* bar = MakeBar(10, 20, 40);
    EXPECT_EQ(bar->StarText->GetText(), "00:40");
    EXPECT_FLOAT_EQ(bar->totalTime, 60);
    EXPECT_TRUE(shown.empty());

    rule->time = 40;  // not below
    StepSeconds(1.1);
    EXPECT_TRUE(shown.empty());
    rule->time = 39.5f;
    StepSeconds(1.1);
    EXPECT_EQ(bar->StarText->GetText(), "00:20");
    EXPECT_EQ(shown, std::vector<std::string>{"ShowStar3"});
    rule->time = 19;
    StepSeconds(1.1);
    EXPECT_EQ(bar->StarText->GetText(), "00:10");
    rule->time = 9;
    StepSeconds(1.1);
    EXPECT_EQ(bar->StarText->GetText(), "00:10") << "keeps the first threshold";
    EXPECT_EQ(shown, (std::vector<std::string>{"ShowStar3", "ShowStar2", "ShowStar1"}));
    rule->time = 1;
    StepSeconds(3);
    EXPECT_EQ(shown.size(), 3u) << "each star once";
}

TEST_F(CareerStarBarTest, StarBar_AJumpPastTwoThresholdsPlaysBothStarThreeFirst) {
    ShowUIStarsContr* bar = MakeBar(10, 20, 40);
    // 15 is below both 40 and 20 but not below 10, so two stars go, the higher one first, and the
    // text moves from 40 to 10.
    rule->time = 15;
    StepSeconds(1.1);
    EXPECT_EQ(shown, (std::vector<std::string>{"ShowStar3", "ShowStar2"}));
    EXPECT_EQ(bar->StarText->GetText(), "00:10");
}

TEST_F(CareerStarBarTest, StarBar_RoundsThresholdsHalvesToEven) {
    struct Case {
        float g3;
        float rounded;
        const char* text;
    };
    // 40.5 goes down to 40 and 41.5 up to 42, which tells halves-to-even from both rounding half
    // up and cutting off; 39.4 is the ordinary case.
    for (Case c : {Case{40.5f, 40, "00:40"}, Case{41.5f, 42, "00:42"}, Case{39.4f, 39, "00:39"}}) {
        SCOPED_TRACE(c.g3);
        ShowUIStarsContr* bar = MakeBar(5, 10, c.g3);
        EXPECT_FLOAT_EQ(bar->g3st, c.rounded);
        EXPECT_EQ(bar->StarText->GetText(), c.text);
        // For 40.5 the clock is set to 40: below the raw value, but not below the rounded one. An
        // empty list therefore shows that the comparison uses the rounded threshold.
        rule->time = c.rounded;  // at the rounded threshold the star stays
        StepSeconds(1.1);
        EXPECT_TRUE(shown.empty());
        engine::Destroy(bar->gameObject);
        engine::Destroy(rule->gameObject);
        Step();
        shown.clear();
    }
}

TEST_F(CareerStarBarTest, StarBar_PausesWhilePlayIsFrozen) {
    ShowUIStarsContr* bar = MakeBar(10, 20, 40);
    TimeManager::SetScale(0);
    // 30 is already below star three's 40, so any check made during the freeze would play it. The
    // same clock value does so once the scale is back at 1.
    rule->time = 30;
    StepSeconds(3);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(bar->StarText->GetText(), "00:40");
    TimeManager::SetScale(1);
    StepSeconds(1.1);
    EXPECT_EQ(shown, std::vector<std::string>{"ShowStar3"});
}

}  // namespace
