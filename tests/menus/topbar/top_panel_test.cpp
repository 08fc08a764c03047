// The mode-select screen's top panel and the top buttons' red points: the achievement and daily
// buttons appear after the first completed level (the daily panel then opening and claiming by
// itself), one panel at a time, back to none on "OnPanelBack"; red points follow their conditions.
#include "menus/topbar/top_panel.h"

#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/notification_center.h"
#include "framework/data/main.h"
#include "framework/ui/ui_tween.h"
#include "menus/topbar/top_buttons_red_point_check.h"
#include "tests/support/scene_fixture.h"

using engine::GameObject;
using engine::Prefs;

namespace {

// Builds the panel and its buttons from bare objects, with no scene or prefab, so each test
// controls the conditions present when the panel starts.
class TopPanelTest : public testing_support::SceneFixture {
protected:
    void TearDown() override {
        DailyClock::SetToday(std::nullopt);
        SceneFixture::TearDown();
    }
    // The red point sits on an object of its own, so it can be switched without hiding the button.
    ThreeStateButton* MakeButton(const std::string& name) {
        auto* object = Create(name);
        auto* button = object->AddComponent<ThreeStateButton>();
        button->_button = object->AddComponent<engine::Button>();
        auto* dot = Create(name + "Dot");
        button->redPoint = dot->AddComponent<engine::Image>();
        return button;
    }
    GameObject* MakePanel(const std::string& name) {
        auto* object = Create(name);
        object->AddComponent<UITween>()->tweenName = name;
        return object;
    }
    // Saved conditions such as a completed level have to be set before this call, because the
    // panel looks at them as it starts.
    TopPanel* Open() {
        DailyClock::SetToday(CalendarDate{2026, 40});
        auto* object = Create("TopPanel");
        // Stays inactive until every reference is filled in; the panel's start-up code would
        // otherwise meet empty ones.
        object->SetActive(false);
        auto* panel = object->AddComponent<TopPanel>();
        panel->settingButton = MakeButton("Setting");
        panel->dailyButton = MakeButton("Daily");
        panel->achievementButton = MakeButton("Achievement");
        GameObject* daily = MakePanel("DailyPanel");
        // The daily panel is switched off for the same reason: its day list must be filled before
        // the control wakes.
        daily->SetActive(false);
        auto* control = daily->AddComponent<DailyBonusControl>();
        auto* cell = Create("Day1")->AddComponent<OneDayItem>();
        // Counts the claims in the fixture in place of paying a reward, so a repeated claim would
        // show as 2.
        cell->todayReward.AddListener([this] { ++paid; });
        control->dayList.emplace_back(cell);
        daily->SetActive(true);
        panel->dailyPanel = control;
        panel->achievementPanel = MakePanel("AchievementPanel");
        panel->shopPanel = MakePanel("ShopPanel");
        object->SetActive(true);
        Step();
        return panel;
    }

    int paid = 0;
};

TEST_F(TopPanelTest, FreshInstallation_HidesTheAchievementAndDailyButtons) {
    TopPanel* panel = Open();
    EXPECT_FALSE(panel->achievementButton->gameObject->ActiveSelf());
    EXPECT_FALSE(panel->dailyButton->gameObject->ActiveSelf());
    EXPECT_EQ(Prefs::GetInt("HaveShowAchievementButton"), 0);
    // One second is well past the 0.3 s after which an opened daily panel claims, so a count of 0
    // shows that no claim was started.
    StepSeconds(1);
    EXPECT_EQ(paid, 0);
}

TEST_F(TopPanelTest, FirstCompletedLevel_ShowsTheButtonsAndOpensTheDailyPanelThatClaims) {
    Main::Sington()->GetNowModeLevelData("CareerMode_Level1")->SetIsCompleted(true);
    TopPanel* panel = Open();
    EXPECT_TRUE(panel->achievementButton->gameObject->ActiveSelf());
    EXPECT_TRUE(panel->dailyButton->gameObject->ActiveSelf());
    EXPECT_EQ(Prefs::GetInt("HaveShowAchievementButton"), 1);
    EXPECT_TRUE(Logged().Contains("CheckLevelIsCompleted"));
    EXPECT_EQ(panel->nowShowPanel.Get(), panel->dailyPanel->gameObject);
    EXPECT_TRUE(panel->dailyButton->choosed);
    // Checking at 0.2 s and again at 0.4 s brackets the claim at 0.3 s.
    StepSeconds(0.2);
    EXPECT_EQ(paid, 0);
    StepSeconds(0.2);
    EXPECT_EQ(paid, 1) << "claimed 0.3 s after the panel opened";
}

TEST_F(TopPanelTest, OnePanelAtATime_AndBackToNoneOnPanelBack) {
    TopPanel* panel = Open();
    panel->OnAchievementClick();
    EXPECT_EQ(panel->nowShowPanel.Get(), panel->achievementPanel.Get());
    EXPECT_TRUE(panel->achievementButton->choosed);
    panel->OnCashClick();
    EXPECT_EQ(panel->nowShowPanel.Get(), panel->shopPanel.Get());
    // Opening the shop clears the previous button's mark by itself, with no back message in
    // between.
    EXPECT_FALSE(panel->achievementButton->choosed);
    // Closing goes over the notification centre by name, with no sender, so whichever panel is
    // showing needs no link to the top panel.
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "OnPanelBack");
    EXPECT_EQ(panel->nowShowPanel, nullptr);
    // The panels are judged by their tweens' flags and not by whether their objects are active.
    EXPECT_TRUE(panel->shopPanel->GetComponent<UITween>()->isHide) << "its tweens hide";
    EXPECT_FALSE(panel->achievementPanel->GetComponent<UITween>()->isShow);
}

// Tests the red point checker on its own, without a TopPanel. Both points start lit: the settings
// were not pressed yet and today's advertisement bonus is not taken.
TEST_F(TopPanelTest, RedPoints_FollowTheSettingPressAndTodaysAdvertisementBonus) {
    auto* object = Create("Checker");
    object->SetActive(false);
    auto* check = object->AddComponent<TopButtonsRedPointCheck>();
    check->settingButton = MakeButton("Setting");
    check->dailyButton = MakeButton("Daily");
    object->SetActive(true);
    Step();
    auto lit = [](ThreeStateButton* b) { return b->redPoint->gameObject->ActiveSelf(); };
    EXPECT_TRUE(lit(check->settingButton.Get()));
    EXPECT_TRUE(lit(check->dailyButton.Get()));
    check->OnSettingClick();
    Prefs::SetInt("HasGotADsReward", 1);
    // Posted after both conditions have changed, so that the refresh it asks for reads the new
    // values.
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "FreshCheckState");
    StepSeconds(0.3);
    EXPECT_FALSE(lit(check->settingButton.Get()));
    EXPECT_FALSE(lit(check->dailyButton.Get()));
    EXPECT_EQ(Prefs::GetInt("HaveClickSetting"), 1);
}

}  // namespace
