// The daily bonus: one normal and one advertisement reward per calendar day, the day cells moving
// on over consecutive days, and no second payout from a repeated claim, a set-back clock or a
// year change.
#include "menus/daily/daily_bonus_control.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/prefs.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "framework/data/main.h"
#include "framework/ui/get_reward_anim.h"
#include "menus/daily/coin_item.h"
#include "services/ads/sdk_manager.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/store_commits.h"

using engine::Prefs;

namespace {

// The pointers refer to objects owned by the scene. CloseAll destroys them, so a Panel is used up
// to that call and not after it.
struct Panel {
    DailyBonusControl* control = nullptr;
    std::vector<OneDayItem*> cells;
};

class DailyBonusTest : public testing_support::SceneFixture {
protected:
    // The date that Open sets is static state of DailyClock and would outlast this fixture, so it
    // is withdrawn before the base class tears down.
    void TearDown() override {
        DailyClock::SetToday(std::nullopt);
        SceneFixture::TearDown();
    }

    // A started panel with `count` cells that pay at once (or after a 2 s flight with `flying`),
    // counting each payout.
    Panel Open(CalendarDate today, int count = 7,
               DailyBonusControl::loopType loop = DailyBonusControl::loopType::restart, bool flying = false) {
        // The date comes first because the control compares it with the saved reward day as soon
        // as it starts.
        DailyClock::SetToday(today);
        Panel panel;
        auto* root = Create("DailyPanel");
        // The root stays inactive while it is put together, so the control starts with its loop
        // type, cells and buttons already in place.
        root->SetActive(false);
        panel.control = root->AddComponent<DailyBonusControl>();
        panel.control->dayLoop = loop;
        for (int i = 0; i < count; ++i) {
            auto* cellObject = Create("Day" + std::to_string(i + 1));
            cellObject->transform->SetParent(root->transform, false);
            OneDayItem* cell = nullptr;
            // A flying cell is a CoinItem whose amount text carries a GetRewardAnim of 2 s. That
            // opens a gap between the claim and the payout, which the tests about interrupted or
            // doubled claims step through.
            if (flying) {
                auto* amount = Create("Amount");
                amount->transform->SetParent(cellObject->transform, false);
                auto* text = amount->AddComponent<engine::Text>();
                amount->AddComponent<GetRewardAnim>()->animTime = 2;
                auto* coin = cellObject->AddComponent<CoinItem>();
                coin->nomalReward = text;
                coin->ADReward = text;
                // Int comes after both texts are assigned, so it finds them set.
                coin->Int();
                cell = coin;
            } else {
                cell = cellObject->AddComponent<OneDayItem>();
            }
            // The counters belong to the fixture and not to the panel, so payouts from several
            // panels in one test add up. This is how a second payout through another panel shows.
            cell->todayReward.AddListener([this] { ++nomalPaid; });
            cell->watchADsReward.AddListener([this] { ++adsPaid; });
            // Both lists are filled in the same order, so the index in each is the saved
            // DayNumber: cell 0 is the object "Day1".
            panel.control->dayList.emplace_back(cell);
            panel.cells.push_back(cell);
        }
        auto* take = Create("Take");
        take->transform->SetParent(root->transform, false);
        panel.control->getRewardButton = take->AddComponent<engine::Button>();
        auto* watch = Create("WatchAd");
        watch->transform->SetParent(root->transform, false);
        panel.control->watchAdToGetMoreReward = watch->AddComponent<RewardWatchAdButtonItem>();
        // Switching the root on and stepping once lets the control start, which also applies the
        // new-day step. Saved values can be checked as soon as Open returns.
        root->SetActive(true);
        Step();
        panels.push_back(root);
        return panel;
    }
    // Closes every panel, as leaving the screen does.
    void CloseAll() {
        // A Ref tells whether its object still exists, so a panel that has already gone is
        // skipped. The Step afterwards lets the destruction take effect before a test goes on.
        for (auto& root : panels)
            if (root) engine::Destroy(root.Get());
        panels.clear();
        Step();
    }
    // The control hides its buttons by scale and not by deactivating them, so 1 means shown and 0
    // hidden. The x axis stands for all three.
    static float Scale(engine::Component* c) { return c->transform->LocalScale().x; }

