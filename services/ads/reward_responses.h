#pragma once
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

// Turns a reward (usually a rewarded ad's) into money for the player and shows it: a "+n" text
// that flies to the money display, number texts that count up, an optional multiplier text, and
// the screen's watch-ad button switched off once the bonus is paid. Its operations are bound in
// content to the reward events of the rewarded-ad buttons. Every payment is one all-or-nothing
// write; a payment waiting for its flight is made by this component itself, at the flight's end
// or, when its screen closes first, as it goes.
class RewardResponses : public engine::Behaviour {
    ENGINE_COMPONENT(RewardResponses, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> cashAnim;
    engine::Ref<engine::Text> cashAnimText;
    engine::Ref<engine::Text> TargetText;
    engine::Ref<engine::Text> TargetTotalText;
    engine::Ref<engine::Text> TargetMultiText;

    // Pays coin with "Buy" when the "+coin" flight ends (at once without the flight objects).
    void CoinReward(int coin);
    // reward = the number in TargetText; pays reward x pesent (truncated) with the count-up.
    void CoinRewardWithAnim(float pesent);
    // Pays targetReward at once, then flies "+targetReward" and counts the texts up.
    void CoinCountRewardWithAnim(int reward, int targetReward, float pesent);
    // The same with reward = the number in TargetText (0 without it); the multiplier text then
    // shows the amount paid.
    void CoinCountRewardWithAnim(int targetReward);
    void ToggleWatchAdButton();
    engine::Routine DoAnim(engine::Ref<engine::Text> numberText, int from, int to, float time, std::function<void()> callback);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void Pay(int coin);
    float FlightSeconds() const;
    void AfterFlight(int reward, int targetReward, float pesent, bool multiplierShowsAmount);

    int pendingCoins_ = 0;       // CoinReward's payment waiting for its flight
    double pendingPayAt_ = 0;    // real time of that payment
    struct CountUp {
        bool waiting = false;
        double at = 0;
        int reward = 0, targetReward = 0;
        float pesent = 0;
        bool multiplierShowsAmount = false;
    } countUp_;
};
