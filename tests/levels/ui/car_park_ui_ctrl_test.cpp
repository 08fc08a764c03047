// The in-level display router: keeps only the current mode's display, forwards to it, opens the
// fail panel once, and the clock format every display shares.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "framework/core/notification_center.h"
#include "framework/data/main.h"
#include "levels/ui/car_park_ui_ctrl.h"
#include "levels/ui/mode_in_game_ui.h"
#include "tests/levels/rule/rule_fixture.h"
#include "tests/support/scene_fixture.h"

namespace {

class CarParkUICtrlTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Main::Sington();
    }
    // A router over three displays (the second inactive) and an empty slot.
    CarParkUICtrl* MakeRouter() {
        // A mode's display sits at index mode - 1: modes 1 to 3 have the three displays and mode 4
        // has the empty slot. The second display starts inactive so that a test can see the router
        // switch it on.
        CarParkUICtrl* router = Create("UI")->AddComponent<CarParkUICtrl>();
        for (int i = 0; i < 3; ++i) {
            displays.push_back(Create("Display" + std::to_string(i + 1))->AddComponent<RecordingDisplay>());
            router->modeInGameUI.push_back(displays.back());
            // Observing the post lets a display count it, which the ClosePause check depends on.
            NotificationCenter::DefaultCenter()->AddObserver(displays.back(), "FreashCtrl");
        }
        displays[1]->gameObject->SetActive(false);
        router->modeInGameUI.push_back(nullptr);
        return router;
    }
    // These are Refs because the router destroys displays on its first step; a destroyed one then
    // compares equal to nullptr.
    std::vector<engine::Ref<RecordingDisplay>> displays;
};

TEST_F(CarParkUICtrlTest, ModeInGameUI_SetTimeFormatsMinutesSecondsAndHours) {
    struct Case {
        float time;
        const char* text;
    };
    // Fractions are cut off, not rounded: 59.9 stays 00:59 and -0.01 becomes 00:00. The hour field
    // appears from 3600 on, so 3725 is 1 h, 2 min and 5 s. Hours wrap after a day: 90000 is 25 h
    // and shows as 01.
    for (Case c : {Case{59.9f, "00:59"}, Case{60, "01:00"}, Case{5.5f, "00:05"}, Case{425, "07:05"},
                   Case{3599.9f, "59:59"}, Case{3600, "01:00:00"}, Case{3725, "01:02:05"}, Case{-0.01f, "00:00"},
                   Case{90000, "01:00:00"}}) {
        engine::Text* text = Create("Clock")->AddComponent<engine::Text>();
        ModeInGameUI::SetTime(text, c.time);
        EXPECT_EQ(text->GetText(), c.text) << c.time;
    }
    ModeInGameUI::SetTime(nullptr, 5);  // no text: nothing to write
    // Saved times may be anything: no conversion past the range of an integer.
    const float inf = std::numeric_limits<float>::infinity();
    // NaN counts as zero. Infinity and 1e30 give the same text, so both end at one common limit
    // before they are split into fields. Negative infinity stays finite too, and keeps the form
    // without hours.
    for (Case c : {Case{std::numeric_limits<float>::quiet_NaN(), "00:00"}, Case{inf, "00:38:24"},
                   Case{1e30f, "00:38:24"}, Case{-inf, "-16666667008:00"}}) {
        engine::Text* text = Create("Clock")->AddComponent<engine::Text>();
        ModeInGameUI::SetTime(text, c.time);
        EXPECT_EQ(text->GetText(), c.text) << c.time;
    }
    CarParkUICtrl* router = Create("UI")->AddComponent<CarParkUICtrl>();
    // Unlike SetTime there is no hour field: 3725 is 62 * 60 + 5.
    EXPECT_EQ(router->GetTimeString(3725), "62:05") << "minutes and seconds for any value";
}

TEST_F(CarParkUICtrlTest, CarParkUICtrl_KeepsOnlyTheCurrentModesDisplay) {
    // The mode has to be chosen before the router's first step, which is when the other displays
    // are destroyed. Mode 2 keeps index 1.
    Main::Sington()->SetNowMode(2);
    CarParkUICtrl* router = MakeRouter();
    Step(1);
    EXPECT_EQ(displays[0], nullptr);
    ASSERT_NE(displays[1], nullptr);
    EXPECT_TRUE(displays[1]->gameObject->ActiveSelf()) << "the kept display is shown";
    EXPECT_EQ(displays[2], nullptr);
    EXPECT_EQ(router->NowModeUI(), displays[1].Get());
}

TEST_F(CarParkUICtrlTest, CarParkUICtrl_ForwardsToTheDisplayAndOpensFailOnce) {
    CarParkUICtrl* router = MakeRouter();
    Step(1);
    // The plain pointer is taken only after that step, when the display left standing is known.
    RecordingDisplay* display = displays[0];
    ASSERT_NE(display, nullptr);
    router->OpenFail();
    router->OpenFail();
    EXPECT_EQ(display->fails, 1);
    // The flag stays up after the first call, and the second OpenFail never reaches the display.
    EXPECT_TRUE(router->isShowFail);
    router->OpenWin();
    router->OpenPause();
    // The first and the last value are checked below, so arguments forwarded in the wrong order
    // would show up.
    router->SetWinInfo("s", "t", "", "", 1, 2);
    EXPECT_EQ(display->wins, 1);
    EXPECT_EQ(display->pauses, 1);
    EXPECT_EQ(display->starInfo, "s");
    EXPECT_EQ(display->timeBonus, 2);
    // The count is read just before the call, so earlier posts do not matter. The display stores
    // its count at the moment ClosePause runs; a post sent after the forward would leave it at
    // seen, not seen + 1.
    int seen = display->freashCtrlSeen;
    router->ClosePause();
    EXPECT_EQ(display->freashCtrlSeenAtClose, seen + 1) << "the control layout is re-applied before the panel closes";

    engine::Text* info = Create("Info")->AddComponent<engine::Text>();
    router->infoText = info;
    router->ShowInfo("CRASHED!");
    EXPECT_EQ(info->GetText(), "CRASHED!");
}

TEST_F(CarParkUICtrlTest, CarParkUICtrl_ModeWithoutDisplayIsLoggedNotCalled) {
    Main::Sington()->SetNowMode(4);  // the empty slot
    CarParkUICtrl* router = MakeRouter();
    Step(1);
    router->OpenFail();
    router->OpenPause();
    EXPECT_TRUE(Logged().Contains("no in-level display for mode 4"));
    // Mode 5 would be index 4 of a four-entry list. No step follows the change, so the router must
    // look up the mode at each call and check the range as well as the empty slot.
    Main::Sington()->SetNowMode(5);  // beyond the list
    router->OpenWin();
    EXPECT_TRUE(Logged().Contains("no in-level display for mode 5"));
}

}  // namespace
