// The unlock-choice panel built in code: the ways an unlock-type key names, the money and
// advertisement ways with their outcomes, and the key tests.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/prefs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/info_windows_ctrl.h"
#include "menus/garage/unlock_type_panel.h"
#include "tests/menus/garage/garage_fixture.h"
#include "tests/support/store_commits.h"

namespace {

// Builds a garage panel out of bare scene objects, so its choices can be tested without the garage
// scene. Each test first calls SetUnlockData with a key, a lock state, a price and a success
// action, because the ways called afterwards work from that data. It then takes the money or
// advertisement way and reads the result from counters, the wallet, the dialog text or the saved
// store. The counters are plain locals that the actions change through references.
class UnlockTypePanelTest : public garage_testing::GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        // The returned object is dropped: the call is made for its effect, before the panel is
        // created.
        Main::Sington();
        panel = Create("Panel")->AddComponent<UnlockTypePanel>();
        auto make = [this](const char* name) {
            engine::GameObject* object = Create(name);
            return engine::Ref<engine::GameObject>(object);
        };
        panel->unlockTypesRoot = make("Ways");
        panel->unlockTypeMaskRoot = make("Masks");
        panel->coinUnlockRoot = make("Coin");
        panel->coinUnlockMaskRoot = make("CoinMask");
        panel->watchUnlockRoot = make("Watch");
        panel->watchUnlockMaskRoot = make("WatchMask");
        panel->giftUnlockRoot = make("Gift");
        panel->giftUnlockMaskRoot = make("GiftMask");
        panel->coinPriceText = Create("Price")->AddComponent<engine::Text>();
    }
    // The action keeps a reference to the counter, so it must not run after the test that owns the
    // counter has returned.
    PanelAction Counting(int& count) {
        return PanelAction{[&count] { ++count; }, "Test", "Count"};
    }
    // With no dialog or no text part this gives an empty string, so a dialog that never opened
    // fails the comparison instead of crashing the test.
    static std::string DialogText() {
        InfoWindowsCtrl* dialog = InfoWindowsCtrl::sington.Get();
        return dialog && dialog->info ? dialog->info->GetText() : std::string();
    }

    UnlockTypePanel* panel = nullptr;
};

TEST_F(UnlockTypePanelTest, UnlockTypePanel_ShowsTheWaysItsKeyNames) {
    struct Case {
        std::string key;
        bool locked;
        // After the two containers come pairs, each a way and its mask. In the locked rows only
        // the first of a pair can be on, in the unlocked row only the mask.
        bool ways, masks, coin, coinMask, watch, watchMask, gift, giftMask;
    };
    const Case cases[] = {
        {"", true, true, false, true, false, true, false, true, false},
        {"CoinAndWatchAd", true, true, false, true, false, true, false, false, false},
        {"Coin", true, true, false, true, false, false, false, false, false},
        {"Gift", true, true, false, false, false, false, false, true, false},
        {"Tip", true, true, false, false, false, false, false, false, false},
        {"CoinAndWatchAd", false, false, true, false, true, false, true, false, false},
    };
    // All rows share one panel, so each call must also switch off what the row before left on:
    // "Coin" straight after "CoinAndWatchAd" has to hide the watch way again.
    for (const Case& c : cases) {
        panel->SetUnlockData(c.key, c.locked, 500, {});
        EXPECT_EQ(panel->unlockTypesRoot->ActiveSelf(), c.ways) << c.key;
        EXPECT_EQ(panel->unlockTypeMaskRoot->ActiveSelf(), c.masks) << c.key;
        EXPECT_EQ(panel->coinUnlockRoot->ActiveSelf(), c.coin) << c.key;
        EXPECT_EQ(panel->coinUnlockMaskRoot->ActiveSelf(), c.coinMask) << c.key;
        EXPECT_EQ(panel->watchUnlockRoot->ActiveSelf(), c.watch) << c.key;
        EXPECT_EQ(panel->watchUnlockMaskRoot->ActiveSelf(), c.watchMask) << c.key;
        EXPECT_EQ(panel->giftUnlockRoot->ActiveSelf(), c.gift) << c.key;
        EXPECT_EQ(panel->giftUnlockMaskRoot->ActiveSelf(), c.giftMask) << c.key;
    }
    EXPECT_TRUE(UnlockTypePanel::UnlockTypeAvailable("CoinAndWatchAd", UnlockTypeKeys::Coin));
    // The "Only" test is stricter: a key naming two ways offers money but not money alone.
    EXPECT_FALSE(UnlockTypePanel::OnlyUnlockTypeAvailable("CoinAndWatchAd", UnlockTypeKeys::Coin));
    EXPECT_TRUE(UnlockTypePanel::OnlyCoinUnlockAvailable(std::string("Coin")));
    // A null record counts as offering the gift way, so callers may pass one.
    EXPECT_TRUE(UnlockTypePanel::GiftUnlockAvailable(std::shared_ptr<UnlockTypeRecord>()));
}

TEST_F(UnlockTypePanelTest, UnlockTypePanel_PriceTextGroupsThousands) {
    panel->SetUnlockData("Coin", true, 12000, {});
    EXPECT_EQ(panel->coinPriceText->GetText(), "12,000");
    panel->SetUnlockData("Coin", true, 500, {});
    EXPECT_EQ(panel->coinPriceText->GetText(), "500");
}

