// The advertising facade: one persistent instance that brings up the other services, and the
// interstitial request when nothing is ready.
#include "services/ads/sdk_manager.h"

#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "engine/core/scene.h"
#include "framework/core/app_services.h"
#include "services/promotion/promot_more_games_list.h"
#include "tests/support/scene_fixture.h"

namespace {

using SDKManagerTest = testing_support::SceneFixture;

// Follows the advertising facade from creation, through a duplicate and a request that finds
// nothing to show, to the AppServices route. Instance() is both creator and accessor, and the
// object it makes has to outlive a scene load. The interstitial calls are static, so their results
// are read back through static getters, the log and the saved counters.
TEST_F(SDKManagerTest, Instance_IsMadeOnceAndBringsUpTheServices) {
    SDKManager* sdk = SDKManager::Instance();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->gameObject->Name(), "SDKManager");
    EXPECT_EQ(SDKManager::Instance(), sdk);
    for (const char* name : {"AnalyticsSingleton", "AdNetworkManager", "LumoraManagers", "AppVersionAction"})
        EXPECT_NE(engine::GameObject::Find(name), nullptr) << name;
    // Loading a scene separates objects that persist from objects that belong to the scene, since
    // both kinds are found by name.
    LoadScene("Garage");
    EXPECT_EQ(SDKManager::Instance(), sdk);
    EXPECT_NE(engine::GameObject::Find("LumoraManagers"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("AppVersionAction"), nullptr);  // lives with its scene
}

TEST_F(SDKManagerTest, SecondFacade_DestroysItsOwnObject) {
    SDKManager* sdk = SDKManager::Instance();
    // Instance() has already run, so this component is the second facade and must give way, taking
    // its object with it.
    Create("Twin")->AddComponent<SDKManager>();
    Step();
    EXPECT_EQ(engine::GameObject::Find("Twin"), nullptr);
    EXPECT_EQ(SDKManager::Instance(), sdk);
}

TEST_F(SDKManagerTest, Interstitial_WithNothingReady_IsRecordedAndCountsNothing) {
    // The count is static and may already be above zero, so it is compared with this earlier
    // value.
    int before = SDKManager::InterstitialRequestCount();
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(true, "splashscreen", true);
    EXPECT_EQ(SDKManager::InterstitialRequestCount(), before + 1);
    EXPECT_TRUE(SDKManager::LastInterstitialRequest().ignoreMoreGameList);
    EXPECT_EQ(SDKManager::LastInterstitialRequest().menuAnalyticsName, "splashscreen");
    EXPECT_TRUE(Logged().Contains("Interstitial requested by splashscreen: no advertisement is ready"));
    // A missing key proves that no pop-up counter was raised, not even to zero.
    for (const char* key : {"splashscreen_interstitial popup times {0}", "splashscreen_house-ad page popup times {0}",
                            "splashscreen_house interstitial popup times {0}",
                            "splashscreen_reward interstitial popup times {0}"})
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
    EXPECT_FALSE(Lumora::PromotMoreGamesList::Instance()->InShowingPromotMoregameList());
}

TEST_F(SDKManagerTest, ServicesLibrary_ServesTheFrameworksStartUp) {
    AppServices::Get().BringUpAdvertising();
    EXPECT_NE(engine::GameObject::Find("SDKManager"), nullptr);
    AppServices::Get().LogEventCount("splashscreen display times {0}");
    EXPECT_EQ(engine::Prefs::GetInt("splashscreen display times {0}"), 1);
    EXPECT_FALSE(AppServices::Get().InShowingPromotMoregames());
}

}  // namespace
