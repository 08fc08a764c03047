// The title scene: the Pro and Challenge roads into the menus, the free-mode pop-up and unlock,
// and the choice of the driving controls.
#include "menus/title/cover.h"

#include <gtest/gtest.h>

#include "engine/core/local_clock.h"
#include "engine/core/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/loading.h"
#include "framework/data/main.h"
#include "menus/title/ctrl_choose.h"
#include "progress/fuel/oil_adder.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/store_commits.h"

using engine::GameObject;
using engine::Prefs;

namespace {

// Each test begins with the title already loaded and stepped for one frame. A test that needs the
// title to read changed data loads "Cover" again and must fetch the cover pointer anew.
class CoverTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // loadName is static and keeps its value from one test to the next, so it is cleared for
        // the tests that check whether a press asked for a scene.
        Loading::loadName.clear();
        LoadScene("Cover");
        Step();
        cover = engine::FindObjectOfType<Cover>();
        ASSERT_NE(cover, nullptr);
    }
    // Runs the button's own press, so the wiring from button to handler is tested too. A failed
    // assertion here leaves only this helper: the calling test is marked as failed but runs on.
    static void Press(const std::string& path) {
        GameObject* object = GameObject::Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->Press();
    }
    static int NowMode() { return Main::Sington()->GetUserData()->GetNowMode(); }
    static bool FreeModeOpen() { return Main::Sington()->GetModeData(6)->GetIsunlcok(); }
    GameObject* Popup() const { return cover->freeModeLockInfo->gameObject; }
    bool OpenLookShown() const { return cover->nomalFreeModeButton->ActiveSelf(); }
    bool LockedLookShown() const { return cover->lockFressModeButton->ActiveSelf(); }

    Cover* cover = nullptr;
};

// Kept apart from CoverTest, whose SetUp loads the title at once: the clock, the tank and the
// saved time have to be in place before the scene starts.
class CoverFuelTest : public testing_support::SceneFixture {
protected:
    void TearDown() override {
        // The fixed time is global state, so it is released here; otherwise the following tests
        // would run with a stopped clock.
        engine::LocalClock::SetFixed(std::nullopt);
        SceneFixture::TearDown();
    }
};

TEST_F(CoverFuelTest, TheTitleCreditsTheFuelEarnedWhileTheGameWasClosed) {
    // 10.5 units' worth of closed time (36 s a unit) on a half-full tank: ten units on the title.
    engine::LocalTime t;
    t.year = 2026, t.month = 6, t.day = 15, t.hour = 12;
    // The clock must be fixed before OilAdder::Now() is read below, so that the saved time and the
    // title's own reading are measured from the same instant.
    engine::LocalClock::SetFixed(t);
    auto user = Main::Sington()->GetUserData();
    user->SetMaxOil(100);
    // 3600 s spread over a tank of 100 gives the 36 s a unit, so the saved time lies 10.5 * 36 =
    // 378 s back.
    user->SetOilAddTime(3600);
    user->SetGameOil(50);
    Prefs::SetInt(OilAdder::kFirstStartKey, 1);
    Prefs::SetString("lastRemainTime_Oil", std::to_string(OilAdder::Now() - 10.5 * 36));
    LoadScene("Cover");
    Step(3);
    // 50 + 10 = 60: only whole units reach the tank, and the half unit left over does not show in
    // it.
    EXPECT_FLOAT_EQ(Main::Sington()->GetUserData()->GetGameOil(), 60);
}

TEST_F(CoverTest, TitleContent_LoadsWithoutComplaint) {
    // The mode is still locked here, so this brings up the pop-up and its content comes under the
    // log check together with the title's.
    cover->OnChallengeMode();
    StepSeconds(0.5);
    ExpectNothingLoggedAbove(engine::LogLevel::Info);
}

// The stored "FirstEnter_Cover" decides the road: at 0 Pro goes to "ingame" and writes 1, and from
// then on it goes to "Garage". Both roads select mode 1.
TEST_F(CoverTest, Pro_FirstPressOpensTheLevelAtOnce_LaterPressesTheGarage) {
    EXPECT_EQ(Prefs::GetInt("FirstEnter_Cover", 0), 0);
    Press("Canvas/ProButton");
    EXPECT_EQ(NowMode(), 1);
    EXPECT_EQ(Loading::loadName, "ingame");
    EXPECT_EQ(Prefs::GetInt("FirstEnter_Cover"), 1);
    cover->OnProMode();
    EXPECT_EQ(Loading::loadName, "Garage");
    EXPECT_EQ(NowMode(), 1);
}

