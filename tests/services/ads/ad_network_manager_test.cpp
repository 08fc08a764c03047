// The ad-mediation wrapper over the simulated network: the one banner's wanted, loaded and locked
// states, the rewarded pay-out callback that runs once, and the capped back-off after failed loads.
#include "services/ads/ad_network_manager.h"

#include <gtest/gtest.h>

#include "engine/core/settings.h"
#include "engine/device/simulated_ad_network.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/simulated_ads.h"

namespace {

// Runs the wrapper against a simulated network whose fill, load time and video length the tests
// script, and compares what the wrapper reports with what the network shows. Wanted, loaded and
// locked are checked apart, since a banner is visible only when it is wanted and loaded and
// nothing locks it. Settings are put in place before the wrapper is first asked for, and the
// script follows once the wrapper exists; steps then give the loads time to answer.
class AdNetworkManagerTest : public testing_support::SceneFixture {
protected:
    AdNetworkManager* Wrapper() { return AdNetworkManager::Instance(); }
    engine::SimulatedAdNetwork& Network() { return engine::SimulatedAdNetwork::Current(); }
    void LoadedBanner(const BannerShowOptions& options = {}) {
        // Called for its effect: the first access makes the wrapper and starts the service, which
        // has to happen before the script is set.
        Wrapper();
        testing_support::ScriptAds({.bannerFill = true});
        Wrapper()->ShowBannerAd(&options);
        // The load is answered in a later frame, not inside the show call.
        Step(2);
    }
};

TEST_F(AdNetworkManagerTest, Instance_StartsTheServiceOnceWithTheKeyAndAsksForAnInterstitialAndABanner) {
    AdNetworkManager* wrapper = Wrapper();
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->gameObject->Name(), "AdNetworkManager");
    EXPECT_EQ(AdNetworkManager::Instance(), wrapper);
    EXPECT_TRUE(Network().Initialized());
    EXPECT_EQ(Network().AppKey(), "c4f1a9b7");
    EXPECT_TRUE(Logged().Contains("AdNetworkManager.Fetch IntrstitialAd --> Time:"));
    EXPECT_TRUE(Logged().Contains("AdNetworkManager.Fetch FetchBannerAd"));
    EXPECT_FALSE(AdNetworkManager::IsWantShowShowBanner());  // loaded in the background, not wanted
    // A second wrapper removes its whole object and not just the component, and the first one
    // stays the instance.
    Create("Twin")->AddComponent<AdNetworkManager>();
    Step();
    EXPECT_EQ(engine::GameObject::Find("Twin"), nullptr);
    EXPECT_EQ(AdNetworkManager::Instance(), wrapper);
}

TEST_F(AdNetworkManagerTest, ShowWithTheSameOptions_OnlyDisplays_OtherOptions_Reload) {
    LoadedBanner();
    ASSERT_TRUE(AdNetworkManager::IsInShowingBanner());
    EXPECT_TRUE(Network().BannerVisible());
    // Compared with a count taken here, because the first show may have reloaded the background
    // banner already.
    const int reloads = Logged().Count("DestroyBannerAd To Reload");
    // Null means no new options, so the loaded banner is simply displayed again.
    Wrapper()->ShowBannerAd(nullptr);
    EXPECT_EQ(Logged().Count("DestroyBannerAd To Reload"), reloads);
    const BannerShowOptions bottom(AdBannerPosition::BOTTOM, Lumora::PromotBannerType::Banner);
    Wrapper()->ShowBannerAd(&bottom);
    EXPECT_TRUE(Logged().Contains("DestroyBannerAd To Reload:Banner Loaded True --> PreOption :TOP,SmartBanner --> now Option BOTTOM,Banner"));
    EXPECT_TRUE(AdNetworkManager::IsBannerAdReady(bottom));  // the old loaded flag until the service answers
    // The old banner is destroyed before the new one has loaded, so nothing is visible in between
    // although the loaded flag still says ready.
    EXPECT_FALSE(Network().BannerVisible());
    Step(2);
    EXPECT_TRUE(Network().BannerVisible());
    EXPECT_EQ(Network().ShownBannerPosition(), engine::AdMediation::BannerPosition::Bottom);
    EXPECT_EQ(AdNetworkManager::GetOptionsInfo(bottom), "BOTTOM,Banner");
}

TEST_F(AdNetworkManagerTest, Locks_HideTheBannerUntilTheLastOneGoes) {
    LoadedBanner();
    engine::GameObject* popup = Create("Popup");
    engine::GameObject* other = Create("Other");
    AdNetworkManager::LockBanner(popup);
    AdNetworkManager::LockBanner(popup);  // once
    EXPECT_EQ(Wrapper()->lockBannerItems.size(), 1u);
    EXPECT_FALSE(Network().BannerVisible());
    // A lock hides the banner without changing the wish for it, which is what lets the last unlock
    // bring it back.
    EXPECT_TRUE(AdNetworkManager::IsWantShowShowBanner());
    AdNetworkManager::UnLockBanner(other);  // never locked: nothing
    EXPECT_FALSE(Network().BannerVisible());
    AdNetworkManager::LockBanner(other);
    // Destroyed while still holding its lock, as a popup would be that closes without unlocking.
    engine::Destroy(other);
    Step();
    AdNetworkManager::UnLockBanner(popup);  // the destroyed entry still counts here
    EXPECT_FALSE(Network().BannerVisible());
    EXPECT_FALSE(AdNetworkManager::HasLockByItems());  // and is dropped by the check
    // Dropping the dead entry does not show the banner by itself, so a new show call is needed now
    // that the list is empty.
    Wrapper()->ShowBannerAd(nullptr);
    EXPECT_TRUE(Network().BannerVisible());
    Wrapper()->HideBannerAd();
    AdNetworkManager::LockBanner(popup);
    AdNetworkManager::UnLockBanner(popup);  // not wanted: stays hidden
    EXPECT_FALSE(Network().BannerVisible());
}

