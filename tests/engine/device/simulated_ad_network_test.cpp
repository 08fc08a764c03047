// The simulated ad network as a player meets it: loads that answer after their time, a banner
// strip at the side asked for, an interstitial until its close button, and a rewarded video that
// counts down on the device's clock and pays only when watched to the end.
#include "engine/device/simulated_ad_network.h"

#include <gtest/gtest.h>

#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/support/scene_fixture.h"

namespace {

class SimulatedAdNetworkTest : public testing_support::SceneFixture {
protected:
    engine::SimulatedAdNetwork& Network() { return engine::SimulatedAdNetwork::Current(); }
    void Start(bool rewardedFill = true) {
        Network().config.rewardedFill = rewardedFill;
        Network().config.loadSeconds = 1;
        Network().config.rewardedVideoSeconds = 5;
        Network().config.closeAfterRewardSeconds = 1.5f;
        Network().events.rewardedVideoRewarded = [this](const engine::AdMediation::Placement& p) { rewards += p.rewardAmount; };
        Network().events.rewardedVideoClosed = [this] { ++closed; };
        Network().events.bannerLoadFailed = [this](const engine::AdMediation::Error& e) { lastError = e.code; };
        Network().Init("c4f1a9b7", {"rewardedvideo", "interstitial", "banner"});
    }
    // Screens of the network's object, shown or not.
    engine::GameObject* Screen(const char* path) {
        engine::GameObject* host = engine::GameObject::Find(engine::SimulatedAdNetwork::kObjectName);
        engine::Transform* found = host ? host->transform->Find(path) : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found ? found->gameObject : nullptr;
    }
    std::string Countdown() {
        return Screen("RewardedVideo/Screen/Countdown")->GetComponent<engine::Text>()->GetText();
    }
    int rewards = 0, closed = 0, lastError = 0;
};

TEST_F(SimulatedAdNetworkTest, RewardedVideo_CountsDownAndPaysAtItsEndEvenWhilePaused) {
    Start();
    EXPECT_FALSE(Network().IsRewardedVideoAvailable());
    StepSeconds(1.05);
    ASSERT_TRUE(Network().IsRewardedVideoAvailable());
    engine::Time::timeScale = 0;  // a paused game still plays its ads
    Network().ShowRewardedVideo();
    EXPECT_TRUE(Screen("RewardedVideo")->ActiveInHierarchy());
    EXPECT_EQ(Countdown(), "Reward in 5");
    EXPECT_FALSE(Network().IsRewardedVideoAvailable());  // one at a time
    StepSeconds(2.5);
    EXPECT_EQ(Countdown(), "Reward in 3");
    EXPECT_EQ(rewards, 0);
    StepSeconds(2.6);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Countdown(), "Reward earned!");
    EXPECT_TRUE(Network().RewardedVideoShowing());  // closes itself a moment later
    StepSeconds(1.6);
    EXPECT_FALSE(Screen("RewardedVideo")->ActiveSelf());
    EXPECT_EQ(closed, 1);
    StepSeconds(1.1);
    EXPECT_TRUE(Network().IsRewardedVideoAvailable());  // the next one is loaded
}

TEST_F(SimulatedAdNetworkTest, RewardedVideo_ClosedEarlyByThePlayer_PaysNothing) {
    Start();
    Network().LoadRewardedVideoNow();
    Network().ShowRewardedVideo();
    StepSeconds(2);
    Network().PressClose();
    StepSeconds(5);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Network().RewardedVideoShowing());
}

TEST_F(SimulatedAdNetworkTest, NoFill_LeavesNothingToShow) {
    Start(false);
    int failedShows = 0;
    Network().events.rewardedVideoShowFailed = [&](const engine::AdMediation::Error&) { ++failedShows; };
    StepSeconds(3);
    EXPECT_FALSE(Network().IsRewardedVideoAvailable());
    Network().ShowRewardedVideo();
    EXPECT_EQ(failedShows, 1);
    EXPECT_FALSE(Network().RewardedVideoShowing());
    Network().LoadBanner(engine::AdMediation::BannerSize::SmartBanner, engine::AdMediation::BannerPosition::Top);
    StepSeconds(1.1);
    EXPECT_EQ(lastError, engine::SimulatedAdNetwork::kNoFillCode);
    EXPECT_FALSE(Network().BannerVisible());
}

