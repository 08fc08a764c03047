// The level's skip button: shown only while a rewarded ad is ready; after the ad the level rule,
// found by its type name, is asked for the next level.
#include "services/ads/skip_level_button.h"

#include <gtest/gtest.h>

#include "engine/core/reflection.h"
#include "tests/services/ads/reward_ad_fixture.h"

namespace {

// Stands in for the level rule, which lives in a library this one cannot link.
class LevelRuleStandIn : public engine::Behaviour {
    ENGINE_COMPONENT(LevelRuleStandIn, engine::Behaviour)
public:
    int nextLevel = 0;
    void OnNextLevel() { ++nextLevel; }
};

}  // namespace

ENGINE_REGISTER_AS(LevelRuleStandIn, "CarParkGameRule")
void LevelRuleStandIn::Reflect(engine::TypeBuilder<LevelRuleStandIn>& t) {
    t.Method("OnNextLevel", &LevelRuleStandIn::OnNextLevel);
}

namespace {

using SkipLevelButtonTest = testing_support::RewardAdFixture;

TEST_F(SkipLevelButtonTest, ScaleFollowsReadiness_AndAClickWithoutAnAdDoesNothing) {
    auto* rule = Create("GameRule")->AddComponent<LevelRuleStandIn>();
    auto* button = Create("SkipLevel")->AddComponent<SkipLevelButton>();
    Step();
    EXPECT_FLOAT_EQ(button->transform->LocalScale().x, 0);
    button->OnClick();
    StepSeconds(2);
    EXPECT_EQ(rule->nextLevel, 0);
    FillRewardedVideos();
    Step();
    EXPECT_FLOAT_EQ(button->transform->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(button->transform->LocalScale().y, 1);
}

TEST_F(SkipLevelButtonTest, AfterTheAd_AsksTheLevelRuleForTheNextLevelOnce) {
    auto* rule = Create("GameRule")->AddComponent<LevelRuleStandIn>();
    auto* button = Create("SkipLevel")->AddComponent<SkipLevelButton>();
    FillRewardedVideos(1);
    Step();
    button->OnClick();
    EXPECT_EQ(rule->nextLevel, 0);
    StepSeconds(2);
    EXPECT_EQ(rule->nextLevel, 1);
}

TEST_F(SkipLevelButtonTest, AfterTheAd_WithoutALevelRule_IsLogged) {
    auto* button = Create("SkipLevel")->AddComponent<SkipLevelButton>();
    FillRewardedVideos();
    Step();
    button->OnClick();
    StepSeconds(1);
    EXPECT_TRUE(Logged().Contains("SkipLevelButton: no level rule to skip the level"));
}

}  // namespace
