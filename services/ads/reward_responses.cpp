#include "services/ads/reward_responses.h"

#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/core/reflection.h"
#include "engine/tween/tweens.h"
#include "engine/math/mathf.h"
#include "framework/data/main.h"
#include "framework/ui/get_reward_anim.h"

ENGINE_REGISTER(RewardResponses)
void RewardResponses::Reflect(engine::TypeBuilder<RewardResponses>& t) {
    t.Field("cashAnim", &RewardResponses::cashAnim)
        .Field("cashAnimText", &RewardResponses::cashAnimText)
        .Method("CoinReward", &RewardResponses::CoinReward);
}

namespace {
void PayCoins(int coin) {
    engine::AudioManager::PlaySound("Buy");
    if (auto user = Main::Sington()->GetUserData()) user->SetMoney(engine::Mathf::SaturatingAdd(user->GetMoney(), coin));
}
}  // namespace

void RewardResponses::Start() {
    if (auto* anim = cashAnim.Get()) anim->SetActive(false);
}

void RewardResponses::CoinReward(int coin) {
    engine::GameObject* animObject = cashAnim.Get();
    GetRewardAnim* anim = animObject ? animObject->GetComponent<GetRewardAnim>() : nullptr;
    if (!anim || !cashAnimText) {
        PayCoins(coin);
        return;
    }
    cashAnimText->SetText("+" + std::to_string(coin));
    anim->PlayAnim();
    // Not tied to this component: a reward already earned is paid even when its screen closes
    // before the flight ends.
    engine::Tweens::DelayedCall(anim->animTime, [coin] { PayCoins(coin); }, true);
}
