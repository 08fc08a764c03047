// Coin rewards: paid into the player's money at once without the flight, or when the "+n" flight
// ends, on real time.
#include "services/ads/reward_responses.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/time.h"
#include "framework/data/main.h"
#include "framework/ui/get_reward_anim.h"
#include "services/ads/watch_ad_get_reward.h"
#include "tests/support/scene_fixture.h"

namespace {

class RewardResponsesTest : public testing_support::SceneFixture {
protected:
    // Reads the wallet afresh on each call. Most tests compare it with a reading taken just before
    // the reward, so they do not depend on the amount a player starts with.
    int Money() { return Main::Sington()->GetUserData()->GetMoney(); }
};

// Neither cashAnim nor cashAnimText is set, and that is what selects the immediate payment: the
// balance is checked with no step after the call.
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
    // The first case would pass the top by 50 and must stop at INT_MAX. The last takes 100 from a
    // balance only 5 above the bottom and must stop at INT_MIN. A plain int addition would
    // overflow in all three, which is undefined behaviour in C++.
    for (Case c : {Case{INT_MAX - 50, 100, INT_MAX}, Case{INT_MAX, INT_MAX, INT_MAX}, Case{INT_MIN + 5, -100, INT_MIN}}) {
        Main::Sington()->GetUserData()->SetMoney(c.money);
        rewards->CoinReward(c.coins);
        EXPECT_EQ(Money(), c.after) << c.money << " + " << c.coins;
    }
}

// The flight lasts 2 s. At 1 s nothing is paid yet; at 2.5 s the 250 coins must be there, although
// timeScale is 0 throughout and the panel was destroyed in between.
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
    // CashAnim is an object of its own, so the flight can outlive the panel. The pending payment
    // must therefore not need the RewardResponses that started it.
    engine::Destroy(rewards->gameObject);  // the screen closes mid-flight
    StepSeconds(1.5);
    EXPECT_EQ(Money(), before + 250);
}

class RewardCountUpTest : public RewardResponsesTest {
protected:
    // Builds a panel with a one-second flight, the shown amount, an "x2" label and a watch-ad
    // button. Everything is wired before the single Step, so the components get their first frame
    // with their references in place.
    RewardResponses* MakeWinPanel(const std::string& shown) {
        engine::GameObject* panel = Create("WinPanel");
        auto* rewards = panel->AddComponent<RewardResponses>();
        rewards->cashAnimText = Create("CashText")->AddComponent<engine::Text>();
        engine::GameObject* animObject = Create("CashAnim");
        auto* anim = animObject->AddComponent<GetRewardAnim>();
        anim->targetText = rewards->cashAnimText->transform;
        anim->animTime = 1;
        rewards->cashAnim = animObject;
        rewards->TargetText = Create("Reward")->AddComponent<engine::Text>();
        rewards->TargetText->SetText(shown);
        rewards->TargetMultiText = Create("Multi")->AddComponent<engine::Text>();
        rewards->TargetMultiText->SetText("x2");
        watch = panel->AddComponent<WatchAdGetReward>();
        watch->watchAdButton = Create("Watch")->AddComponent<engine::Button>();
        Step();
        return rewards;
    }
    // Set by MakeWinPanel and null until then; the scene's panel owns the component.
    WatchAdGetReward* watch = nullptr;
};

// A factor of 1 adds the shown 250 once more: the wallet gets 250 at once, the text climbs from
// 250 to 500 and the label goes from x2 to x4.
TEST_F(RewardCountUpTest, DoubleReward_PaysAtOnceThenCountsUpAndSwitchesOffTheButton_EvenWhileFrozen) {
    RewardResponses* rewards = MakeWinPanel("250");
    int before = Money();
    engine::Time::timeScale = 0;
    rewards->CoinRewardWithAnim(1);
    EXPECT_EQ(Money(), before + 250);
    EXPECT_EQ(rewards->cashAnimText->GetText(), "+250");
    StepSeconds(1.1);  // the flight
    StepSeconds(1);
    // About 2.1 s in, the one-second flight is over and the count-up is under way, so the number
    // must lie strictly between its two ends. By 3.3 s it has to be finished.
    const int midway = std::stoi(rewards->TargetText->GetText());
    EXPECT_GT(midway, 250);
    EXPECT_LT(midway, 500);
    StepSeconds(1.2);
    EXPECT_EQ(rewards->TargetText->GetText(), "500");
    EXPECT_EQ(rewards->TargetMultiText->GetText(), "x4");
    EXPECT_FALSE(watch->Enabled());
    EXPECT_FALSE(watch->watchAdButton->gameObject->ActiveSelf());
    EXPECT_EQ(Money(), before + 250);  // paid once
}

// Half of 99 is 49.5 and pays 49, and the label grows by the same half, from x2 to x3. The second
// reward adds 40, which makes 89 in total, and puts the plain amount in the label instead of a
// factor.
TEST_F(RewardCountUpTest, Fractions_AreTruncated_AndTheOneArgumentFormWritesTheAmount) {
    RewardResponses* rewards = MakeWinPanel("99");
    int before = Money();
    rewards->CoinRewardWithAnim(0.5f);
    EXPECT_EQ(Money(), before + 49);
    // The wait covers the flight and the count-up, so the first reward no longer writes to the
    // texts when the second one reuses them.
    StepSeconds(3.5);
    EXPECT_EQ(rewards->TargetMultiText->GetText(), "x3");
    rewards->TargetText->SetText("40");
    rewards->CoinCountRewardWithAnim(40);
    StepSeconds(3.5);
    EXPECT_EQ(Money(), before + 89);
    EXPECT_EQ(rewards->TargetMultiText->GetText(), "40");
}

}  // namespace
