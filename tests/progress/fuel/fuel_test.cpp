// The crane's fuel: the percent and the refill time, regeneration against the wall clock outside
// the level scene (clock set back, forward and across a year end), the gauge and the refuel dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/local_clock.h"
#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/notification_center.h"
#include "framework/data/main.h"
#include "framework/data/user_data_record.h"
#include "progress/fuel/oi_showl_panel.h"
#include "progress/fuel/oil_add_canvas.h"
#include "progress/fuel/oil_adder.h"
#include "tests/support/game_data_scene_fixture.h"

namespace {

// These tests check how fuel is regained, drained and refilled, with the local clock fixed so that
// time is set, not waited for. Each starts at noon with 40 of 100 units and 36 s a unit. OilAdder
// keeps the instant of the next unit in lastLifeTime and in Prefs; after SetClock a Step makes it
// credit units or arm a new period. When the tank runs dry an "OnBuyOil" notification reaches the
// OiShowlPanel gauges, which open an OilAddCanvas, and its ad reward adds fuel. FuelDialogTest
// opens that dialog directly.
class FuelTest : public testing_support::GameDataSceneFixture {
protected:
    void SetUp() override {
        GameDataSceneFixture::SetUp();
        SetClock(2026, 6, 15, 12 * 3600);
        User()->SetMaxOil(100);
        User()->SetOilAddTime(3600);  // 36 s a unit
        User()->SetGameOil(40);
    }
    void TearDown() override {
        // The fixed time is static state that would outlive this fixture and reach later tests.
        engine::LocalClock::SetFixed(std::nullopt);
        GameDataSceneFixture::TearDown();
    }
    // A fresh world and store for one case of a table.
    void Restart() {
        // The store is wiped before the data manager is reset, so that the new records cannot pick
        // up values of the previous case. The clock is left as it is.
        MakeWorld(testing_support::SourceDir() + "/content");
        engine::Prefs::DeleteAll();
        GameDataAccess::ResetDataManager();
        User()->SetMaxOil(100);
        User()->SetOilAddTime(3600);
        User()->SetGameOil(40);
    }
    // The record is fetched anew on each call, so no test holds on to one that Restart has
    // replaced.
    static std::shared_ptr<UserDataRecord> User() { return Main::Sington()->GetUserData(); }
    static float Oil() { return User()->GetGameOil(); }
    // Local time `seconds` after midnight of the given date.
    static void SetClock(int year, int month, int day, double seconds) {
        engine::LocalTime t;
        t.year = year, t.month = month, t.day = day;
        // For 12 * 3600 + 36.5 this gives hour 12, minute 720 % 60 = 0, second 36 and millisecond
        // 500. Nothing carries into the date, so the seconds must stay below 86400.
        t.hour = static_cast<int>(seconds / 3600);
        t.minute = static_cast<int>(seconds / 60) % 60;
        t.second = static_cast<int>(seconds) % 60;
        t.millisecond = static_cast<int>((seconds - static_cast<int>(seconds)) * 1000);
        engine::LocalClock::SetFixed(t);
    }
    // A game that ran before: the next unit was due `periods` periods before now.
    static void StoreDue(double instant) {
        // The argument is an absolute time on the scale of OilAdder::Now(); callers subtract
        // periods times 36 themselves. Without the first-start key the adder would arm a new
        // period instead of reading the stored instant.
        engine::Prefs::SetInt(OilAdder::kFirstStartKey, 1);
        engine::Prefs::SetString("lastRemainTime_Oil", std::to_string(instant));
    }
    void EnterScene(const std::string& name) {
        // The world takes ownership and returns a plain pointer. The tests use "ingame" for the
        // level and "Garage" for the menus.
        engine::Scene* scene = world_->AddLoadedScene(std::make_unique<engine::Scene>(name, 2));
        world_->SetActiveScene(scene);
    }
    // Tank, scene, mode and any stored instant have to be set before this call, because its two
    // steps already credit overdue units.
    OilAdder* StartFuel() {
        OilAdder* oil = OilAdder::GetSington();
        Step(2);
        return oil;
    }
    double StoredDue() { return std::stod(engine::Prefs::GetString("lastRemainTime_Oil")); }
};

TEST_F(FuelTest, OilAdder_PercentFollowsTheCapacity) {
    OilAdder* oil = OilAdder::GetSington();
    EXPECT_FLOAT_EQ(oil->OilPesent(), 40);
    // No step runs between these changes and the checks, so the percent has to come from the
    // record at the time of the call: 50 of 200 is 25.
    User()->SetMaxOil(200);
    User()->SetGameOil(50);
    EXPECT_FLOAT_EQ(oil->OilPesent(), 25);
    EXPECT_FALSE(oil->OilIsFull());
    User()->SetGameOil(200);
    EXPECT_TRUE(oil->OilIsFull());
}

TEST_F(FuelTest, OilAdder_RemainingTimeText) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut, so 59.9 shows 59. Hours appear from 3600 s on: 3725 is 1 h, 2 min and 5
    // s. Whole days drop out, so the 25 hours of 90000 show as one.
    for (Case c : {Case{0, "00:00"}, Case{150, "02:30"}, Case{59.9f, "00:59"}, Case{3599, "59:59"},
                   Case{3725, "01:02:05"}, Case{90000, "01:00:00"}}) {
        EXPECT_EQ(OilAdder::TimeText(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(FuelTest, OilAdder_FirstStartArmsOnePeriodAheadAndAFullTankShowsZero) {
    User()->SetGameOil(100);
    OilAdder* oil = StartFuel();
    EXPECT_FLOAT_EQ(oil->oneLifeWaitTime, 36);
    EXPECT_EQ(engine::Prefs::GetInt(OilAdder::kFirstStartKey), 1);
    // The next instant is armed and saved even with a full tank; only the time to full is zero.
    EXPECT_NEAR(StoredDue(), OilAdder::Now() + 36, 0.01);
    EXPECT_FLOAT_EQ(oil->remainAddoilTime, 0);
}

TEST_F(FuelTest, OilAdder_OverdueUnitsAreCreditedOutsideTheLevelScene) {
    struct Case {
        double periodsOverdue;
        float added;
    };
    // Whole overdue periods count, so 5.5 gives 5, but a due instant that has passed gives at
    // least one, so 0.5 gives 1. With -0.5 the unit is still 18 s away and nothing is added. The
    // 200 periods are cut to the 60 units that fit.
    for (Case c : {Case{5.5, 5}, Case{1.0, 1}, Case{1.01, 1}, Case{0.5, 1}, Case{-0.5, 0}, Case{200, 60}}) {
        Restart();
        StoreDue(OilAdder::Now() - c.periodsOverdue * 36);
        OilAdder* oil = StartFuel();
        EXPECT_FLOAT_EQ(Oil(), 40 + c.added) << c.periodsOverdue << " periods overdue";
        EXPECT_GT(oil->lastLifeTime, OilAdder::Now()) << "the clock restarts";
        EXPECT_LE(oil->lastLifeTime, OilAdder::Now() + 36.01);
    }
}

TEST_F(FuelTest, OilAdder_RegeneratesOneUnitAPeriodAndShowsTheTimeToFull) {
    OilAdder* oil = StartFuel();
    // Sixty missing units at 36 s plus the 36 s until the next due instant make 2196 s.
    EXPECT_NEAR(oil->remainAddoilTime, 60 * 36 + 36, 0.1);
    SetClock(2026, 6, 15, 12 * 3600 + 35);
    Step();
    EXPECT_FLOAT_EQ(Oil(), 40);
    SetClock(2026, 6, 15, 12 * 3600 + 36.5);
    Step();
    EXPECT_FLOAT_EQ(Oil(), 41);
    // The new unit already counts, leaving 59 * 36 = 2124 s, while the due instant used is still
    // the one that passed 0.5 s ago, hence 2123.5.
    EXPECT_NEAR(oil->remainAddoilTime, 59 * 36 - 0.5, 0.1);
}

TEST_F(FuelTest, OilAdder_NoUnitIsAddedInsideALevelAndTheCraneModeHoldsTheClock) {
    // A career level: the unit falls due but the level scene adds nothing; its clock restarts.
    EnterScene("ingame");
    Main::Sington()->SetNowMode(1);
    OilAdder* oil = StartFuel();
    // The unit was due at 12:00:36, four seconds earlier. It is forfeited, and the next instant
    // moves to 12:01:16.
    SetClock(2026, 6, 15, 12 * 3600 + 40);
    Step();
    EXPECT_FLOAT_EQ(Oil(), 40);
    EXPECT_NEAR(oil->lastLifeTime, OilAdder::Now() + 36, 0.01);

    // The crane free mode: an hour of play adds nothing, and the due instant never lies behind.
    Main::Sington()->SetNowMode(6);
    SetClock(2026, 6, 15, 13 * 3600 + 40);
    Step();
    EXPECT_FLOAT_EQ(Oil(), 40);
    // The due instant had fallen almost an hour behind, yet the time to full is exactly 60 * 36 s,
    // with nothing subtracted for that delay.
    EXPECT_NEAR(oil->remainAddoilTime, 60 * 36, 0.1);
    EXPECT_NEAR(oil->lastLifeTime, OilAdder::Now() + 36, 0.01);

    // Back in the menus the next unit is at most one period away.
    EnterScene("Garage");
    // The last step armed 13:01:16, so this time is half a second past it and brings exactly one
    // unit.
    SetClock(2026, 6, 15, 13 * 3600 + 40 + 36.5);
    Step();
    EXPECT_FLOAT_EQ(Oil(), 41);
}

TEST_F(FuelTest, OilAdder_WhatWasDueBeforeTheCraneLevelOpensIsCreditedThere) {
    // The fuel model first made in the crane level, 10.5 periods after the saved due instant: the
    // ten units earned before are credited, and the level then holds the clock as before.
    StoreDue(OilAdder::Now() - 10.5 * 36);
    // Scene and mode are set before the adder is made, so its very first update already runs under
    // the crane level's rule.
    EnterScene("ingame");
    Main::Sington()->SetNowMode(6);
    OilAdder* oil = StartFuel();
    EXPECT_FLOAT_EQ(Oil(), 50);
    EXPECT_NEAR(oil->lastLifeTime, OilAdder::Now() + 36, 0.01);
    // A hundred seconds are more than two periods, so a clock that still credited units would show
    // here.
    SetClock(2026, 6, 15, 12 * 3600 + 100);
    Step();
    EXPECT_FLOAT_EQ(Oil(), 50) << "nothing is added during the level";
}

TEST_F(FuelTest, OilAdder_ClockSetBackOrANewYearReArmsOnePeriodAhead) {
    struct Case {
        const char* what;
        int year, month, day;
        double seconds;
    };
    for (Case c : {Case{"clock set back an hour", 2026, 6, 15, 11 * 3600}, Case{"new year", 2027, 1, 1, 600}}) {
        Restart();
        // The new-year case starts at 23:55 on 31 December and jumps to 00:10. Those fifteen
        // minutes would be worth 25 units, but crossing the year only arms a new period. The other
        // case starts at noon and goes back to 11:00, which would otherwise leave the next unit
        // over an hour away.
        SetClock(c.year == 2027 ? 2026 : c.year, c.year == 2027 ? 12 : c.month, c.year == 2027 ? 31 : c.day,
                 c.year == 2027 ? 23 * 3600 + 55 * 60 : 12 * 3600);
        OilAdder* oil = StartFuel();
        SetClock(c.year, c.month, c.day, c.seconds);
        Step();
        EXPECT_NEAR(oil->lastLifeTime, OilAdder::Now() + 36, 0.01) << c.what;
        EXPECT_NEAR(StoredDue(), OilAdder::Now() + 36, 0.01) << c.what;
        EXPECT_FLOAT_EQ(Oil(), 40) << c.what;
        SetClock(c.year, c.month, c.day, c.seconds + 36.5);
        Step();
        EXPECT_FLOAT_EQ(Oil(), 41) << c.what << ": regeneration goes on";
    }
}

TEST_F(FuelTest, OilAdder_ClockSetForwardGrantsTheSkippedUnits) {
    StartFuel();
    // This is 378 s after the start and the first unit was due at 36 s, so 342 s, or 9.5 periods,
    // are overdue.
    SetClock(2026, 6, 15, 12 * 3600 + 10 * 36 + 18);
    Step();
    EXPECT_FLOAT_EQ(Oil(), 49) << "9.5 periods overdue: 9 units";
}

TEST_F(FuelTest, OilAdder_AStoredTimeThatIsNoNumberRestartsTheClock) {
    engine::Prefs::SetInt(OilAdder::kFirstStartKey, 1);
    // std::stod alone would stop at the comma and return 12, so the trailing text has to be
    // noticed for this to be rejected.
    engine::Prefs::SetString("lastRemainTime_Oil", "12,5x");
    OilAdder* oil = StartFuel();
    EXPECT_TRUE(Logged().Contains("is no number; the refill clock restarts"));
    EXPECT_NEAR(oil->lastLifeTime, OilAdder::Now() + 36, 0.01);
    EXPECT_NEAR(StoredDue(), OilAdder::Now() + 36, 0.01);
    EXPECT_FLOAT_EQ(Oil(), 40);
}

TEST_F(FuelTest, OilAdder_DrainStepsAnnounceAnEmptyTankOnce) {
    User()->SetGameOil(0.02f);
    OilAdder* oil = StartFuel();
    NotificationCenter* bus = NotificationCenter::DefaultCenter();
    OiShowlPanel* gauge = Create("Gauge")->AddComponent<OiShowlPanel>();
    // The gauge subscribes during this step; without an observer the announcement below would open
    // nothing.
    Step();
    ASSERT_EQ(bus->ObserverCount("OnBuyOil"), 1u);
    (void)gauge;

    // The first drain takes 0.02 to -0.013 and leaves the flag up. Only the next call finds the
    // tank empty, sets it to 0 and lowers the flag, so the further drains stay silent.
    oil->DecreasePLayerLife(0.033f);
    EXPECT_NEAR(Oil(), -0.013f, 1e-5);
    EXPECT_TRUE(oil->postOnBuyOil);
    oil->DecreasePLayerLife(0.033f);
    EXPECT_FLOAT_EQ(Oil(), 0);
    EXPECT_FALSE(oil->postOnBuyOil);
    oil->DecreasePLayerLife(0.033f);
    oil->DecreasePLayerLife(0.033f);
    // The dialog opens with a delay: it is absent after 0.09 s and present by 0.34 s.
    StepSeconds(0.09, 0.01);
    EXPECT_EQ(engine::GameObject::Find("OilAddCanvas(Clone)"), nullptr);
    StepSeconds(0.25, 0.01);
    int dialogs = 0;
    for (OilAddCanvas* dialog : engine::FindObjectsOfType<OilAddCanvas>()) dialogs += dialog != nullptr;
    EXPECT_EQ(dialogs, 1) << "one announcement, one dialog";
}

class FuelDialogTest : public FuelTest {
protected:
    OilAddCanvas* OpenDialog() {
        auto* prefab = engine::Resources::Load<engine::GameObject>(OiShowlPanel::kDialogResource);
        // EXPECT is used because gtest's ASSERT macros need a function that returns void.
        EXPECT_NE(prefab, nullptr);
        engine::GameObject* object = engine::Instantiate(prefab);
        Step(2);
        return object->GetComponent<OilAddCanvas>();
    }
};

TEST_F(FuelDialogTest, OiShowlPanel_ShowsThePercentBarAndTimeToFull) {
    User()->SetGameOil(37.9f);
    auto* prefab = engine::Resources::Load<engine::GameObject>("Fuel/OilGauge");
    ASSERT_NE(prefab, nullptr);
    // The gauge exists before StartFuel, whose steps then fill in its texts. The percent is cut to
    // 37 while the bar keeps 0.379.
    OiShowlPanel* gauge = engine::Instantiate(prefab)->GetComponent<OiShowlPanel>();
    StartFuel();
    EXPECT_EQ(gauge->pesentText->GetText(), "37%");
    EXPECT_NEAR(gauge->pesentImage->FillAmount(), 0.379f, 1e-4);
    // 62.1 units of 36 s and the 36 s of the current one.
    EXPECT_EQ(gauge->remainText->GetText(), OilAdder::TimeText(62.1f * 36 + 36));
}

TEST_F(FuelDialogTest, OilAddCanvas_AdRefillIsCappedAndClosesTheDialog) {
    User()->SetGameOil(80);
    OilAdder* oil = StartFuel();
    // The flag is lowered as if the empty tank had been announced; the refill has to raise it
    // again, or the next empty tank would go unannounced.
    oil->postOnBuyOil = false;
    OilAddCanvas* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->watchAdAwardPesentText->GetText(), "50%");
    EXPECT_FALSE(dialog->watchADsMask->ActiveSelf());
    EXPECT_FALSE(dialog->garageButton->ActiveSelf()) << "no garage button outside the level scene";
    dialog->WatchReward->finishWatchAdAction.Invoke();
    EXPECT_FLOAT_EQ(Oil(), 100) << "80 + 50 capped at the capacity";
    EXPECT_TRUE(oil->postOnBuyOil);
    // The dialog is gone only after a step, so the search for leftovers has to wait for it.
    Step();
    EXPECT_TRUE(engine::FindObjectsOfType<OilAddCanvas>().empty());

    User()->SetGameOil(10);
    dialog = OpenDialog();
    // Calling the handler directly shows the uncapped case: 10 + 50 = 60.
    dialog->SuccessWatchADs();
    EXPECT_FLOAT_EQ(Oil(), 60);
}

TEST_F(FuelDialogTest, OilAddCanvas_FullTankCoversTheAdAndShowsZeroInTheLevelWithTheGarageButton) {
    EnterScene("ingame");
    User()->SetGameOil(100);
    StartFuel();
    OilAddCanvas* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->watchADsMask->ActiveSelf());
    EXPECT_TRUE(dialog->garageButton->ActiveSelf());
    EXPECT_EQ(dialog->remainTime_OneLife->GetText(), "00:00");
}

TEST_F(FuelDialogTest, OiShowlPanel_TwoGaugesOpenTwoDialogs) {
    StartFuel();
    Create("A")->AddComponent<OiShowlPanel>();
    Create("B")->AddComponent<OiShowlPanel>();
    // Each gauge subscribes on its own in this step, so a single notification later reaches both
    // and each opens a dialog.
    Step();
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "OnBuyOil");
    StepSeconds(0.2, 0.02);
    EXPECT_EQ(engine::FindObjectsOfType<OilAddCanvas>().size(), 2u);
}

}  // namespace