TEST_F(AdNetworkManagerTest, DestroyToClose_LeavesALoadedButUnwantedHiddenBanner) {
    LoadedBanner();
    Wrapper()->DestroyBannerAd();
    // Loads again after the banner was closed: it arrives and counts as ready, but the wish to
    // show it stays off and so it is not displayed.
    Wrapper()->LoadBanner(BannerShowOptions{}, true);
    Step(2);
    EXPECT_TRUE(AdNetworkManager::IsBannerAdReady());
    EXPECT_FALSE(AdNetworkManager::IsWantShowShowBanner());
    EXPECT_FALSE(Network().BannerVisible());
}

TEST_F(AdNetworkManagerTest, RewardedPayOut_CallsTheLatestCallbackOnce) {
    Wrapper();
    testing_support::ScriptAds({.rewardedVideoSeconds = 1});
    int first = 0, second = 0;
    Wrapper()->ShowRewardAd([&] { ++first; });
    Wrapper()->ShowRewardAd([&] { ++second; });  // replaces the first; the video already plays
    // A little longer than the scripted one-second video, so that its pay-out has certainly come.
    StepSeconds(1.2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Called directly, without a video: the callback was cleared when it ran, so the second
    // counter stays at 1.
    Wrapper()->CompleteRewardVideo();  // a pay-out with nothing stored only logs
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(Logged().Contains("ShowRewardVideo : Complete  "));
}

TEST_F(AdNetworkManagerTest, FailedLoads_AreAskedForAgainAfterADoublingCappedWait) {
    engine::Settings::Set("ads.retrySeconds", 2);
    engine::Settings::Set("ads.retryMaxSeconds", 8);
    Wrapper();
    testing_support::ScriptAds({.rewardedFill = false, .loadSeconds = 0.5f});
    StepSeconds(40);
    // Fails at 0.5 s, then asks after 2, 4, 8, 8... seconds, each answered 0.5 s later.
    const int fetches = Logged().Count("Fetch IntrstitialAd");
    // Asking at 0, 2.5, 7, 15.5, 24 and 32.5 s makes six fetches within the 40 seconds, and the
    // next would come at 41 s. One more or less is allowed for frame timing.
    EXPECT_GE(fetches, 5);
    EXPECT_LE(fetches, 7);
    EXPECT_TRUE(Logged().Contains("Asking again in 8.000000 s"));
    // Doubling 8 would give 16, so this line would appear if the cap were not applied.
    EXPECT_FALSE(Logged().Contains("Asking again in 16"));
}

TEST_F(AdNetworkManagerTest, FailedLoads_WaitAtLeastASecondWhateverTheSettingSays) {
    // A wait of 0 with an instant failing load would ask (and log) every frame.
    engine::Settings::Set("ads.retrySeconds", 0);
    Wrapper();
    testing_support::ScriptAds({.rewardedFill = false, .loadSeconds = 0});
    StepSeconds(10);
    // Asks at once, then after 1, 2, 4 and 8 seconds at most.
    EXPECT_LE(Logged().Count("Fetch IntrstitialAd"), 5);
    // The corrected setting is reported a single time, although several waits are worked out from
    // it during the run.
    EXPECT_EQ(Logged().Count("Setting 'ads.retrySeconds' is 0, outside 1 to 3600; using 1"), 1);
}

TEST_F(AdNetworkManagerTest, QuietWrapper_WritesNoLogLines) {
    AdNetworkManager* wrapper = Wrapper();
    std::vector<std::string> heard;
    wrapper->additionLogInfo = [&](const std::string& line) { heard.push_back(line); };
    wrapper->FetchIntrstitialAd();
    ASSERT_EQ(heard.size(), 1u);
    // rfind with position 0 tests for a prefix; the rest of the line is a time and differs from
    // run to run.
    EXPECT_EQ(heard[0].rfind("AdNetworkManager.Fetch IntrstitialAd --> Time:", 0), 0u);
    wrapper->showDebugLog = false;
    const int lines = Logged().Count("AdNetworkManager.");
    wrapper->FetchIntrstitialAd();
    // Switching the log off silences the listener too, not only the written lines.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(Logged().Count("AdNetworkManager."), lines);
}

TEST_F(AdNetworkManagerTest, BannerOptions_DefaultsAndSizes) {
    const BannerShowOptions options;
    EXPECT_EQ(options.Position, AdBannerPosition::TOP);
    EXPECT_EQ(options.GetBannerSize(), engine::AdMediation::BannerSize::SmartBanner);
    EXPECT_EQ(BannerShowOptions(AdBannerPosition::TOP, Lumora::PromotBannerType::Banner).GetBannerSize(),
              engine::AdMediation::BannerSize::Banner);
    // 7 stands for a size the conversion does not handle; it falls back to the smart banner
    // instead of passing an unknown value to the network.
    EXPECT_EQ(BannerShowOptions(AdBannerPosition::TOP, static_cast<Lumora::PromotBannerType>(7)).GetBannerSize(),
              engine::AdMediation::BannerSize::SmartBanner);
    // The promotion options have their own default, Banner, unlike the smart banner of the options
    // above.
    const Lumora::PromotBannerShowOptions promotion;
    EXPECT_EQ(promotion.Size, Lumora::PromotBannerType::Banner);
}

}  // namespace
