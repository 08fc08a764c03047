// The limited rewarded-ad button: the shop's free coins pay once per video through OnReward,
// three videos start a ten-minute cool-down shown as "mm:ss", and the cool-down survives a restart.
#include "services/ads/watch_ad_get_reward.h"

#include <gtest/gtest.h>

#include "engine/core/local_clock.h"
#include "engine/core/prefs.h"
#include "framework/data/main.h"
#include "framework/data/user_data_record.h"
#include "services/ads/ad_network_manager.h"
#include "services/ads/sdk_manager.h"
#include "services/ads/watch_ad_buttons.h"
#include "services/ads/watch_limit.h"
#include "tests/services/ads/reward_ad_fixture.h"

namespace {

// Drives the limited rewarded-ad button through a fixed clock, so that the cool-down can be
// checked to the second without waiting. MakeButton builds the button with its three states, Watch
// plays one video through it, and the listener on OnReward counts the pay-outs. The progress lives
// in Prefs under keys that start with the button's keyWord, which is how a second button picks up
// where a destroyed one stopped. WatchLimit's text form and the separate ShopWacthAd component are
// checked as well.
class WatchAdGetRewardTest : public testing_support::RewardAdFixture {
protected:
    void SetUp() override {
        RewardAdFixture::SetUp();
        engine::LocalClock::SetFixed(engine::LocalTime{2026, 12, 31, 23, 55, 0, 0});  // a year change ahead
    }
    void TearDown() override {
        // The fixed time is static state and would otherwise stay in force for later tests.
        engine::LocalClock::SetFixed(std::nullopt);
        RewardAdFixture::TearDown();
    }
    // A later call makes another button with the same keyWord, which therefore shares the saved
    // state; its rewards go into the same counter.
    WatchAdGetReward* MakeButton() {
        engine::GameObject* root = Create("ShopFreeCoins");
        auto* button = root->AddComponent<WatchAdGetReward>();
        button->keyWord = "Shop";
        auto make = [&](const char* name) {
            engine::GameObject* object = Create(name);
            object->transform->SetParent(root->transform, false);
            return object->AddComponent<engine::Button>();
        };
        button->watchAdButton = make("Watch");
        button->waitAdButton = make("Wait");
        button->noAdButton = make("NoAd");
        button->text = Create("WaitText")->AddComponent<engine::Text>();
        button->OnReward.AddListener([this] { ++rewards; });
        return button;
    }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button->gameObject->ActiveSelf(); }
    // A failed ASSERT leaves this helper but not the calling test, so the reward counts checked
    // afterwards still matter.
    void Watch(WatchAdGetReward* button) {
        ASSERT_TRUE(Shown(button->watchAdButton));
        button->watchAdButton->Press();
        StepSeconds(0.7);
    }
    int rewards = 0;
};

TEST_F(WatchAdGetRewardTest, Shop_PaysOncePerVideo_ThenCoolsDownTenMinutesAcrossARestart) {
    FillRewardedVideos(0.1f);
    WatchAdGetReward* button = MakeButton();
    Step();
    EXPECT_TRUE(Shown(button->watchAdButton));
    EXPECT_FALSE(Shown(button->noAdButton));
    EXPECT_FALSE(Shown(button->waitAdButton));
    Watch(button);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(engine::Prefs::GetInt("ShopCanWatchTimes"), 1);
    EXPECT_TRUE(engine::Prefs::HasKey("ShopLastReTime"));  // rewritten after every video
    // A second pay-out event of the network without a new request only logs.
    AdNetworkManager::Instance()->CompleteRewardVideo();
    // The repeated pay-out event comes a second later, so a reward given with a delay would show
    // up too.
    StepSeconds(1);
    AdNetworkManager::Instance()->CompleteRewardVideo();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(engine::Prefs::GetInt("ShopCanWatchTimes"), 1);
    EXPECT_TRUE(Logged().Contains("ShopFreeCoinsOnRewardAdCompleted"));
    Watch(button);
    Watch(button);
    EXPECT_EQ(rewards, 3);
    // The third video closes the button and sets the video count back to 0, ready for the next
    // round of three.
    EXPECT_EQ(engine::Prefs::GetInt("ShopCanWatch"), 0);
    EXPECT_EQ(engine::Prefs::GetInt("ShopCanWatchTimes"), 0);
    // The cool-down ends at 23:55:00 plus 600 s, which is 00:05:00. Half a second in, 599.5 s are
    // left, shown as "09:59".
    engine::LocalClock::SetFixed(engine::LocalTime{2026, 12, 31, 23, 55, 0, 500});
    Step();
    EXPECT_EQ(button->text->GetText(), "09:59");
    EXPECT_TRUE(Shown(button->waitAdButton));
    EXPECT_FALSE(Shown(button->watchAdButton));
    EXPECT_FALSE(Shown(button->noAdButton));

    // A restart: a new button reads the stored end and keeps counting, past the new year.
    engine::Destroy(button->gameObject);
    // At 00:00:00.5 the stored end is 299.5 s away, so "04:59" shows that the date change does not
    // disturb the difference.
    engine::LocalClock::SetFixed(engine::LocalTime{2027, 1, 1, 0, 0, 0, 500});
    WatchAdGetReward* again = MakeButton();
    Step(2);
    EXPECT_TRUE(Shown(again->waitAdButton));
    EXPECT_EQ(again->text->GetText(), "04:59");
    // One minute past the end, the new button has to open again and write the flag back.
    engine::LocalClock::SetFixed(engine::LocalTime{2027, 1, 1, 0, 6, 0, 0});
    Step(2);
    EXPECT_FALSE(Shown(again->waitAdButton));
    EXPECT_TRUE(Shown(again->watchAdButton));
    EXPECT_EQ(engine::Prefs::GetInt("ShopCanWatch"), 1);
}

