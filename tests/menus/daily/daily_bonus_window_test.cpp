// The older five-day login window as shipped ("DailyBonusCanvas"), on a set calendar: opening it
// on a new day pays the next day cell a second after it slides in, and records the day with the
// payout in one saved step (closing earlier pays nothing and keeps the day open); the same day
// pays nothing; a gap, the turn of the year or the fifth day starts again at the first cell; a
// date before the last payout pays nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/prefs.h"
#include "framework/data/main.h"
#include "menus/daily/daily_bonus_ctrl.h"
#include "menus/daily/daily_clock.h"
#include "menus/daily/day_item.h"
#include "tests/support/game_data_scene_fixture.h"

using engine::Prefs;

namespace {

class DailyBonusWindowTest : public testing_support::GameDataSceneFixture {
protected:
    // The calendar date is static and would reach the next test, so it is withdrawn here.
    void TearDown() override {
        DailyClock::SetToday(std::nullopt);
        GameDataSceneFixture::TearDown();
    }
    // Opens a fresh copy of the shipped window on the given date. The single Step starts it; the
    // slide and the payout then run as the test steps time on.
    DailyBonusCtrl* Open(int year, int day) {
        DailyClock::SetToday(CalendarDate{year, day});
        auto* prefab = engine::Resources::Load<engine::GameObject>("DailyBonusCanvas");
        // An ASSERT cannot be used in a function that returns a value, so a missing prefab is
        // reported here and null is returned.
        EXPECT_NE(prefab, nullptr);
        if (!prefab) return nullptr;
        window = engine::Instantiate(prefab);
        Step();
        return window->GetComponentInChildren<DailyBonusCtrl>(true);
    }
    // The stored pointer is stale after this call until the next Open replaces it.
    void CloseWindow() {
        engine::Destroy(window);
        Step();
    }
    static int Money() { return Main::Sington()->GetUserData()->GetMoney(); }
    static int Coins(DailyBonusCtrl* ctrl, int i) { return ctrl->list[static_cast<size_t>(i)]->coins; }

