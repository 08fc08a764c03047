// The advertising test scene: every button reaches the facade or the wrapper and, through them,
// the simulated ad network; the on-screen log numbers its lines from 0 as they arrive.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/device/simulated_ad_network.h"
#include "engine/ui/event_system.h"
#include "framework/ui/scrollable_text.h"
#include "services/ads/ad_network_manager.h"
#include "services/ads/sdk_manager.h"
#include "tests/support/scene_fixture.h"
#include "tools/test_scenes/ads_test_demo.h"

namespace {

// Loads the real scene and finds its objects by name, so the tests cover the scene's wiring as
// well as the code behind it; renaming an object there breaks them.
class AdsTestDemoTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        LoadScene("AdsTestDemo");
        Step(2);
        demo = engine::GameObject::Find("AdsTestDemo")->GetComponent<AdsTestDemo>();
        console = engine::GameObject::Find("Console")->GetComponent<ScrollableText>();
    }
    void Tap(const std::string& button) {
        auto* object = engine::GameObject::Find("Canvas/" + button);
        // A fatal assertion in a helper leaves only the helper, so a missing button is reported
        // and the test itself carries on.
        ASSERT_NE(object, nullptr) << button;
        engine::EventSystem::SimulateClick(object);
        // The click is followed by two frames, so callers see its effects and the log line it
        // causes.
        Step(2);
    }
    engine::SimulatedAdNetwork& Network() { return engine::SimulatedAdNetwork::Current(); }
    // The console's lines that start a message (wrapped continuations left out).
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        // A wrapped continuation also carries the arrow but has four spaces after it, which is how
        // it is told from a new message with one.
        for (const std::string& message : console->messages)
            if (message.find("--> ") != std::string::npos && message.find(">    ") == std::string::npos) lines.push_back(message);
        return lines;
    }

    AdsTestDemo* demo = nullptr;
    ScrollableText* console = nullptr;
};

TEST_F(AdsTestDemoTest, ButtonsReachTheNetworkAndTheLogIsNumberedInArrivalOrder) {
    Network().config.bannerFill = Network().config.rewardedFill = true;
    // Loading the scene may already have written lines, so the first tap is judged by the
    // difference.
    const int before = demo->LinesShown();
    Tap("Validateintegration");
    EXPECT_EQ(demo->LinesShown(), before + 1);

    Tap("Loadbanner");
    StepSeconds(1);
    // A loaded banner appears without a tap on Showbanner.
    EXPECT_TRUE(Network().BannerVisible());
    Tap("Hidebanner");
    EXPECT_FALSE(Network().BannerVisible());
    // Hiding keeps the banner loaded, so it comes back at once, with no new load and no waiting.
    Tap("Showbanner");
    EXPECT_TRUE(Network().BannerVisible());
    Tap("Destroybanner");
    EXPECT_FALSE(Network().BannerVisible());

    Network().config.interstitialFill = true;
    Tap("Fetchads");
    StepSeconds(1.5);
    ASSERT_TRUE(Network().IsInterstitialReady());
    Tap("Interstitial");
    EXPECT_TRUE(Network().InterstitialShowing());
    // The full-screen ad stays up until it is closed, so it is dismissed before the next button is
    // tried.
    Network().PressClose();
    Step(2);
    Tap("Houseinterstitial");
    EXPECT_TRUE(Logged().Contains("ad type :" + SDKManager::TypeName(SDKManager::InterstitialAdsType::InterstitialHouseAd)));

    Network().LoadRewardedVideoNow();
    Tap("Rewardedvideo");
    ASSERT_TRUE(Network().RewardedVideoShowing());
    // Nothing is pressed here: eight seconds are enough for the video to run to its end and close,
    // which earns the reward checked below.
    StepSeconds(8);
    EXPECT_FALSE(Network().RewardedVideoShowing());

    const auto lines = Lines();
    // Stops the test if few lines arrived, since the loop below would pass on an empty list.
    ASSERT_GT(lines.size(), 5u);
    bool rewarded = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Each line has to carry its own position, so the first contains "0--> " and the sixth
        // "5--> ". A second counter for the facade's messages would break the run.
        const std::string number = std::to_string(i) + "--> ";
        EXPECT_NE(lines[i].find(number), std::string::npos) << "line " << i << ": " << lines[i];
        rewarded = rewarded || lines[i].find(number + "OnRewardAdCompleted") != std::string::npos;
    }
    EXPECT_TRUE(rewarded) << "the reward's line is numbered with the wrapper's";
}

TEST_F(AdsTestDemoTest, SwitchesShowAndSetTheirValues) {
    AdNetworkManager* wrapper = AdNetworkManager::Instance();
    // The starting values are read, not assumed, because each tap flips a switch from whatever it
    // was.
    const bool debug = wrapper->showDebugLog, refetch = wrapper->autoRefetchWhileFetchFail;
    const bool houseAd = SDKManager::Instance()->showHouseAdWhileNoInterstitialAds;
    Tap("Networkdebuglog");
    Tap("Refetchonfailure");
    Tap("Houseadwithoutads");
    EXPECT_NE(wrapper->showDebugLog, debug);
    EXPECT_NE(wrapper->autoRefetchWhileFetchFail, refetch);
    EXPECT_NE(SDKManager::Instance()->showHouseAdWhileNoInterstitialAds, houseAd);

    // The wrapper does not belong to this screen and can outlive it, so the callback it holds must
    // be empty once the screen is disabled.
    engine::GameObject::Find("AdsTestDemo")->SetActive(false);
    EXPECT_FALSE(static_cast<bool>(wrapper->additionLogInfo)) << "the screen stops listening when disabled";
}

}  // namespace
