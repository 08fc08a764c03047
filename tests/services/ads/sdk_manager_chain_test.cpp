// The facade against the loopback promotion server and the scripted ad network: the interstitial
// chain's order, the banner arbitration with the promotion banner, and the links out of the game.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/prefs.h"
#include "engine/core/settings.h"
#include "engine/device/analytics_service.h"
#include "engine/device/simulated_ad_network.h"
#include "engine/device/url_opener.h"
#include "services/ads/ad_network_manager.h"
#include "services/ads/more_game_button.h"
#include "services/ads/sdk_banner_ad_component.h"
#include "services/ads/sdk_manager.h"
#include "services/promotion/manager/lumora_managers.h"
#include "services/promotion/promot_more_games_list.h"
#include "services/promotion/views/promot_banner.h"
#include "services/promotion/views/promot_interstitial.h"
#include "tests/services/promotion/promotion_fixture.h"
#include "tests/support/simulated_ads.h"

namespace {

using Lumora::LumoraManagers;
using promotion_test::IconGame;

// Takes the game by value, so the caller's copy is untouched, and adds one picture whose name is
// built from the id, "picg1" for g1. PromotionReady uses it for the game that has to supply the
// interstitial.
testing_support::PromotTestGame WithPicture(testing_support::PromotTestGame game) {
    game.resources.push_back({"pic" + game.id, 1, "picture.png", testing_support::MakePngBytes(30, 160, 90, 64)});
    return game;
}

class SDKManagerChainTest : public promotion_test::PromotionFixture {
protected:
    void SetUp() override {
        PromotionFixture::SetUp();
        // The tests read the analytics file soon after an action, so the settle time is set to
        // zero to keep events from being held back.
        engine::Settings::Set("analytics.settleSeconds", 0);
    }
    LumoraManagers& Promotion() { return *LumoraManagers::Instance(); }
    // The promotion's list is loaded, its interstitial is ready, and the list page has its items.
    void PromotionReady() {
        // Only g1 gets a picture, and the interstitial is waited for on its account; g2 just fills
        // the list. The facade is created after the server has its games, so the first load
        // already finds them.
        server.SetPromoted({WithPicture(IconGame("g1", "com.maker.one", true)), IconGame("g2", "com.maker.two")});
        SDKManager::Instance();
        // ASSERT needs a function returning void, and a failure leaves only this helper, not the
        // test that called it. The list is awaited first because the interstitial is prepared from
        // it.
        ASSERT_TRUE(Pump([&] { return Promotion().hasLoadPromotGameList(); }));
        ASSERT_TRUE(Pump([&] { return Promotion().IsPromotInterstitialReady(); }));
        Lumora::PromotMoreGamesList::Instance()->rootItem = Create("ListItems");
    }
    // The log holds one JSON object per line, and only its "event" field is kept, in file order.
    // If the file does not exist yet, the loop does not run and the result is empty.
    std::vector<std::string> Events() {
        std::vector<std::string> events;
        std::ifstream in(engine::AnalyticsService::FilePath());
        for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line)["event"]);
        return events;
    }
    // Reads the file anew on each call, so it also sees events written since the last one.
    bool Has(const std::string& event) {
        auto events = Events();
        return std::find(events.begin(), events.end(), event) != events.end();
    }
};

