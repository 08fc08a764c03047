// The advertising screens in the game's window, as a player sees them on the garage: the network
// banner on the bottom edge, the rewarded video's countdown over everything, and the free coins
// flying to the wallet after the video.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_run_fixture.h"

using namespace engine;

namespace {

class AdScreensWindowTest : public testing_support::GameRunFixture {
protected:
    // The garage with the simulated network filling quickly; the shot is taken at the end.
    std::unique_ptr<Texture2D> GarageShot(double seconds, const std::string& ads, const std::string& script = "") {
        const std::string shot = Dir() + "/garage_ads.png";
        std::string arguments = "--scene Garage --seconds " + std::to_string(seconds) + " --screenshot '" + shot +
                                "' --set ads.loadSeconds=0.2 " + ads;
        if (!script.empty()) arguments += " --input '" + Script(script) + "'";
        EXPECT_EQ(Run(arguments), 0) << Log();
        return LoadShot(shot);
    }
};

TEST_F(AdScreensWindowTest, Garage_ShowsTheNetworkBannerCentredOnTheBottomEdge) {
    auto shot = GarageShot(1.5, "--set ads.bannerFill=true --set ads.rewardedFill=false");
    ASSERT_NE(shot, nullptr) << Log();
    const Color32 banner{23, 51, 107, 255};
    EXPECT_GT(Share(*shot, 420, 660, 860, 716, banner, 12), 0.4f) << "no banner strip at the bottom centre";
    EXPECT_LT(Share(*shot, 40, 660, 340, 716, banner, 12), 0.05f) << "the fixed banner is wider than it should be";
    EXPECT_GT(Share(*shot, 586, 518, 692, 524, Color32{242, 183, 5, 255}, 25), 0.5f) << "the carousel moved under the banner";
    EXPECT_NE(Log().find("BannerAdLoadedEvent:BOTTOM,Banner"), std::string::npos) << Log();
}

TEST_F(AdScreensWindowTest, FreeCoins_PlayTheRewardedVideoWithItsCountdown) {
    auto shot = GarageShot(1.9, "--set ads.bannerFill=false --set ads.rewardedFill=true --set ads.rewardedVideoSeconds=5",
                           "0.8 tap Canvas/FreeCoins/Watch\n");
    ASSERT_NE(shot, nullptr) << Log();
    const Color32 screen{51, 140, 77, 255};
    EXPECT_GT(Share(*shot, 200, 150, 1080, 200, screen, 12), 0.5f) << "no video screen";
    EXPECT_GT(Share(*shot, 160, 0, 1120, 60, Color32{8, 8, 13, 255}, 12), 0.5f) << "the video does not cover the garage";
    const Color32 progress{250, 194, 46, 255};
    EXPECT_GT(Share(*shot, 160, 600, 300, 620, progress, 20), 0.5f) << "the playing bar has not started";
    EXPECT_LT(Share(*shot, 1000, 600, 1120, 620, progress, 20), 0.1f) << "the playing bar is already full";
    EXPECT_NE(Log().find("RewardedVideoAdStartedEvent"), std::string::npos) << Log();
}

TEST_F(AdScreensWindowTest, FreeCoins_FlyToTheWalletAfterTheVideo) {
    auto shot = GarageShot(1.3,
                           "--set ads.bannerFill=false --set ads.rewardedFill=true --set ads.rewardedVideoSeconds=0.3 "
                           "--set ads.closeAfterRewardSeconds=0",
                           "0.6 tap Canvas/FreeCoins/Watch\n");
    ASSERT_NE(shot, nullptr) << Log();
    EXPECT_NE(Log().find("FreeCoinsOnRewardAdCompleted"), std::string::npos) << Log();
    // The "+200" rises from the button (top right) on its way to the wallet (top left); the
    // wallet still shows the old amount until it lands.
    const Color32 gold{255, 224, 138, 255};
    EXPECT_GT(Count(*shot, 1060, 74, 1200, 108, gold, 30), 30) << "no coins in flight";
}

}  // namespace
