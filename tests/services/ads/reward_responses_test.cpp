// Coin rewards: paid into the player's money at once without the flight, or when the "+n" flight
// ends, on real time.
#include "services/ads/reward_responses.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/time.h"
#include "framework/data/main.h"
#include "framework/ui/get_reward_anim.h"
#include "tests/support/scene_fixture.h"

namespace {

class RewardResponsesTest : public testing_support::SceneFixture {
protected:
    int Money() { return Main::Sington()->GetUserData()->GetMoney(); }
};

TEST_F(RewardResponsesTest, CoinReward_WithoutTheFlight_PaysAtOnce) {
    auto* rewards = Create("WinPanel")->AddComponent<RewardResponses>();
    Step();
    int before = Money();
    rewards->CoinReward(100);
    EXPECT_EQ(Money(), before + 100);
}

TEST_F(RewardResponsesTest, CoinReward_SaturatesAtTheTopOfTheWalletInsteadOfWrapping) {
    auto* rewards = Create("WinPanel")->AddComponent<RewardResponses>();
    Step();
    struct Case {
        int money;
        int coins;
        int after;
    };
    for (Case c : {Case{INT_MAX - 50, 100, INT_MAX}, Case{INT_MAX, INT_MAX, INT_MAX}, Case{INT_MIN + 5, -100, INT_MIN}}) {
        Main::Sington()->GetUserData()->SetMoney(c.money);
        rewards->CoinReward(c.coins);
        EXPECT_EQ(Money(), c.after) << c.money << " + " << c.coins;
    }
}

TEST_F(RewardResponsesTest, CoinReward_WithTheFlight_PaysWhenItEndsEvenWhileFrozenOrClosed) {
    auto* rewards = Create("WinPanel")->AddComponent<RewardResponses>();
    rewards->cashAnimText = Create("CashText")->AddComponent<engine::Text>();
    engine::GameObject* animObject = Create("CashAnim");
    auto* anim = animObject->AddComponent<GetRewardAnim>();
    anim->targetText = rewards->cashAnimText->transform;
    anim->animTime = 2;
    rewards->cashAnim = animObject;
    Step();
    EXPECT_FALSE(animObject->ActiveSelf());  // hidden until a reward flies
    int before = Money();
    engine::Time::timeScale = 0;
    rewards->CoinReward(250);
    EXPECT_EQ(rewards->cashAnimText->GetText(), "+250");
    StepSeconds(1);
    EXPECT_EQ(Money(), before);
    engine::Destroy(rewards->gameObject);  // the screen closes mid-flight
    StepSeconds(1.5);
    EXPECT_EQ(Money(), before + 250);
}

}  // namespace
