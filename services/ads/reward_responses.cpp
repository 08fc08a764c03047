/*
 * Pays coin rewards and plays their presentation: a coin flight, then number texts counting up.
 * CoinReward holds the coins in pendingCoins_ until the flight lands, whereas both
 * CoinCountRewardWithAnim overloads pay at once and leave only the display in countUp_. Update
 * watches both deadlines in real time and hands a finished flight to AfterFlight, which starts the
 * DoAnim routines. When a count ends, ToggleWatchAdButton switches the watch-ad buttons off.
 */
#include "services/ads/reward_responses.h"

#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "framework/core/time_manager.h"
#include "framework/data/main.h"
#include "framework/ui/get_reward_anim.h"
#include "services/ads/watch_ad_buttons.h"
#include "services/ads/watch_ad_get_reward.h"

ENGINE_REGISTER(RewardResponses)
void RewardResponses::Reflect(engine::TypeBuilder<RewardResponses>& t) {
    // CoinCountRewardWithAnim is overloaded, so a lambda selects the version that takes one
    // amount.
    t.Field("cashAnim", &RewardResponses::cashAnim)
        .Field("cashAnimText", &RewardResponses::cashAnimText)
        .Field("TargetText", &RewardResponses::TargetText)
        .Field("TargetTotalText", &RewardResponses::TargetTotalText)
        .Field("TargetMultiText", &RewardResponses::TargetMultiText)
        .Method("CoinReward", &RewardResponses::CoinReward)
        .Method("CoinRewardWithAnim", &RewardResponses::CoinRewardWithAnim)
        .Method("CoinCountRewardWithAnim",
                [](RewardResponses& self, const engine::Variant& amount) { self.CoinCountRewardWithAnim(amount.AsInt()); })
        .Method("ToggleWatchAdButton", &RewardResponses::ToggleWatchAdButton);
}

namespace {

// Reads a number back from displayed text after skipping a prefix: "x3" with skip 1 gives 3.
// Missing, empty, non-numeric or out-of-range text gives 0, and reading stops at the first
// non-digit, so "1,200" gives 1.
int WholeNumber(const engine::Text* text, size_t skip = 0) {
    if (!text) return 0;
    const std::string& shown = text->GetText();
    try {
        return shown.size() > skip ? std::stoi(shown.substr(skip)) : 0;
    } catch (...) {
        return 0;
    }
}

}  // namespace

void RewardResponses::Pay(int coin) {
    if (auto user = Main::Sington()->GetUserData()) {
        engine::Prefs::Transaction scope;
        user->SetMoney(engine::Mathf::SaturatingAdd(user->GetMoney(), coin));
    }
}

void RewardResponses::Start() {
    if (auto* anim = cashAnim.Get()) anim->SetActive(false);
}

// Without a GetRewardAnim the flight lasts 0 seconds, and the count-up starts at the next Update.
float RewardResponses::FlightSeconds() const {
    engine::GameObject* object = cashAnim.Get();
    GetRewardAnim* anim = object ? object->GetComponent<GetRewardAnim>() : nullptr;
    return anim ? anim->animTime : 0;
}

void RewardResponses::CoinReward(int coin) {
    engine::GameObject* object = cashAnim.Get();
    GetRewardAnim* anim = object ? object->GetComponent<GetRewardAnim>() : nullptr;
    // With nothing to animate there is no landing to wait for, so the coins and the sound come
    // immediately.
    if (!anim || !cashAnimText) {
        Pay(coin);
        engine::AudioManager::PlaySound("Buy");
        return;
    }
    cashAnimText->SetText("+" + std::to_string(coin));
    anim->PlayAnim();
    // A second reward while one flies joins it and lands with it.
    pendingCoins_ = engine::Mathf::SaturatingAdd(pendingCoins_, coin);
    // A joining reward also moves the deadline: 50 coins followed by 30 in flight are paid as 80,
    // one full animTime after the second call.
    pendingPayAt_ = engine::Time::realtimeSinceStartup + anim->animTime;
}

// The reward is a share of the number on screen: text "100" with pesent 0.5 pays 50, and the text
// later counts from 100 to 150. Fractions are cut off.
void RewardResponses::CoinRewardWithAnim(float pesent) {
    const int reward = WholeNumber(TargetText.Get());
    CoinCountRewardWithAnim(reward, static_cast<int>(reward * pesent), pesent);
}

void RewardResponses::CoinCountRewardWithAnim(int targetReward) {
    const int reward = WholeNumber(TargetText.Get());
    Pay(targetReward);
    if (cashAnimText) cashAnimText->SetText("+" + std::to_string(targetReward));
    engine::GameObject* object = cashAnim.Get();
    if (!object) return;
    if (auto* anim = object->GetComponent<GetRewardAnim>()) anim->PlayAnim();
    // The -1 fills the pesent slot, which AfterFlight does not read when the last flag is true.
    countUp_ = {true, engine::Time::realtimeSinceStartup + FlightSeconds(), reward, targetReward, -1, true};
}

