// Rewarded videos through the facade: readiness from the simulated network, the one target paid
// per video, and a target that is gone before the pay-out.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "services/ads/sdk_manager.h"
#include "tests/services/ads/reward_ad_fixture.h"

namespace {

using RewardedVideoTest = testing_support::RewardAdFixture;

// The "Null Error" line is what a pay-out without a target logs. Its absence shows that no pay-out
// ran at all, rather than one that missed its target.
TEST_F(RewardedVideoTest, WatchRewardAd_WithNoneReady_CallsNothing) {
    auto* target = MakeCounter();
    EXPECT_FALSE(SDKManager::IsRewardAdReady());
    SDKManager::WatchRewardAd(target);
    StepSeconds(5);
    EXPECT_EQ(target->paid, 0);
    EXPECT_FALSE(Logged().Contains("Null Error rewardResultMessTarget"));
}

// The video lasts 3 s: nothing is paid at 2 s, one reward is there at 3.5 s, and five more seconds
// must not add another.
TEST_F(RewardedVideoTest, WatchRewardAd_ReadyAndPaying_PaysTheTargetOnceAtTheEnd) {
    FillRewardedVideos(3);
    auto* target = MakeCounter();
    ASSERT_TRUE(SDKManager::IsRewardAdReady());
    SDKManager::WatchRewardAd(target);
    EXPECT_FALSE(SDKManager::IsRewardAdReady());  // one plays at a time
    StepSeconds(2);
    EXPECT_EQ(target->paid, 0);
    StepSeconds(1.5);
    EXPECT_EQ(target->paid, 1);
    StepSeconds(5);
    EXPECT_EQ(target->paid, 1);
    EXPECT_TRUE(SDKManager::IsRewardAdReady());  // the next is loaded
}

// A timeScale of 0 stops game time, so a video timed by it would never end and the reward would
// never arrive.
TEST_F(RewardedVideoTest, WatchRewardAd_PlaysOnRealTimeWhileTheGameIsFrozen) {
    FillRewardedVideos(1);
    auto* target = MakeCounter();
    engine::Time::timeScale = 0;
    SDKManager::WatchRewardAd(target);
    StepSeconds(1.5);
    EXPECT_EQ(target->paid, 1);
}

// There is a single place for the target, and the later request takes it over. The wait of 3 s is
// well past the one-second video, so a second pay-out would have shown up in either counter.
TEST_F(RewardedVideoTest, SecondRequestBeforeThePayOut_OnlyTheSecondIsPaidOnce) {
    FillRewardedVideos(1);
    auto* first = MakeCounter("First");
    auto* second = MakeCounter("Second");
    SDKManager::WatchRewardAd(first);
    SDKManager::WatchRewardAd(second);
    StepSeconds(3);
    EXPECT_EQ(first->paid, 0);
    EXPECT_EQ(second->paid, 1);
}

TEST_F(RewardedVideoTest, TargetGoneBeforeThePayOut_LogsTheErrorAndPaysNobody) {
    FillRewardedVideos(1);
    auto* target = MakeCounter();
    // A live component of the same type shows that the pay-out goes to the remembered target only
    // and does not look for a substitute.
    auto* bystander = MakeCounter("Bystander");
    SDKManager::WatchRewardAd(target);
    engine::Destroy(target->gameObject);
    StepSeconds(2);
    EXPECT_EQ(bystander->paid, 0);
    EXPECT_EQ(Logged().Count("Null Error rewardResultMessTarget"), 1);
    bool error = false;
    for (const engine::LogEntry& entry : Logged().Entries())
        error = error || (entry.level == engine::LogLevel::Error && entry.message.find("rewardResultMessTarget") != std::string::npos);
    EXPECT_TRUE(error) << "a requester that went away is a fault";
}

TEST_F(RewardedVideoTest, VideoClosedBeforeItsReward_PaysNothingAndTheNextCanBeWatched) {
    // The second argument makes the video end without its reward. That must not count as a lost
    // target either, so the error line has to be absent, and the closed video must not block the
    // next one.
    FillRewardedVideos(1, false);
    auto* target = MakeCounter();
    SDKManager::WatchRewardAd(target);
    StepSeconds(2);
    EXPECT_EQ(target->paid, 0);
    EXPECT_FALSE(Logged().Contains("Null Error rewardResultMessTarget"));
    EXPECT_TRUE(SDKManager::IsRewardAdReady());
}

// The first video is watched and paid normally, which leaves a real target that could be paid
// again. The chain's own video must drop it: the count stays at 1 and the pay-out finds nobody.
TEST_F(RewardedVideoTest, InterstitialChain_RewardedStandIn_PaysNobody) {
    FillRewardedVideos(0);
    auto* earlier = MakeCounter();
    SDKManager::WatchRewardAd(earlier);
    StepSeconds(0.5);
    ASSERT_EQ(earlier->paid, 1);
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(true, "", true);
    StepSeconds(0.5);
    EXPECT_EQ(earlier->paid, 1);  // the chain's video pays no earlier target
    EXPECT_EQ(Logged().Count("Null Error rewardResultMessTarget"), 1);
    ExpectNothingLoggedAbove(engine::LogLevel::Warning);  // nobody to pay is what this video is for
}

}  // namespace
