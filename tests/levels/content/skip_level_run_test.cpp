// The career's skip button on the fail panel of the shipped level scene: hidden while no rewarded
// video is ready, and after a watched video the next level is unlocked, made current and loaded
// through the loading scene.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "services/ads/ad_network_manager.h"
#include "tests/levels/content/career_level_fixture.h"
#include "tests/support/simulated_ads.h"

namespace {

using SkipLevelRunTest = career_levels::CareerLevelFixture;

TEST_F(SkipLevelRunTest, FailPanelSkip_UnlocksAndLoadsTheNextLevelThroughLoading) {
    StartLevel(1);
    ASSERT_NE(Rule(), nullptr);
    engine::GameObject* skip = Find("Mode1_Career/HUD/FailPanel/Body/SkipButton");
    ASSERT_NE(skip, nullptr);
    auto next = Main::Sington()->GetNowModeLevelData("CareerMode_Level2");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->GetIsunlcok());
    Find("Mode1_Career/HUD/FailPanel")->SetActive(true);  // as the fail display opens it
    Step();
    EXPECT_FLOAT_EQ(skip->transform->LocalScale().x, 0) << "shown with no video ready";

    AdNetworkManager::Instance();
    testing_support::ScriptAds({.rewardedVideoSeconds = 0.5f});
    Step(2);
    EXPECT_FLOAT_EQ(skip->transform->LocalScale().x, 1);
    skip->SendMessage("OnClick");
    StepSeconds(0.7);
    EXPECT_TRUE(Main::Sington()->GetNowModeLevelData("CareerMode_Level2")->GetIsunlcok());
    EXPECT_EQ(Main::Sington()->GetNowModeData()->GetNowlevel(), 2);
    StepSeconds(1.5);
    EXPECT_TRUE(LogText().find("scene activated: Loading") != std::string::npos ||
                engine::SceneManager::GetActiveScene()->Name() == "Loading")
        << LogText();
}

}  // namespace