TEST_F(WatchAdGetRewardTest, CoolDown_IsStoredInAnInvariantForm) {
    EXPECT_EQ(WatchLimit::Format(1767225900.5), "1767225900.500");
    EXPECT_EQ(WatchLimit::Parse("1767225900.500").value(), 1767225900.5);
    // A decimal comma is refused, so the stored text does not depend on the language settings of
    // the device.
    EXPECT_FALSE(WatchLimit::Parse("1767225900,5").has_value());
    // The saved state is prepared before the button exists, because the button takes it over when
    // it starts.
    engine::Prefs::SetInt("ShopCanWatch", 0);
    engine::Prefs::SetString("ShopLastReTime", "not a time");
    WatchAdGetReward* button = MakeButton();
    Step(2);
    EXPECT_FALSE(Shown(button->waitAdButton));  // an unreadable end ends the cool-down
    EXPECT_TRUE(Logged().Contains("Unreadable cool-down end"));
}

TEST_F(WatchAdGetRewardTest, Countdown_ShowsMinutesAndSeconds) {
    // Seconds are cut off, not rounded: 599.9 gives 9 minutes and 59 seconds. 545 is 9 * 60 + 5,
    // and the 5 is padded to two digits.
    EXPECT_EQ(WatchAdGetReward::CountdownText(599.9), "09:59");
    EXPECT_EQ(WatchAdGetReward::CountdownText(545), "09:05");
    EXPECT_EQ(WatchAdGetReward::CountdownText(59), "00:59");
}

TEST_F(WatchAdGetRewardTest, NoVideo_ShowsTheNoAdButton) {
    WatchAdGetReward* button = MakeButton();
    Step();
    EXPECT_TRUE(Shown(button->noAdButton));
    EXPECT_FALSE(Shown(button->watchAdButton));
}

TEST_F(WatchAdGetRewardTest, ShopWacthAd_PaysItsCoinsThroughChangeCoin) {
    FillRewardedVideos(0.1f);
    auto* shop = Create("ShopVideo")->AddComponent<ShopWacthAd>();
    EXPECT_EQ(shop->coinCount, 1000);
    Step();
    const int before = Main::Sington()->GetUserData()->GetMoney();
    shop->OnWatchVideo();
    StepSeconds(0.7);
    EXPECT_EQ(Main::Sington()->GetUserData()->GetMoney(), before + 1000);
    EXPECT_TRUE(Logged().Contains("ShopVideoOnRewardAdCompleted -> Add Coin Count :1000"));
    // The method is reached by its text name here, so renaming it or dropping its registration
    // would break such callers. The 250 comes on top of the 1000 already paid.
    shop->gameObject->SendMessage("ChangeCoin", 250);
    EXPECT_EQ(Main::Sington()->GetUserData()->GetMoney(), before + 1250) << "reachable by name";
}

}  // namespace