TEST_F(SimulatedAdNetworkTest, Banner_IsAStripAtTheRequestedSideOnceLoaded) {
    Start();
    Network().config.bannerFill = true;
    Network().LoadBanner(engine::AdMediation::BannerSize::SmartBanner, engine::AdMediation::BannerPosition::Bottom);
    EXPECT_FALSE(Network().BannerVisible());
    StepSeconds(1.1);
    ASSERT_TRUE(Network().BannerVisible());
    engine::Rect rect = Screen("Banner")->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_NEAR(rect.y, 0, 1);       // along the bottom edge
    EXPECT_GT(rect.width, 1000);     // a smart banner spans the screen
    Network().HideBanner();
    EXPECT_FALSE(Network().BannerVisible());
    Network().DisplayBanner();
    EXPECT_TRUE(Network().BannerVisible());
    Network().DestroyBanner();
    EXPECT_FALSE(Network().BannerVisible());
}

TEST_F(SimulatedAdNetworkTest, Interstitial_CoversTheScreenUntilClosed) {
    Start();
    Network().config.interstitialFill = true;
    int opened = 0, closedInterstitials = 0;
    Network().events.interstitialOpened = [&] { ++opened; };
    Network().events.interstitialClosed = [&] { ++closedInterstitials; };
    Network().LoadInterstitial();
    StepSeconds(1.1);
    ASSERT_TRUE(Network().IsInterstitialReady());
    Network().ShowInterstitial();
    EXPECT_TRUE(Screen("Interstitial")->ActiveInHierarchy());
    EXPECT_EQ(opened, 1);
    StepSeconds(30);
    EXPECT_TRUE(Network().InterstitialShowing());
    Screen("Interstitial/Close")->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(Network().InterstitialShowing());
    EXPECT_EQ(closedInterstitials, 1);
    EXPECT_TRUE(Network().IsInterstitialReady()) << "the next one loaded while this one showed";

    // Closed at once: the next is ready a load time after the show.
    Network().ShowInterstitial();
    StepSeconds(0.2);
    Network().PressClose();
    EXPECT_FALSE(Network().IsInterstitialReady());
    StepSeconds(0.9);
    EXPECT_TRUE(Network().IsInterstitialReady());
}

TEST_F(SimulatedAdNetworkTest, FullScreenAds_OnlyTheirOwnButtonClicksThem) {
    // Taps where the game's buttons lie beneath (the middle, a bottom corner) are held by the ad
    // and click nothing; the ad's "Learn more" button clicks it.
    engine::Screen::SetSize(1280, 720);
    Start();
    int interstitialClicks = 0, videoClicks = 0;
    Network().events.interstitialClicked = [&] { ++interstitialClicks; };
    Network().events.rewardedVideoClicked = [&](const engine::AdMediation::Placement&) { ++videoClicks; };
    auto tap = [this](engine::Vector2 at) {
        engine::Input::SetMouse(at, 0, true);
        Step();
        engine::Input::SetMouse(at, 0, false);
        Step();
    };
    auto visitCentre = [this](const char* path) {
        engine::Rect rect = Screen(path)->GetComponent<engine::RectTransform>()->ScreenRect();
        return engine::Vector2{rect.x + rect.width / 2, rect.y + rect.height / 2};
    };
    Network().config.interstitialFill = true;
    Network().LoadInterstitial();
    StepSeconds(1.1);
    Network().ShowInterstitial();
    Step();
    for (engine::Vector2 at : {engine::Vector2{640, 360}, engine::Vector2{640, 500}, engine::Vector2{1180, 60}}) tap(at);
    EXPECT_EQ(interstitialClicks, 0);
    tap(visitCentre("Interstitial/Card/Visit"));
    EXPECT_EQ(interstitialClicks, 1);
    Network().PressClose();

    Network().LoadRewardedVideoNow();
    Network().ShowRewardedVideo();
    Step();
    for (engine::Vector2 at : {engine::Vector2{640, 360}, engine::Vector2{640, 500}, engine::Vector2{1180, 60}}) tap(at);
    EXPECT_EQ(videoClicks, 0);
    tap(visitCentre("RewardedVideo/Screen/Visit"));
    EXPECT_EQ(videoClicks, 1);
}

TEST_F(SimulatedAdNetworkTest, Defaults_FillInterstitialsAndRewardedVideos) {
    // Out of the box the network has an interstitial for the ad moments and a video for the
    // player who asks for one (the fixture itself switches the fills off for other tests).
    int found = 0;
    for (const engine::Settings::Declaration& setting : engine::Settings::Declarations()) {
        if (setting.key != "ads.interstitialFill" && setting.key != "ads.rewardedFill") continue;
        ++found;
        EXPECT_EQ(setting.defaultValue, true) << setting.key;
    }
    EXPECT_EQ(found, 2);
    EXPECT_TRUE(engine::SimulatedAdNetwork::Config{}.interstitialFill);
}

}  // namespace