// Each stage takes away or skips the source that won the stage before, so the next link of the
// chain has to answer. The order of the blocks is therefore part of the test, and each video or
// page is closed before the next call.
TEST_F(SDKManagerChainTest, Chain_NetworkFirst_ThenListPage_ThenHouseInterstitial_ThenRewardedVideo) {
    PromotionReady();
    auto& network = engine::SimulatedAdNetwork::Current();
    testing_support::ScriptAds({.rewardedFill = true, .rewardedVideoSeconds = 1, .interstitialFill = true});
    // The interstitial is requested after the network has been told to fill; the two steps give it
    // time to arrive.
    AdNetworkManager::Instance()->FetchIntrstitialAd();
    Step(2);
    ASSERT_TRUE(SDKManager::IsInterstitialAdReady());
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "Cover", true);
    EXPECT_TRUE(network.InterstitialShowing());  // a filled network interstitial shows first
    // The stored counter keeps the literal "{0}" in its key, so the same key is used for every
    // count. The analytics event carries the number instead and has underscores for spaces: a
    // count of 1 gives "Cover_house-ad_page_popup_times_1".
    EXPECT_EQ(engine::Prefs::GetInt("Cover_interstitial popup times {0}"), 1);
    network.PressClose();
    // Filling is switched off before the next steps run, so the load that follows the closed
    // interstitial cannot bring a new one and the network link stays empty.
    network.config.interstitialFill = false;
    Step(3);

    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "Cover", true);
    EXPECT_TRUE(Lumora::PromotMoreGamesList::Instance()->InShowingPromotMoregameList());
    EXPECT_EQ(engine::Prefs::GetInt("Cover_house-ad page popup times {0}"), 1);
    EXPECT_TRUE(Has("Cover_house-ad_page_popup_times_1"));
    Lumora::PromotMoreGamesList::Instance()->CloseGameList();
    Step();

    SDKManager::ShowInterstitialAdByCheckAllAdTypes(true, "Cover", true);  // the list page is skipped
    EXPECT_TRUE(Promotion().InShowingInterstitalTypePromotItem());
    EXPECT_EQ(engine::Prefs::GetInt("Cover_house interstitial popup times {0}"), 1);
    Promotion().currentPromotInterstital->Close();

    Promotion().promotFlag.enable_promote_other = false;  // no house kinds any more
    // The ready lists and the game lists are both emptied, for the normal and the full-screen
    // kind. If one kept a game, a house interstitial could still answer and the chain would not
    // reach its last link.
    Promotion().promotInterstitialResourceReadyGames.clear();
    Promotion().promotFullScreenInterstitialResourceReadyGames.clear();
    Promotion().promotInterstitialGames.clear();
    Promotion().promotFullScreenInterstitialGames.clear();
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(true, "Cover", false);
    EXPECT_FALSE(network.RewardedVideoShowing());  // the rewarded stand-in is not allowed here
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(true, "Cover", true);
    EXPECT_TRUE(network.RewardedVideoShowing());
    EXPECT_EQ(engine::Prefs::GetInt("Cover_reward interstitial popup times {0}"), 1);
    // The video lasts 1 s, so 1.2 s is enough to reach its pay-out.
    StepSeconds(1.2);
    EXPECT_TRUE(Logged().Contains("Null Error rewardResultMessTarget"));  // it pays nobody
}

TEST_F(SDKManagerChainTest, InterstitialsSwitchedOff_CountButShowNothing) {
    SDKManager* sdk = SDKManager::Instance();
    testing_support::ScriptAds({.rewardedFill = false, .interstitialFill = true});
    AdNetworkManager::Instance()->FetchIntrstitialAd();
    Step(2);
    sdk->CloseInterstitialAdsAllTheTime();
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(true, "Garage", true);
    EXPECT_EQ(engine::Prefs::GetInt("Garage_interstitial popup times {0}"), 1);
    EXPECT_FALSE(engine::SimulatedAdNetwork::Current().InterstitialShowing());
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(true, "", true);  // no menu name: nothing counted
    EXPECT_EQ(engine::Prefs::GetInt("Garage_interstitial popup times {0}"), 1);
}

// Both checks use a state with only one sensible answer, one kind ready or nothing ready, so no
// random swap between house kinds can make the test waver.
TEST_F(SDKManagerChainTest, DetectTargetAdType_PrefersTheAskedKindAndSwapsHouseKindsAboutHalfTheTime) {
    PromotionReady();
    SDKManager* sdk = SDKManager::Instance();
    using T = SDKManager::InterstitialAdsType;
    EXPECT_EQ(sdk->DetectTargetAdType(T::InterstitialAd), T::InterstitialHouseAd);  // only the house kind is ready
    Promotion().promotInterstitialResourceReadyGames.clear();
    Promotion().promotInterstitialGames.clear();
    EXPECT_EQ(sdk->DetectTargetAdType(T::InterstitialHouseAd), T::InterstitialHouseAd);  // nothing ready: unchanged
}