    engine::GameObject* window = nullptr;
};

TEST_F(DailyBonusWindowTest, FirstOpening_SlidesInAndPaysTheFirstCellASecondLater) {
    const int money = Money();
    auto* ctrl = Open(2026, 100);
    ASSERT_NE(ctrl, nullptr);
    ASSERT_EQ(ctrl->list.size(), 5u);
    EXPECT_EQ(ctrl->transform->LocalPosition().y, -10000.0f) << "out of view until it slides in";
    // The fifth cell keeps its amount secret, while the others show their coins.
    EXPECT_EQ(ctrl->list[4]->money->GetText(), "+???");
    EXPECT_EQ(ctrl->list[1]->money->GetText(), "+" + std::to_string(Coins(ctrl, 1)));

    // The two waits of 1.05 s stop just after the slide has ended at 1 s and just after the payout
    // at 2 s, so the state between them can be checked.
    StepSeconds(1.05);
    EXPECT_EQ(ctrl->transform->LocalPosition().y, 0.0f);
    EXPECT_EQ(ctrl->list[0]->day->GetText(), "TODAY");
    // The close button stays hidden until the payout is done.
    EXPECT_FALSE(ctrl->closeButton->ActiveSelf());
    EXPECT_EQ(Money(), money) << "not paid yet";
    EXPECT_EQ(Prefs::GetInt("NowDay", 0), 0) << "the day is recorded with the payout, not before";

    StepSeconds(1.05);
    EXPECT_EQ(Money(), money + Coins(ctrl, 0));
    EXPECT_EQ(Prefs::GetInt("NowDay", 0), 100);
    EXPECT_EQ(Prefs::GetInt("DailyBouns", -1), 0);
    EXPECT_TRUE(ctrl->list[0]->hasImage->gameObject->ActiveSelf());
    EXPECT_TRUE(ctrl->closeButton->ActiveSelf());
    EXPECT_TRUE(DailyBonusCtrl::IsGot());
}

TEST_F(DailyBonusWindowTest, ClosedBeforeThePayout_PaysNothingAndTheDayStaysOpen) {
    const int money = Money();
    Open(2026, 100);
    // At 1.5 s the window has slid in but has not paid. The further second after closing passes
    // the 2 s mark, where a payout that outlived the window would show.
    StepSeconds(1.5);
    CloseWindow();
    StepSeconds(1.0);
    EXPECT_EQ(Money(), money);
    EXPECT_FALSE(Prefs::HasKey("NowDay"));
    auto* again = Open(2026, 100);
    StepSeconds(2.2);
    EXPECT_EQ(Money(), money + Coins(again, 0)) << "the day is paid on the next opening";
}

TEST_F(DailyBonusWindowTest, DaySequence_SameDayNothing_NextDayNextCell_GapsAndYearTurnRestart) {
    struct Case {
        const char* what;
        int lastCell, lastDay, year, today, paidCell;  // paidCell -1: nothing paid
    };
    // Cell 2 paid on day 150 leads to cell 3 on day 151, but to cell 0 on day 152. Index 4 is the
    // fifth cell, so the day after it goes back to 0.
    const Case cases[] = {
        {"the same day", 2, 150, 2026, 150, -1},
        {"the next day", 2, 150, 2026, 151, 3},
        {"after the fifth cell", 4, 150, 2026, 151, 0},
        {"a gap of two days", 2, 150, 2026, 152, 0},
        {"the turn of the year", 1, 365, 2027, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::SetInt("DailyBouns", c.lastCell);
        Prefs::SetInt("NowDay", c.lastDay);
        // A day number below the last one means that the last payout was in the year before: day 1
        // of 2027 after day 365 gives 2026.
        Prefs::SetInt("NowDay_Year", c.today < c.lastDay ? c.year - 1 : c.year);
        // Payouts add up over the rows, so the money is read anew for each.
        const int money = Money();
        auto* ctrl = Open(c.year, c.today);
        StepSeconds(2.2);
        if (c.paidCell < 0) {
            EXPECT_EQ(Money(), money);
            // On the same day the cells up to and including the last paid one are ticked, and the
            // next one is not.
            for (int i = 0; i <= c.lastCell; ++i) EXPECT_TRUE(ctrl->list[static_cast<size_t>(i)]->hasImage->gameObject->ActiveSelf());
            EXPECT_FALSE(ctrl->list[static_cast<size_t>(c.lastCell) + 1]->hasImage->gameObject->ActiveSelf());
        } else {
            EXPECT_EQ(Money(), money + Coins(ctrl, c.paidCell));
            EXPECT_EQ(Prefs::GetInt("DailyBouns", -9), c.paidCell);
            EXPECT_EQ(Prefs::GetInt("NowDay", 0), c.today);
            for (int i = 0; i < c.paidCell; ++i) EXPECT_TRUE(ctrl->list[static_cast<size_t>(i)]->hasImage->gameObject->ActiveSelf());
        }
        CloseWindow();
    }
}

TEST_F(DailyBonusWindowTest, DateBeforeTheLastPayout_PaysNothing) {
    Prefs::SetInt("DailyBouns", 1);
    Prefs::SetInt("NowDay", 200);
    Prefs::SetInt("NowDay_Year", 2026);
    const int money = Money();
    // Day 120 lies before day 200 of the same year. The 2.2 s cover slide and payout, so money,
    // day and cell are checked after the moment at which they would have changed.
    Open(2026, 120);
    StepSeconds(2.2);
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Prefs::GetInt("NowDay", 0), 200);
    EXPECT_EQ(Prefs::GetInt("DailyBouns", -1), 1);
    EXPECT_TRUE(Logged().Contains("is before the last payout"));
}

}  // namespace