    int nomalPaid = 0;
    int adsPaid = 0;
    std::vector<engine::Ref<engine::GameObject>> panels;
};

TEST_F(DailyBonusTest, PaysOncePerCalendarDay_AsTheClockMovesForwardBackAndAcrossTheYearEnd) {
    struct Visit {
        CalendarDate today;
        int paidAfter;  // normal payouts so far, after a tap and a second tap
        int dayNumber;  // current cell
    };
    // The rows form one history and their order matters, because the saved state carries over from
    // visit to visit. The payout on day 101 leaves cell 1. Days 99 of 2026 and 101 of 2025 lie
    // before it and change nothing, so day 102 still counts as the day after and reaches cell 2.
    const Visit visits[] = {
        {{2026, 100}, 1, 0},  // first visit ever: the first cell
        {{2026, 100}, 1, 0},  // the same day again: nothing more
        {{2026, 101}, 2, 1},  // the next day: the next cell
        {{2026, 99}, 2, 1},   // the clock set back a few days: refused, the day stays
        {{2025, 101}, 2, 1},  // set back a year to the same day of the year: refused
        {{2026, 102}, 3, 2},  // back to the real next day: consecutive
        {{2026, 365}, 4, 0},  // after a gap: the first cell again
        {{2027, 1}, 5, 0},    // New Year's day follows 31 December, but starts again
        {{2026, 365}, 5, 0},  // New Year's Eve again: refused
        {{2027, 1}, 5, 0},    // and New Year's day again gives nothing more
        {{2028, 1}, 6, 0},    // the same day of the year one year later is a new day
    };
    for (const Visit& visit : visits) {
        SCOPED_TRACE(std::to_string(visit.today.year) + " day " + std::to_string(visit.today.dayOfYear));
        Panel panel = Open(visit.today);
        // The second attempt goes straight to GetRewards, past the button handler, so the refusal
        // has to hold at that level too.
        panel.control->OnClickGetRewards();
        panel.control->GetRewards(true, false);
        EXPECT_EQ(nomalPaid, visit.paidAfter);
        // The default of -1 keeps a missing key apart from cell 0.
        EXPECT_EQ(Prefs::GetInt("DayNumber", -1), visit.dayNumber);
        CloseAll();
    }
    EXPECT_TRUE(Logged().Contains("is before the last reward"));
    EXPECT_EQ(adsPaid, 0);
    // Eleven visits give six payouts, on days 100, 101, 102 and 365 of 2026 and on day 1 of 2027
    // and of 2028. Refused and repeated visits must not raise the count.
    EXPECT_FLOAT_EQ(Main::Sington()->GetAchievementData("Achievement6")->GetNowValue(), 6) << "signed-in days";
}

TEST_F(DailyBonusTest, NewDayStep_MovesTheCellByTheDaysSinceTheLastReward) {
    using Loop = DailyBonusControl::loopType;
    struct Case {
        const char* name;
        int nowDay;     // -1: absent
        int nowYear;    // -1: absent
        int dayNumber;  // -1: absent
        CalendarDate today;
        Loop loop;
        int expected;
    };
    // The step compares days of the year. From day 49 to 50 the difference is 1, so cell 2 becomes
    // 3; from day 48 it is 2, so the row starts again at 0. Day 1 after day 365 is no difference
    // of 1 either, while day 101 after day 100 is one even two years later.
    const Case cases[] = {
        {"first start", -1, -1, -1, {2026, 50}, Loop::restart, 0},
        {"reward yesterday", 49, 2026, 2, {2026, 50}, Loop::restart, 3},
        {"two days ago", 48, 2026, 2, {2026, 50}, Loop::restart, 0},
        {"31 December to 1 January", 365, 2026, 2, {2027, 1}, Loop::restart, 0},
        {"day 100 to day 101 of a later year", 100, 2025, 2, {2027, 101}, Loop::restart, 3},
        {"saved before the year was kept", 49, -1, 2, {2026, 50}, Loop::restart, 3},
        {"last cell, consecutive, restart", 49, 2026, 6, {2026, 50}, Loop::restart, 0},
        {"last cell, consecutive, stay", 49, 2026, 6, {2026, 50}, Loop::continueLastDay, 6},
        {"last cell after a gap, stay", 40, 2026, 6, {2026, 50}, Loop::continueLastDay, 0},
        {"past the last cell: taken as the last", 49, 2026, 11, {2026, 50}, Loop::continueLastDay, 6},
        // Saved numbers at the ends of the int range are compared without overflowing.
        {"top of the range, stay", 49, 2026, INT_MAX, {2026, 50}, Loop::continueLastDay, 6},
        {"top of the range, restart", 49, 2026, INT_MAX, {2026, 50}, Loop::restart, 0},
        {"bottom of the range", 49, 2026, INT_MIN, {2026, 50}, Loop::restart, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from empty preferences. Otherwise a key marked absent would still hold
        // the value of the row before.
        Prefs::DeleteAll();
        if (c.nowDay >= 0) Prefs::SetInt("NowDay", c.nowDay);
        if (c.nowYear >= 0) Prefs::SetInt("NowDay_Year", c.nowYear);
        // This test is for -1 and not for negative numbers as above, because INT_MIN is a value
        // that has to be stored.
        if (c.dayNumber != -1) Prefs::SetInt("DayNumber", c.dayNumber);
        // Both flags start as taken, so the zeros expected below can come only from the reset on a
        // new day.
        Prefs::SetInt("HasGotReward", 1);
        Prefs::SetInt("HasGotADsReward", 1);
        Open(c.today, 7, c.loop);
        EXPECT_EQ(Prefs::GetInt("DayNumber", -1), c.expected);
        EXPECT_EQ(Prefs::GetInt("HasGotReward", -1), 0);
        EXPECT_EQ(Prefs::GetInt("HasGotADsReward", -1), 0);
        CloseAll();
    }
}

// No reward is claimed, so NowDay stays 49 through both openings. Each start finds a difference of
// 1 and moves on by one cell: 1 to 2, then 2 to 3.
TEST_F(DailyBonusTest, NewDayStep_RunsAgainWhilePanelsStartBeforeAnyRewardThatDay) {
    Prefs::SetInt("NowDay", 49);
    Prefs::SetInt("NowDay_Year", 2026);
    Prefs::SetInt("DayNumber", 1);
    Open({2026, 50});
    CloseAll();
    Open({2026, 50});
    EXPECT_EQ(Prefs::GetInt("DayNumber"), 3) << "each start compares with the same earlier reward day";
}

TEST_F(DailyBonusTest, AutomaticClaimAndATapDuringTheFlight_PayOnce) {
    Panel panel = Open({2026, 10}, 7, DailyBonusControl::loopType::restart, true);
    // The delayed claim begins at 0.3 s and its flight takes 2 s, so the payout falls at about 2.3
    // s. The two attempts at 0.5 s land in the middle of the flight.
    panel.control->OnClickGetRewards_Delay(0.3f);
    StepSeconds(0.5);
    panel.control->OnClickGetRewards();  // the flag is set only when the flight ends
    panel.control->GetRewards(true, false);
    EXPECT_TRUE(Logged().Contains("already being paid"));
    EXPECT_EQ(nomalPaid, 0);
    // This brings the time to 3 s, past the end of the flight.
    StepSeconds(2.5);
    EXPECT_EQ(nomalPaid, 1);
    EXPECT_EQ(Prefs::GetInt("HasGotReward"), 1);
    EXPECT_EQ(Prefs::GetInt("NowDay"), 10);
    EXPECT_EQ(Prefs::GetInt("NowDay_Year"), 2026);
    // The wait is again longer than delay and flight together, so a second payout would have been
    // counted by the time of the check.
    panel.control->OnClickGetRewards_Delay(0.3f);
    StepSeconds(3);
    EXPECT_EQ(nomalPaid, 1);
}

TEST_F(DailyBonusTest, SecondPanelDuringAClaim_CannotPayTheSameReward) {
    Panel first = Open({2026, 10}, 7, DailyBonusControl::loopType::restart, true);
    first.control->OnClickGetRewards();
    // The first panel stays open with its flight running. HasGotReward is not set yet, so the
    // second control can be stopped only by a claim that is known beyond the panel that made it.
    Panel second = Open({2026, 10}, 7, DailyBonusControl::loopType::restart, true);
    second.control->OnClickGetRewards();
    StepSeconds(3);
    EXPECT_EQ(nomalPaid, 1);
}

TEST_F(DailyBonusTest, ClosingThePanelDuringTheFlight_PaysNothingAndFreesTheClaim) {
    Panel panel = Open({2026, 10}, 7, DailyBonusControl::loopType::restart, true);
    panel.control->OnClickGetRewards();
    // The panel goes before its 2 s flight can end. The 3 s that follow would bring out a payout
    // that outlived it.
    CloseAll();
    StepSeconds(3);
    EXPECT_EQ(nomalPaid, 0);
    Panel again = Open({2026, 10}, 7, DailyBonusControl::loopType::restart, true);
    // The same day is claimed again in the same run. This fails if the interrupted claim is still
    // held as being paid.
    again.control->OnClickGetRewards();
    StepSeconds(3);
    EXPECT_EQ(nomalPaid, 1);
}

TEST_F(DailyBonusTest, AdvertisementReward_IsCheckedBeforeTheAdAndBeforePaying) {
    Panel panel = Open({2026, 10});
    RewardWatchAdButtonItem* button = panel.control->watchAdToGetMoreReward.Get();
    // Watched to the end: paid once, however often the result arrives.
    button->OnRewardAdCompleted();
    EXPECT_EQ(adsPaid, 1);
    EXPECT_EQ(Prefs::GetInt("HasGotADsReward"), 1);
    // This delivers the result a second time, past the button. The taken flag has to stop it,
    // since the advertisement is already over.
    panel.control->FinishWatchAd();
    EXPECT_EQ(adsPaid, 1);
    // Already taken: no advertisement is asked for.
    SDKManager::Instance()->rewardResultMessTarget = nullptr;
    // The target was cleared just before, so finding it still null afterwards shows that no
    // advertisement was requested.
    panel.control->OnClickWatchVideo(button);
    EXPECT_EQ(SDKManager::Instance()->rewardResultMessTarget, nullptr);
    EXPECT_TRUE(Logged().Contains("no advertisement shown"));
    EXPECT_EQ(nomalPaid, 0) << "the advertisement reward does not take the normal one";
}

TEST_F(DailyBonusTest, Display_FollowsTheTakenRewards) {
    struct Case {
        int nomal, ads;
        float watchScale, takeScale;
    };
    // The take button goes as soon as the normal reward is taken. The watch button goes only when
    // both are: with just the advertisement reward taken (0, 1) both buttons stay, and with both
    // taken (1, 1) both are hidden.
    const Case cases[] = {{0, 0, 1, 1}, {0, 1, 1, 1}, {1, 0, 1, 0}, {1, 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nomal) + std::to_string(c.ads));
        // The saved day equals the opened one, so no new-day step runs and the two flags reach the
        // display as written here.
        Prefs::SetInt("NowDay", 10);
        Prefs::SetInt("NowDay_Year", 2026);
        Prefs::SetInt("DayNumber", 2);
        Prefs::SetInt("HasGotReward", c.nomal);
        Prefs::SetInt("HasGotADsReward", c.ads);
        Panel panel = Open({2026, 10});
        EXPECT_FLOAT_EQ(Scale(panel.control->watchAdToGetMoreReward.Get()), c.watchScale);
        EXPECT_FLOAT_EQ(Scale(panel.control->getRewardButton.Get()), c.takeScale);
        CloseAll();
    }
}

TEST_F(DailyBonusTest, CoinCells_ShowTakenDaysTodayAndTheOpenAdvertisementReward) {
    Prefs::SetInt("NowDay", 10);
    Prefs::SetInt("NowDay_Year", 2026);
    Prefs::SetInt("DayNumber", 2);
    // The advertisement flag is left unset, so today's cell (index 2) has its normal reward taken
    // and its advertisement reward still open.
    Prefs::SetInt("HasGotReward", 1);
    DailyClock::SetToday(CalendarDate{2026, 10});
    auto* root = Create("DailyPanel");
    root->SetActive(false);
    auto* control = root->AddComponent<DailyBonusControl>();
    std::vector<CoinItem*> cells;
    for (int i = 0; i < 4; ++i) {
        auto* cell = Create("Day")->AddComponent<CoinItem>();
        cell->hasGotRewardShow = Create("Taken");
        cell->ADRewardShow = Create("AdOpen");
        cell->dayText = Create("Caption")->AddComponent<engine::Text>();
        cell->dayText->SetText("DAY" + std::to_string(i + 1));
        cell->Int();
        control->dayList.emplace_back(cell);
        cells.push_back(cell);
    }
    root->SetActive(true);
    Step();
    EXPECT_TRUE(cells[0]->hasGotRewardShow->ActiveSelf());
    EXPECT_TRUE(cells[1]->hasGotRewardShow->ActiveSelf());
    // Today's cell does not count as taken while its advertisement reward is open, although the
    // normal one has been paid. Cells 0 and 1 are marked because they lie before today.
    EXPECT_FALSE(cells[2]->hasGotRewardShow->ActiveSelf());
    EXPECT_TRUE(cells[2]->ADRewardShow->ActiveSelf());
    EXPECT_EQ(cells[2]->dayText->GetText(), "Today");
    EXPECT_EQ(cells[3]->dayText->GetText(), "DAY4");
    EXPECT_FALSE(cells[3]->hasGotRewardShow->ActiveSelf());
}

TEST_F(DailyBonusTest, DayNumberPastTheCells_IsLoggedAndPaysNothing) {
    // With the last reward dated today, the step that would bring the number back into range does
    // not run, and the claim itself meets cell 9 of 3.
    Prefs::SetInt("NowDay", 10);
    Prefs::SetInt("NowDay_Year", 2026);
    Prefs::SetInt("DayNumber", 9);
    Panel panel = Open({2026, 10}, 3);
    panel.control->OnClickGetRewards();
    EXPECT_EQ(nomalPaid, 0);
    EXPECT_TRUE(Logged().Contains("no day cell 9 of 3"));
    EXPECT_EQ(Prefs::GetInt("HasGotReward"), 0);
}

TEST_F(DailyBonusTest, NewDayAndClaim_AreEachSavedInOneStep) {
    // The reset of the day's flags and the moved cell go to disk together, and so do a reward,
    // its taken flag and the claimed day: a kill between them can neither pay twice nor lose a day.
    Prefs::SetInt("NowDay", 9);
    Prefs::SetInt("NowDay_Year", 2026);
    Prefs::SetInt("DayNumber", 1);
    Prefs::SetInt("HasGotReward", 1);
    // The count of commits runs on, so each check takes the difference from a reading made just
    // before the action.
    int commits = testing_support::StoreCommits(DataDir());
    Panel panel = Open({2026, 10});
    EXPECT_EQ(testing_support::StoreCommits(DataDir()) - commits, 1) << "the new day";
    commits = testing_support::StoreCommits(DataDir());
    // These cells have no flight, so the whole claim is finished and written when the call
    // returns.
    panel.control->OnClickGetRewards();
    EXPECT_EQ(nomalPaid, 1);
    EXPECT_EQ(testing_support::StoreCommits(DataDir()) - commits, 1) << "the claim";
}

TEST_F(DailyBonusTest, CompletedClaim_PostsTheBusMessagesAndRaisesOnGetReward) {
    int raised = 0;
    // The event is static and the handler refers to a local variable, so it is removed before the
    // test returns.
    int handler = DailyBonusControl::OnGetReward.AddListener([&] { ++raised; });
    Panel panel = Open({2026, 10});
    panel.control->OnClickGetRewards();
    DailyBonusControl::OnGetReward.RemoveListener(handler);
    EXPECT_EQ(raised, 1);
    // Nothing observes these two messages here, and the bus logs a post without observers. The log
    // line is therefore the proof that the message was sent.
    EXPECT_TRUE(Logged().Contains("Notify list not found in PostNotification: FreshRedPointSymbol"));
    EXPECT_TRUE(Logged().Contains("Notify list not found in PostNotification: FreshCheckState"));
}

TEST_F(DailyBonusTest, TodayIsFirstEnterGame_OncePerDayOfTheYear) {
    DailyClock::SetToday(CalendarDate{2026, 10});
    EXPECT_TRUE(DailyBonusControl::TodayIsFirstEnterGame());
    EXPECT_FALSE(DailyBonusControl::TodayIsFirstEnterGame());
    DailyClock::SetToday(CalendarDate{2026, 11});
    EXPECT_TRUE(DailyBonusControl::TodayIsFirstEnterGame());
    // The check remembers the day of the year without the year, so day 11 of 2027 counts as the
    // day already entered in 2026.
    DailyClock::SetToday(CalendarDate{2027, 11});
    EXPECT_FALSE(DailyBonusControl::TodayIsFirstEnterGame());
}

}  // namespace