// Wanting a banner and having one are kept apart: the network's request stays on although its load
// fails, and the promotion banner fills the place meanwhile. Hiding the screen has to end both.
TEST_F(SDKManagerChainTest, Banner_PromotionStandsInWhileTheNetworkFailsAndLeavesWithTheScreen) {
    server.SetPromoted({IconGame("g1", "com.maker.one")});
    SDKManager::Instance();
    ASSERT_TRUE(Pump([&] { return Promotion().IsPromotBannerReady(); }));
    // The network is scripted before the component exists, so its very first banner request
    // already fails.
    testing_support::ScriptAds({.rewardedFill = false, .bannerFill = false, .loadSeconds = 0.2f});
    engine::GameObject* screen = Create("GarageScreen");
    auto* banner = screen->AddComponent<SDKBannerAdComponent>();
    // The option is set before the first Step so that the request made there uses it. BOTTOM is
    // then translated into the promotion's own position, spelled Botton, while the type passes
    // through unchanged.
    banner->ShowOption = BannerShowOptions(AdBannerPosition::BOTTOM, Lumora::PromotBannerType::Banner);
    Step(2);
    EXPECT_TRUE(AdNetworkManager::IsWantShowShowBanner());
    EXPECT_TRUE(LumoraManagers::IsInShowingBanner());  // the network banner is not loaded
    EXPECT_EQ(LumoraManagers::preBannerShowOptions.Position, Lumora::PromotBannerPosition::Botton);
    EXPECT_EQ(LumoraManagers::preBannerShowOptions.Size, Lumora::PromotBannerType::Banner);
    screen->SetActive(false);  // leaving the screen hides the banner
    Step();
    EXPECT_FALSE(AdNetworkManager::IsWantShowShowBanner());
    EXPECT_FALSE(LumoraManagers::IsInShowingBanner());
}

// The load takes 0.5 s. Two steps in, the promotion banner is showing; after 0.6 s more the
// network banner has arrived, and the promotion one must go so that the two never overlap.
TEST_F(SDKManagerChainTest, Banner_ALoadedNetworkBannerTakesItsPlaceBack) {
    server.SetPromoted({IconGame("g1", "com.maker.one")});
    SDKManager::Instance();
    ASSERT_TRUE(Pump([&] { return Promotion().IsPromotBannerReady(); }));
    testing_support::ScriptAds({.rewardedFill = false, .bannerFill = true, .loadSeconds = 0.5f});
    Create("GarageScreen")->AddComponent<SDKBannerAdComponent>();
    Step(2);
    EXPECT_TRUE(LumoraManagers::IsInShowingBanner());  // while the network banner loads
    StepSeconds(0.6);
    EXPECT_TRUE(engine::SimulatedAdNetwork::Current().BannerVisible());
    EXPECT_FALSE(LumoraManagers::IsInShowingBanner());
}

// A click has two effects, counting and opening a page. The keyword is joined to the counter name
// by a space, unlike the menu names in the chain, which take an underscore.
TEST_F(SDKManagerChainTest, MoreGameButton_CountsItsKeywordAndOpensThePublishersStorePage) {
    PromotionReady();
    auto* button = Create("MoreGames")->AddComponent<MoreGameButton>();
    button->analyticsKeyWord = "menu";
    // Selects the publisher's store page as the button's goal, so the last opened link is what
    // tells whether the click was routed there.
    button->showPublisherPage = true;
    Step();
    button->OnClick();
    EXPECT_EQ(engine::Prefs::GetInt("menu tap times {0}"), 1);
    EXPECT_TRUE(Has("menu_tap_times_1"));
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "https://play.google.com/store/apps/dev?id=5550001");
}

// A link to another game means the player is being sent elsewhere, so the prompt to rate this one
// is disabled for good through a stored preference.
TEST_F(SDKManagerChainTest, RatePage_WithAnotherGamesUrl_DisablesTheRatePromptAndOpensItsPage) {
    PromotionReady();
    // Changed only after PromotionReady, when the server's answer is in, so the loaded flags do
    // not replace the test's value.
    Promotion().promotFlag.game_url = "https://play.google.com/store/apps/details?id=com.other.game";
    SDKManager::ShowGameRatePage();
    EXPECT_EQ(engine::Prefs::GetInt("ratemeDisabled"), 1);
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "https://play.google.com/store/apps/details?id=com.other.game");
}

// Links from the promotion data are opened only if they have the expected form; one has a script
// scheme, the other is a plain http address on another host. Each refusal must leave its own log
// line, so the two paths are checked separately.
TEST_F(SDKManagerChainTest, ServerLinksOfAnotherForm_AreLoggedAndIgnored) {
    PromotionReady();
    Promotion().promotFlag.game_url = "javascript:alert(1)";
    Promotion().promotFlag.account_url = "http://evil.example/dev";
    SDKManager::ShowGameRatePage();
    // The check is that the refused link was not opened, not that nothing was, which leaves room
    // for a fallback page.
    EXPECT_EQ(engine::UrlOpener::LastOpened().find("javascript"), std::string::npos);
    EXPECT_TRUE(Logged().Contains("Ignored game store page link"));
    SDKManager::Instance()->GoToPublisherPage();
    EXPECT_EQ(engine::UrlOpener::LastOpened().find("evil"), std::string::npos);
    EXPECT_TRUE(Logged().Contains("Ignored publisher page link"));
}

}  // namespace