TEST_F(CoverTest, Challenge_LockedShowsThePopupAndChangesNothing) {
    // Sets a known mode first, so that reading 1 after the press shows that the locked button left
    // it alone.
    Main::Sington()->SetNowMode(1);
    ASSERT_FALSE(FreeModeOpen());
    EXPECT_TRUE(LockedLookShown());
    EXPECT_FALSE(OpenLookShown());
    Press("Canvas/ChallengeLockedButton");
    EXPECT_EQ(NowMode(), 1);
    EXPECT_EQ(Loading::loadName, "");
    EXPECT_TRUE(Popup()->ActiveSelf());
    // Gives the slide half a second to end; the window is at rest when its anchored y is within
    // 0.5 of 0.
    StepSeconds(0.5);
    auto* window = GameObject::Find("Canvas/FreeModePopup");
    EXPECT_NEAR(static_cast<engine::RectTransform*>(window->transform)->anchoredPosition.y, 0, 0.5f)
        << "the pop-up has slid in";
    Press("Canvas/FreeModePopup/Content/Window/OkButton");
    StepSeconds(0.5);
    EXPECT_FALSE(Popup()->ActiveSelf());
}

// The title was loaded with the mode locked and is not loaded again, so the handler has to read
// the record at the press and not rely on the look chosen at load.
TEST_F(CoverTest, Challenge_UnlockedEntersTheFreeModeGarage) {
    Main::Sington()->GetModeData(6)->SetIsunlcok(true);
    cover->OnChallengeMode();
    EXPECT_EQ(NowMode(), 6);
    EXPECT_EQ(Loading::loadName, "Garage");
}

// Calls the success handler directly, without a payment, to check what it does alone: it opens the
// record, swaps the two looks, stores the unlock and closes the pop-up.
TEST_F(CoverTest, FreeModeBuySucceed_OpensTheModeForGood) {
    cover->OnChallengeMode();
    StepSeconds(0.5);
    cover->FreeModeBuySucceed();
    StepSeconds(0.5);
    EXPECT_TRUE(FreeModeOpen());
    EXPECT_TRUE(OpenLookShown());
    EXPECT_FALSE(LockedLookShown());
    // The default of 1 makes a missing key fail the check, so 0 must really have been stored.
    EXPECT_EQ(Prefs::GetInt("FreeModeLock", 1), 0);
    EXPECT_FALSE(Popup()->ActiveSelf());
    Press("Canvas/ChallengeButton");
    EXPECT_EQ(Loading::loadName, "Garage");
    EXPECT_EQ(NowMode(), 6);
}

TEST_F(CoverTest, PopupBuyButton_PaysTheDiamondPriceAndOpensTheMode_OrShowsTheShortfall) {
    // The free mode's record asks 30 diamonds (the price label shows it): with 29 nothing is paid,
    // the mode stays shut and the tip shows; with 45 the buy takes 30 and opens the mode for good.
    auto user = Main::Sington()->GetUserData();
    int price = Main::Sington()->GetModeData(6)->GetMoney();
    // A price above zero keeps the first case's balance, price - 1, from being negative.
    ASSERT_GT(price, 0);
    EXPECT_EQ(cover->freeModePriceText->GetText(), std::to_string(price));
    const std::string buy = "Canvas/FreeModePopup/Content/Window/BuyButton";
    struct Case {
        int diamonds;
        bool opens;
    };
    // The short case has to come first, because a successful buy replaces the locked button that
    // both rounds press. The pop-up is still open from the first round when the second begins.
    for (Case c : {Case{price - 1, false}, Case{price + 15, true}}) {
        SCOPED_TRACE(c.diamonds);
        user->SetDiamond(c.diamonds);
        Press("Canvas/ChallengeLockedButton");
        StepSeconds(0.5);
        // Counted after the diamonds are set, so the difference below covers the buy press alone.
        const int commits = testing_support::StoreCommits(DataDir());
        Press(buy);
        EXPECT_EQ(testing_support::StoreCommits(DataDir()) - commits, c.opens ? 1 : 0)
            << "the diamonds and the unlock are saved in one step";
        StepSeconds(0.5);
        EXPECT_EQ(FreeModeOpen(), c.opens);
        EXPECT_EQ(Prefs::GetInt("FreeModeLock", 1), c.opens ? 0 : 1);
        // With a price of 30, 29 diamonds stay 29 and 45 become 15.
        EXPECT_EQ(user->GetDiamond(), c.opens ? c.diamonds - price : c.diamonds);
        EXPECT_EQ(cover->notEnoughDiamonds->ActiveSelf(), !c.opens) << "the shortfall tip";
        EXPECT_EQ(Popup()->ActiveSelf(), !c.opens) << "a buy closes the pop-up";
        EXPECT_EQ(OpenLookShown(), c.opens);
    }
    // Saved: the next visit finds the mode open and the diamonds paid.
    LoadScene("Cover");
    Step();
    // Loading the scene again creates a new Cover, and the old pointer belongs to the previous
    // visit.
    cover = engine::FindObjectOfType<Cover>();
    EXPECT_TRUE(OpenLookShown());
    // The second case started with price + 15 and paid the price, so 15 remain whatever the record
    // asks.
    EXPECT_EQ(Main::Sington()->GetUserData()->GetDiamond(), 15);
    Press("Canvas/ChallengeButton");
    EXPECT_EQ(Loading::loadName, "Garage");
}