void RewardResponses::CoinCountRewardWithAnim(int reward, int targetReward, float pesent) {
    // Payment precedes the animation, so a missing cashAnim or a closed screen costs the player
    // only the display.
    Pay(targetReward);
    if (cashAnimText) cashAnimText->SetText("+" + std::to_string(targetReward));
    engine::GameObject* object = cashAnim.Get();
    if (!object) return;
    if (auto* anim = object->GetComponent<GetRewardAnim>()) anim->PlayAnim();
    countUp_ = {true, engine::Time::realtimeSinceStartup + FlightSeconds(), reward, targetReward, pesent, false};
}

void RewardResponses::Update() {
    const double now = engine::Time::realtimeSinceStartup;
    if (pendingCoins_ != 0 && now >= pendingPayAt_ - 1e-9) {
        const int coins = pendingCoins_;
        // Cleared before Pay, so the same coins cannot be paid again by a later Update or by
        // OnDestroy.
        pendingCoins_ = 0;
        engine::AudioManager::PlaySound("Buy");
        Pay(coins);
    }
    if (countUp_.waiting && now >= countUp_.at - 1e-9) {
        countUp_.waiting = false;
        AfterFlight(countUp_.reward, countUp_.targetReward, countUp_.pesent, countUp_.multiplierShowsAmount);
    }
}

// An unfinished count-up needs nothing here because its coins were paid when it was requested.
void RewardResponses::OnDestroy() {
    // The screen closed before the flight ended: the reward earned is still paid.
    if (pendingCoins_ != 0) Pay(pendingCoins_);
    pendingCoins_ = 0;
}

void RewardResponses::AfterFlight(int reward, int targetReward, float pesent, bool multiplierShowsAmount) {
    engine::AudioManager::PlaySound("Buy");
    // The toggle runs when a count finishes, so it checks that this component still exists.
    engine::Ref<RewardResponses> self(this);
    auto toggle = [self] {
        if (auto* owner = self.Get()) owner->ToggleWatchAdButton();
    };
    if (TargetText) {
        engine::AudioManager::PlaySound("GetReward");
        StartCoroutine(DoAnim(TargetText, reward, reward + targetReward, 2, toggle));
    }
    if (TargetTotalText) {
        // The total is read now, after the flight, while the start value for TargetText was read
        // when the reward was requested. With both texts set, the toggle runs after about one
        // second and again after two.
        const int total = WholeNumber(TargetTotalText.Get());
        StartCoroutine(DoAnim(TargetTotalText, total, total + targetReward, 1, toggle));
    }
    if (auto* multi = TargetMultiText.Get()) {
        if (multiplierShowsAmount) {
            multi->SetText(std::to_string(targetReward));
        } else {
            // Skips the leading "x": text "x2" with pesent 0.5 becomes (0.5 + 1) * 2 = "x3", cut
            // to a whole number.
            const int factor = WholeNumber(multi, 1);
            multi->SetText("x" + std::to_string(static_cast<int>((pesent + 1) * factor)));
        }
    }
}

engine::Routine RewardResponses::DoAnim(engine::Ref<engine::Text> numberText, int from, int to, float time,
                                        std::function<void()> callback) {
    float timer = 0;
    while (timer <= time) {
        // Counts on while the game is frozen: the screen that pays is often a paused one.
        timer += TimeManager::GetScale() != 0 ? engine::Time::deltaTime : engine::Time::unscaledDeltaTime;
        // The clamp keeps the last step from overshooting: from 100 to 150 over 2 seconds shows
        // 125 at 1 second and never more than 150.
        if (auto* text = numberText.Get())
            text->SetText(std::to_string(from + static_cast<int>((to - from) * std::min(timer, time) / time)));
        co_await engine::NextFrame{};
    }
    // Writes the exact end value, since the loop may stop before a frame has shown it.
    if (auto* text = numberText.Get()) text->SetText(std::to_string(to));
    if (callback) callback();
}

void RewardResponses::ToggleWatchAdButton() {
    // Either kind of button may sit on this object; the one that is absent is skipped.
    if (auto* button = GetComponent<WatchAdGetReward>()) {
        button->SetEnabled(false);
        WatchAdGetReward::ToggleButton(button->watchAdButton.Get(), false);
    }
    if (auto* button = GetComponent<WatchAdButtonWithTwoStates>()) {
        button->SetEnabled(false);
        WatchAdButtonWithTwoStates::ToggleActive(button->availableObject.Get(), false);
    }
}
