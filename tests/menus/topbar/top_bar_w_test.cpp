// The garage's top bar over the real screens: the daily, achievement and setting buttons open and close their
// screens, the daily screen pays the day's cash once, and the daily red point follows today's
// advertisement bonus, also after the bar is gone.
#include "menus/topbar/top_bar_w.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "framework/data/main.h"
#include "framework/ui/widget_manager.h"
#include "menus/achievements/achievement_panel.h"
#include "menus/daily/daily_bonus_control.h"
#include "menus/topbar/top_buttons_red_point_check.h"
#include "tests/support/scene_fixture.h"

using engine::GameObject;
using engine::Prefs;
using Orbix::Widget::WidgetManager;
using Orbix::Widget::WidgetName;

namespace {

// Puts the real top bar prefab on a canvas built by hand, next to a widget manager, so the buttons
// open the real screens without the garage being loaded.
class TopBarTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // A fixed day keeps the daily bonus state independent of the date on which the tests run.
        DailyClock::SetToday(CalendarDate{2026, 200});
        auto* canvas = Create("Canvas");
        canvas->SetTag("Parent");
        engine::RectTransform::Ensure(canvas);
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1280, 720};
        // The manager is created before the bar, so it already exists when the bar runs its first
        // frame.
        manager = Create("Widgets")->AddComponent<WidgetManager>();
        auto* prefab = engine::Resources::Load<GameObject>("UI/TopBar");
        ASSERT_NE(prefab, nullptr);
        bar = engine::Instantiate(prefab, canvas->transform)->GetComponent<TopBarW>();
        ASSERT_NE(bar, nullptr);
        Step();
    }
    void TearDown() override {
        // The day override is global and would otherwise carry over into later tests.
        DailyClock::SetToday(std::nullopt);
        SceneFixture::TearDown();
    }
    // The object at `path` below the component's object; none when absent.
    static GameObject* Child(engine::Component* of, const std::string& path) {
        // Accepts null so that the result of GetTopWidget() can be passed straight in: with no
        // screen open the caller's assertion fails cleanly instead of the lookup crashing.
        if (!of) return nullptr;
        engine::Transform* found = of->transform->Find(path);
        return found ? found->gameObject : nullptr;
    }
    bool RedPointLit() const { return bar->dailyButton->redPoint->gameObject->ActiveSelf(); }

    WidgetManager* manager = nullptr;
    TopBarW* bar = nullptr;
};

// The same button works both ways: the first press pushes the screen and marks the button, the
// second takes the screen off the stack and clears the mark.
TEST_F(TopBarTest, DailyButton_OpensTheDailyScreenAndASecondPressClosesIt) {
    bar->dailyButton->_button->Press();
    ASSERT_NE(manager->GetTopWidget(), nullptr);
    EXPECT_EQ(manager->GetTopWidget()->Id(), WidgetName::DailyPanle);
    EXPECT_TRUE(bar->dailyButton->choosed);
    StepSeconds(0.7);
    EXPECT_EQ(manager->nowStackSize(), 1) << "the open screen is kept";
    bar->dailyButton->_button->Press();
    // No frame is stepped after the press, so the screen must leave the stack within the press
    // itself.
    EXPECT_EQ(manager->nowStackSize(), 0);
    EXPECT_FALSE(bar->dailyButton->choosed);
}

// Here the screen closes without the bar's button being used. If the bar still took it for open,
// the next click would count as a closing one and nothing would appear.
TEST_F(TopBarTest, DailyScreenClosedByItsOwnButton_OpensAgainOnTheNextPress) {
    bar->OnDailyClick();
    StepSeconds(0.3);
    GameObject* close = Child(manager->GetTopWidget(), "Window/Close");
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::Button>()->Press();
    // Leaves time for the closing to finish before the stack is expected to be empty.
    StepSeconds(0.7);
    EXPECT_EQ(manager->nowStackSize(), 0);
    bar->OnDailyClick();
    ASSERT_NE(manager->GetTopWidget(), nullptr);
    EXPECT_EQ(manager->GetTopWidget()->Id(), WidgetName::DailyPanle);
}

TEST_F(TopBarTest, DailyScreen_PaysTheDaysCashOnceAndDarkensNothingButTheClaim) {
    auto user = Main::Sington()->GetUserData();
    // The payment is checked as a difference, so the test does not depend on the starting balance.
    int before = user->GetMoney();
    bar->OnDailyClick();
    Step();
    GameObject* claim = Child(manager->GetTopWidget(), "Window/ClaimButton");
    ASSERT_NE(claim, nullptr);
    claim->GetComponent<engine::Button>()->Press();
    // Pressed again with no frame in between, before any animation could take the button away. The
    // claim itself has to refuse the repeat: the balance grows by 100 and not by 200.
    claim->GetComponent<engine::Button>()->Press();
    StepSeconds(2.5);
    EXPECT_EQ(Main::Sington()->GetUserData()->GetMoney(), before + 100);
    EXPECT_EQ(Prefs::GetInt("HasGotReward"), 1);
    EXPECT_EQ(
        Child(manager->GetTopWidget(), "Window/Days/Day1/Caption")->GetComponent<engine::Text>()->GetText(),
        "Today");
    // The claim button disappears by being scaled to zero, so its scale is checked and not its
    // active state.
    EXPECT_FLOAT_EQ(claim->transform->LocalScale().x, 0);
    EXPECT_TRUE(RedPointLit()) << "the advertisement bonus is still open";
}