TEST_F(UnlockTypePanelTest, UnlockTypePanel_MoneyWayTakesExactlyThePriceOrShowsTheShortage) {
    int unlocked = 0;
    panel->SetUnlockData("Coin", true, 800, Counting(unlocked));
    // One short of the price of 800: the purchase is refused whole, with no part of the money
    // taken.
    SetMoney(799);
    panel->UnLockByCashBuy();
    EXPECT_EQ(unlocked, 0);
    EXPECT_EQ(Money(), 799);
    EXPECT_EQ(DialogText(), "Not enough cash!\nDo you want to buy some?");
    // Having exactly the price is enough, and 800 - 800 leaves 0.
    SetMoney(800);
    panel->UnLockByCashBuy();
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(Money(), 0);
}

TEST_F(UnlockTypePanelTest, UnlockTypePanel_MoneyWayPaysAndUnlocksInOneStepAndSaturates) {
    // What the success operation saves goes to disk with the payment; a negative price from
    // hand-edited data pays out, held at the top of the wallet instead of wrapping.
    struct Case {
        int money;
        int price;
        int after;
    };
    // In the second row the wallet has room for 10 but the price would add 1000, so the result
    // stops at INT_MAX. In the third there is no room even for 1.
    for (Case c : {Case{800, 800, 0}, Case{INT_MAX - 10, -1000, INT_MAX}, Case{INT_MAX, -1, INT_MAX}}) {
        SCOPED_TRACE(c.price);
        // A flag left by the previous row would let the last check pass even if this row's action
        // never ran.
        engine::Prefs::DeleteKey("Unlocked_Test");
        panel->SetUnlockData("Coin", true, c.price,
                             PanelAction{[] { engine::Prefs::SetInt("Unlocked_Test", 1); }, "Test", "Unlock"});
        SetMoney(c.money);
        // Read after SetMoney, so that the difference below covers the purchase alone.
        int commits = testing_support::StoreCommits(DataDir());
        panel->UnLockByCashBuy();
        // A single commit must carry both the payment and the flag; with two, a stop in between
        // could save one without the other.
        EXPECT_EQ(testing_support::StoreCommits(DataDir()) - commits, 1);
        EXPECT_EQ(Money(), c.after);
        EXPECT_EQ(engine::Prefs::GetInt("Unlocked_Test"), 1);
    }
}

TEST_F(UnlockTypePanelTest, UnlockTypePanel_MoneyWayWithoutSuccessOperationTakesNothing) {
    panel->SetUnlockData("Coin", true, 800, {});
    // More than the price, so a shortage cannot be the reason the wallet stays untouched.
    SetMoney(1000);
    panel->UnLockByCashBuy();
    EXPECT_EQ(Money(), 1000);
    EXPECT_TRUE(Logged().Contains("Success Callback is null"));
}

TEST_F(UnlockTypePanelTest, UnlockTypePanel_AdRewardPaysForTheItemOfTheRequest) {
    MakeAdsReady();
    int first = 0, second = 0;
    panel->SetUnlockData("WatchAd", true, 0, Counting(first));
    panel->UnLockByWatchAd();
    // The panel moves to another item while the first request is still open; the reward must go to
    // the action held when the advertisement was asked for.
    panel->SetUnlockData("WatchAd", true, 0, Counting(second));
    StepSeconds(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // The panel still holds the item it shows now.
    panel->UnlockSuccess();
    EXPECT_EQ(second, 1);
}

TEST_F(UnlockTypePanelTest, UnlockTypePanel_NoAdReadyShowsTheTipAndChangesNothing) {
    int unlocked = 0;
    panel->SetUnlockData("WatchAd", true, 0, Counting(unlocked));
    // MakeAdsReady is not called in this test, so the request finds no advertisement and ends in
    // the tip.
    panel->UnLockByWatchAd();
    StepSeconds(1);
    EXPECT_EQ(unlocked, 0);
    EXPECT_EQ(DialogText(), "No Ad Available!\nPLEASE CHECK YOUR INTERNET CONNECTION.");
}

TEST_F(UnlockTypePanelTest, UnlockTypePanel_AnalyticsCountClicksAndPaidUnlocksOnly) {
    int clicks = 0, successes = 0, unlocked = 0;
    panel->SetUnlockData("Coin", true, 100, Counting(unlocked));
    panel->SetUnlockAnalyticsAction(Counting(clicks), Counting(successes), {}, {});
    // Half the price: the click is counted although the purchase fails, the success is not.
    SetMoney(50);
    panel->UnLockByCashBuy();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(successes, 0);
    SetMoney(100);
    panel->UnLockByCashBuy();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(unlocked, 1);
    panel->SetUnlockAnalyticsAction("");
    EXPECT_FALSE(panel->coinClickAnalyticsAction);
    // A key word replaces passing the actions one by one: the success action for advertisements,
    // passed empty earlier, is now set.
    panel->SetUnlockAnalyticsAction("Cars");
    EXPECT_EQ(panel->analyticsKeyWord, "Cars");
    EXPECT_TRUE(panel->watchAdSuccessAnalyticsAction);
}

}  // namespace
