#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

// Turns a reward (usually a rewarded ad's) into money for the player and shows it with a "+n"
// text that flies to the money display. Its operations are bound in content to reward events.
class RewardResponses : public engine::Behaviour {
    ENGINE_COMPONENT(RewardResponses, engine::Behaviour)
public:
    // Carries the fly-up animation (GetRewardAnim); hidden when the component starts.
    engine::Ref<engine::GameObject> cashAnim;
    // The fly-up text, set to "+" and the amount.
    engine::Ref<engine::Text> cashAnimText;

    // Pays coin into the player's money and plays "Buy": at once without the animation objects,
    // else after the "+coin" flight (real time, so it also ends while the game is paused).
    void CoinReward(int coin);

    void Start() override;
};