TEST_F(CoverTest, TitleShowsTheOpenChallengeLookWhenTheModeIsAlreadyOpen) {
    Main::Sington()->GetModeData(6)->SetIsunlcok(true);
    // SetUp loaded the title while the mode was locked; a second load is needed for the title to
    // choose its look from the changed record.
    LoadScene("Cover");
    Step();
    cover = engine::FindObjectOfType<Cover>();
    EXPECT_TRUE(OpenLookShown());
    EXPECT_FALSE(LockedLookShown());
}

TEST_F(CoverTest, EnoughCareerStarsOpenTheChallengeOnTheNextVisit) {
    // 45 stars of the first fifteen career levels meet a threshold of 45: the title unlocks the
    // mode as a purchase would, and Challenge enters the free-mode garage instead of the pop-up.
    Main::Sington()->GetUserData()->SetFreeModeUnockStarNumber(45);
    // 15 levels with 3 stars each give exactly 45, so reaching the threshold is enough and it need
    // not be passed.
    for (int n = 1; n <= 15; ++n)
        Main::Sington()->GetNowModeLevelData("CareerMode_Level" + std::to_string(n))->SetNowStars(3);
    LoadScene("Cover");
    Step();
    cover = engine::FindObjectOfType<Cover>();
    EXPECT_TRUE(FreeModeOpen());
    EXPECT_TRUE(OpenLookShown());
    EXPECT_FALSE(LockedLookShown());
    EXPECT_EQ(Prefs::GetInt("FreeModeLock", 1), 0);
    Press("Canvas/ChallengeButton");
    EXPECT_EQ(Loading::loadName, "Garage");
    EXPECT_EQ(NowMode(), 6);
}

class CtrlChooseTest : public testing_support::SceneFixture {
protected:
    // Builds a new chooser with three ticks of its own on every call, which stands for reopening
    // the screen. The marks list is replaced, so Shown() reads the latest chooser only.
    CtrlChoose* Open() {
        auto* object = Create("Controls");
        // Held inactive until the ticks are attached, so that the component does not start with an
        // empty list.
        object->SetActive(false);
        auto* choose = object->AddComponent<CtrlChoose>();
        marks.clear();
        for (int i = 0; i < 3; ++i) {
            marks.push_back(Create("Tick" + std::to_string(i)));
            choose->yess.emplace_back(marks.back());
        }
        object->SetActive(true);
        Step();
        return choose;
    }
    // Gives one digit for each tick in list order, so "001" means that only the third is lit.
    std::string Shown() const {
        std::string shown;
        for (auto* mark : marks) shown += mark->ActiveSelf() ? '1' : '0';
        return shown;
    }
    std::vector<GameObject*> marks;
};

TEST_F(CtrlChooseTest, ChosenSchemeIsStoredAndShownAgainOnReopening) {
    CtrlChoose* choose = Open();
    EXPECT_EQ(Shown(), "100");
    choose->Choose3();
    // The stored scheme counts from zero: the third choice is saved as 2.
    EXPECT_EQ(Prefs::GetInt("CtrlType"), 2);
    EXPECT_EQ(Shown(), "001");
    Open();
    EXPECT_EQ(Shown(), "001");
    // With three ticks the valid values are 0 to 2; 7 must light none of them and leave a message
    // in the log.
    Prefs::SetInt("CtrlType", 7);
    Open();
    EXPECT_EQ(Shown(), "000");
    EXPECT_TRUE(Logged().Contains("no tick mark for control scheme 7"));
}

}  // namespace
