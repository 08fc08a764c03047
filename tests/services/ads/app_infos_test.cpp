// The rate page and the rate-me flag: the store page opened (logged headless) and the prompt
// disabled for good through the preference int.
#include "services/ads/app_infos.h"

#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "services/ads/sdk_manager.h"
#include "engine/device/url_opener.h"
#include "tests/support/scene_fixture.h"

namespace {

using AppInfosTest = testing_support::SceneFixture;

TEST_F(AppInfosTest, ShowGameRatePage_OpensTheStorePageAndDisablesTheRatePrompt) {
    EXPECT_FALSE(SDKManager::IsRatemeDisabled());
    SDKManager::ShowGameRatePage();
    EXPECT_TRUE(SDKManager::IsRatemeDisabled());
    EXPECT_EQ(engine::Prefs::GetInt("ratemeDisabled"), 1);
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "market://details?id=com.orbix.missions");
    EXPECT_TRUE(Logged().Contains("Open URL: market://details?id=com.orbix.missions"));
    // The address opened above carries this same id, so the two have to change together.
    EXPECT_EQ(SDKManager::Instance()->appInfos->AndroidBundleID, "com.orbix.missions");
}

TEST_F(AppInfosTest, ExplicitPageAndKey_AreUsed) {
    AppInfos* infos = SDKManager::Instance()->appInfos.Get();
    ASSERT_NE(infos, nullptr);
    // A page address set here is opened as it stands and takes the place of the one with the
    // bundle id.
    infos->appMarkDetailUrl = "https://store.example/app";
    infos->ratemePrefsKey = "rateFlag";
    SDKManager::ShowGameRatePage();
    EXPECT_EQ(engine::UrlOpener::LastOpened(), "https://store.example/app");
    EXPECT_EQ(engine::Prefs::GetInt("rateFlag"), 1);
    // The flag goes to the chosen key alone; writing the default key as well would leave two flags
    // that could disagree.
    EXPECT_FALSE(engine::Prefs::HasKey("ratemeDisabled"));
}

TEST_F(AppInfosTest, IsRatemeDisabled_OnlyForAStoredOne) {
    struct Case {
        int stored;
        bool disabled;
    };
    // Only a stored 1 disables the prompt: 2 and -1 are not zero and yet count as enabled, so the
    // test must be for equality.
    for (Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{-1, false}}) {
        engine::Prefs::SetInt("ratemeDisabled", c.stored);
        EXPECT_EQ(SDKManager::IsRatemeDisabled(), c.disabled) << c.stored;
    }
    SDKManager::Instance()->appInfos->ResetRateme();
    // The fallback of -5 separates a stored 0 from a missing key: the reset writes 0 and does not
    // delete.
    EXPECT_EQ(engine::Prefs::GetInt("ratemeDisabled", -5), 0);
}

TEST_F(AppInfosTest, InfosRemovedFromTheFacade_FallBackToDefaults) {
    SDKManager* sdk = SDKManager::Instance();
    // Destroyed at once and not at the end of the frame, so the next call already finds the infos
    // gone.
    engine::DestroyImmediate(sdk->appInfos.Get());
    SDKManager::ShowGameRatePage();
    EXPECT_TRUE(SDKManager::IsRatemeDisabled());
    // The calls above put new infos in place of the destroyed ones.
    EXPECT_NE(sdk->appInfos.Get(), nullptr);
}

}  // namespace