TEST_F(TopBarTest, RedPoint_FollowsTodaysAdvertisementBonus) {
    EXPECT_TRUE(RedPointLit());
    // Stored before the event is raised, because the refresh that the event starts reads this
    // value.
    Prefs::SetInt("HasGotADsReward", 1);
    DailyBonusControl::OnGetReward.Invoke();
    // The two waits bracket the 3 s delay: the point is still lit at 2.5 s and dark at 3.5 s.
    StepSeconds(2.5);
    EXPECT_TRUE(RedPointLit()) << "refreshed 3 s later";
    StepSeconds(1);
    EXPECT_FALSE(RedPointLit());
}

TEST_F(TopBarTest, DestroyedBar_IsNoLongerCalledByDailyClaims) {
    // Compared as a difference, since listeners other than the bar may be registered on this
    // static event.
    int before = DailyBonusControl::OnGetReward.ListenerCount();
    engine::Destroy(bar->gameObject);
    // One frame lets the destruction take effect before the listeners are counted.
    Step();
    EXPECT_EQ(DailyBonusControl::OnGetReward.ListenerCount(), before - 1);
    DailyBonusControl::OnGetReward.Invoke();
    // Runs past the 3 s refresh delay, so a delayed call on the destroyed bar would have time to
    // show itself.
    StepSeconds(4);
}

TEST_F(TopBarTest, SettingButton_PushesTheSettingsAndTogglesBack) {
    bar->settingButton->_button->Press();
    ASSERT_NE(manager->GetTopWidget(), nullptr);
    EXPECT_EQ(manager->GetTopWidget()->Id(), WidgetName::SettingPanel);
    EXPECT_TRUE(bar->settingButton->choosed);
    StepSeconds(0.7);
    bar->settingButton->_button->Press();
    EXPECT_EQ(manager->nowStackSize(), 0);
    EXPECT_FALSE(bar->settingButton->choosed);
}

// While the shop is open the plus button in the cash pill shrinks to nothing, which is read from
// its horizontal scale after half a second.
TEST_F(TopBarTest, CashButton_OpensTheShopAndHidesItsOwnAddButtonMeanwhile) {
    GameObject* add = Child(bar, "CashPill/Add");
    ASSERT_NE(add, nullptr);
    bar->cashButton->Press();
    ASSERT_NE(manager->GetTopWidget(), nullptr);
    EXPECT_EQ(manager->GetTopWidget()->Id(), WidgetName::ShopPanle);
    StepSeconds(0.5);
    EXPECT_NEAR(add->transform->LocalScale().x, 0, 0.01f);
}

// The panel is closed by its own button, and the bar's button must lose its mark as well although
// it was not pressed again.
TEST_F(TopBarTest, AchievementButton_OpensTheAchievementsWhoseCloseButtonClosesThem) {
    ASSERT_NE(bar->achievementButton, nullptr);
    bar->achievementButton->_button->Press();
    ASSERT_NE(manager->GetTopWidget(), nullptr);
    EXPECT_EQ(manager->GetTopWidget()->Id(), WidgetName::AchievementPanel);
    EXPECT_TRUE(bar->achievementButton->choosed);
    StepSeconds(0.7);
    auto* panel = engine::FindObjectOfType<AchievementPanel>();
    ASSERT_NE(panel, nullptr);
    panel->closeButton->Press();
    StepSeconds(0.7);
    EXPECT_EQ(manager->nowStackSize(), 0);
    EXPECT_FALSE(bar->achievementButton->choosed);
}

// No message is posted after the achievement changes, so the bar has to notice the new value by
// itself within 0.3 s.
TEST_F(TopBarTest, AchievementRedPoint_LitWhileAReachedStageWaitsToBeTaken) {
    auto redPoint = [&] { return bar->achievementButton->redPoint->gameObject->ActiveSelf(); };
    StepSeconds(0.3);
    EXPECT_FALSE(redPoint());
    Main* main = Main::Sington();
    auto achievement = main->GetAchievementData(main->GetKeysBySchema("Achievement").front());
    auto stage = main->GetAchievementStageData(achievement->GetNowStage());
    // Sets the progress exactly to the current stage's total: a value equal to the total already
    // counts as reached.
    achievement->SetNowValue(stage->GetTotalValue());
    StepSeconds(0.3);
    EXPECT_TRUE(redPoint());
}

TEST_F(TopBarTest, ScreensOfTheBar_LoadTheirContentWithoutComplaint) {
    // The screens are pushed on top of each other without being closed, and each gets 0.3 s to
    // run, so one log check at the end covers all of them.
    for (WidgetName id : {WidgetName::DailyPanle, WidgetName::ShopPanle, WidgetName::SettingPanel,
                        WidgetName::AchievementPanel}) {
        ASSERT_NE(manager->Push(id), nullptr);
        StepSeconds(0.3);
    }
    ExpectNothingLoggedAbove(engine::LogLevel::Info);
}

}  // namespace
