/*
 * Drives the display of a coin day cell through a claim. Int looks up the flight animations and
 * prepares the sound source; a claim then goes through FlyThenCall, which starts the flight and
 * calls the claimer back when its time is up. The claimer then pays through InvokeRewardEvent, so
 * the sound follows the flight instead of starting with it.
 */
#include "menus/daily/coin_item.h"

#include "engine/core/reflection.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(CoinItem)
void CoinItem::Reflect(engine::TypeBuilder<CoinItem>& t) {
    t.Field("nomalRewardShow", &CoinItem::nomalRewardShow)
        .Field("ADRewardShow", &CoinItem::ADRewardShow)
        .Field("hasGotRewardShow", &CoinItem::hasGotRewardShow)
        .Field("sound", &CoinItem::sound)
        .Field("nomalReward", &CoinItem::nomalReward)
        .Field("ADReward", &CoinItem::ADReward)
        .Field("icon", &CoinItem::icon)
        .Field("dayText", &CoinItem::dayText);
}

void CoinItem::Int() {
    OneDayItem::Int();
    // The animation is looked up on the same object as the amount text. If there is none, the
    // reference stays empty and the claim calls back after a delay of 0 seconds.
    if (nomalReward) nomalRewardAnim = nomalReward->gameObject->GetComponent<GetRewardAnim>();
    if (ADReward) ADsRewardAnim = ADReward->gameObject->GetComponent<GetRewardAnim>();
    if (hasGotRewardShow) hasGotRewardShow->SetActive(false);
    if (ADRewardShow) ADRewardShow->SetActive(false);
    auto* audio = gameObject->AddComponent<engine::AudioSource>();
    audio->playOnAwake = false;
    audio->loop = false;
    audio->clip = sound;
    getRewardsAudio = audio;
}

void CoinItem::GetNomalReward(CallBack callBack) {
    SetTodayChoosed();
    // The override in this class has an empty body, so the amount stays visible; the call matters
    // only for a subclass that overrides it again.
    SetGetNomalReward(false);
    FlyThenCall(nomalRewardAnim.Get(), std::move(callBack));
}

void CoinItem::GetADsReward(CallBack callBack) {
    FlyThenCall(ADsRewardAnim.Get(), std::move(callBack));
}

void CoinItem::FlyThenCall(GetRewardAnim* anim, CallBack callBack) {
    float seconds = 0;
    if (anim) {
        anim->PlayAnim();
        seconds = anim->animTime;
    }
    engine::Ref<CoinItem> self(this);
    engine::Tweens::DelayedCall(
        seconds,
        [self, callBack] {
            // A cell closed with its panel claims nothing.
            if (self && callBack) callBack();
        },
        true);
}

void CoinItem::SetWatchAds() {
    if (ADRewardShow) ADRewardShow->SetActive(true);
}

void CoinItem::SetToHasGet() {
    if (hasGotRewardShow) hasGotRewardShow->SetActive(true);
    // SetWatchAds may have turned this marker on while only the normal reward was taken; left on,
    // it would show together with the taken marker.
    if (ADRewardShow) ADRewardShow->SetActive(false);
}

void CoinItem::SetTodayChoosed() {
    if (dayText) dayText->SetText("Today");
}

void CoinItem::InvokeRewardEvent(bool payNomal, bool payAds) {
    OneDayItem::InvokeRewardEvent(payNomal, payAds);
    if (getRewardsAudio) getRewardsAudio->Play();
}
