/*
 * Three buttons that offer a rewarded video and pay out when it completes. Each polls
 * SDKManager::IsRewardAdReady in Update to choose its look, passes itself to WatchRewardAd, and
 * gets OnRewardAdCompleted back. The first two leave the reward to their OnReward event; the shop
 * button pays coins itself and keeps a watch limit with a countdown.
 */
#include "services/ads/watch_ad_buttons.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "framework/data/main.h"
#include "framework/ui/info_windows_ctrl.h"
#include "framework/ui/ui_tween.h"
#include "services/ads/sdk_manager.h"
#include "services/ads/watch_ad_get_reward.h"
#include "services/ads/watch_limit.h"

ENGINE_REGISTER(WatchADsGetRewardNoWait)
void WatchADsGetRewardNoWait::Reflect(engine::TypeBuilder<WatchADsGetRewardNoWait>& t) {
    // Content refers to members by these strings, so a changed string loses the link to saved data
    // even though the code still compiles.
    t.Field("keyWord", &WatchADsGetRewardNoWait::keyWord)
        .Field("watchAdButton", &WatchADsGetRewardNoWait::watchAdButton)
        .Field("noAdButton", &WatchADsGetRewardNoWait::noAdButton)
        .Field("OnReward", &WatchADsGetRewardNoWait::OnReward)
        .Method("OnWatchVideo", &WatchADsGetRewardNoWait::OnWatchVideo);
}

ENGINE_REGISTER(WatchAdButtonWithTwoStates)
void WatchAdButtonWithTwoStates::Reflect(engine::TypeBuilder<WatchAdButtonWithTwoStates>& t) {
    t.Field("availableObject", &WatchAdButtonWithTwoStates::availableObject)
        .Field("noAvailableObject", &WatchAdButtonWithTwoStates::noAvailableObject)
        .Field("OnReward", &WatchAdButtonWithTwoStates::OnReward)
        .Field("onNoAvailable", &WatchAdButtonWithTwoStates::onNoAvailable)
        .Method("OnClickWatchVideo", &WatchAdButtonWithTwoStates::OnClickWatchVideo)
        .Method("CheckVidwoAdPreloadState", &WatchAdButtonWithTwoStates::CheckVidwoAdPreloadState)
        .Method("OnNoAD", &WatchAdButtonWithTwoStates::OnNoAD);
}

ENGINE_REGISTER(ShopWacthAd)
void ShopWacthAd::Reflect(engine::TypeBuilder<ShopWacthAd>& t) {
    t.Field("coinCount", &ShopWacthAd::coinCount)
        .Field("text", &ShopWacthAd::text)
        .Method("OnWatchVideo", &ShopWacthAd::OnWatchVideo)
        .Method("ChangeCoin", &ShopWacthAd::ChangeCoin);
}

// --- WatchADsGetRewardNoWait ---

void WatchADsGetRewardNoWait::Start() {
    // Returning here leaves the click listener and the effects unset, so both buttons must be
    // assigned before Start.
    if (!watchAdButton || !noAdButton) {
        engine::Log::Warning("WatchADsGetRewardNoWait: both buttons are needed", this);
        return;
    }
    auto* watchEffect = watchAdButton->gameObject->AddComponent<WatchAdGetRewardButtonEffect>();
    watchEffect->speed = 0.5f;
    watchEffect->animteValue = 0.05f;
    noAdButton->gameObject->AddComponent<WatchAdGetRewardButtonEffect>()->IsAnimate = false;
    engine::Ref<WatchADsGetRewardNoWait> self(this);
    watchAdButton->onClick.AddListener([self] {
        if (auto* owner = self.Get()) owner->OnWatchVideo();
    });
    // Sets the look at once, so the buttons do not wait for the first Update to be right.
    nowAdState = SDKManager::IsRewardAdReady();
    FreshButtonState();
}

void WatchADsGetRewardNoWait::Update() {
    nowAdState = SDKManager::IsRewardAdReady();
    FreshButtonState();
    // Unscaled time lets the guard run out even while the game's time scale is zero.
    if (keepTime > 0) keepTime -= engine::Time::unscaledDeltaTime;
}

void WatchADsGetRewardNoWait::OnWatchVideo() { SDKManager::WatchRewardAd(this); }

void WatchADsGetRewardNoWait::OnRewardAdCompleted() {
    // A completion that arrives within half a second of the last one is dropped without a reward,
    // so one video does not pay twice.
    if (keepTime > 0) return;
    // Set before OnReward is invoked, so a handler that leads to another completion is already
    // refused.
    keepTime = 0.5f;
    nowAdState = SDKManager::IsRewardAdReady();
    FreshButtonState();
    OnReward.Invoke();
}

void WatchADsGetRewardNoWait::FreshButtonState() {
    WatchAdGetReward::ToggleButton(watchAdButton.Get(), nowAdState);
    WatchAdGetReward::ToggleButton(noAdButton.Get(), !nowAdState);
}

// --- WatchAdButtonWithTwoStates ---

void WatchAdButtonWithTwoStates::Awake() { Apply(false); }

void WatchAdButtonWithTwoStates::Update() { CheckVidwoAdPreloadState(); }

// Touches the objects only when readiness differs from the last applied state. Awake applies
// false, so the not-available object shows until an ad is first found ready.
void WatchAdButtonWithTwoStates::CheckVidwoAdPreloadState() {
    adStateFlag = SDKManager::IsRewardAdReady();
    if (adStateFlag != preAdStateFalg) Apply(adStateFlag);
}

void WatchAdButtonWithTwoStates::Apply(bool ready) {
    // Both flags get the same value, which is what makes the next check see no change.
    adStateFlag = preAdStateFalg = ready;
    ToggleActive(availableObject.Get(), ready);
    ToggleActive(noAvailableObject.Get(), !ready);
}

void WatchAdButtonWithTwoStates::ToggleActive(engine::GameObject* item, bool flag) {
    if (item && item->ActiveSelf() != flag) item->SetActive(flag);
}

void WatchAdButtonWithTwoStates::OnClickWatchVideo() {
    // Asks for readiness again instead of using adStateFlag, which dates from the last check.
    if (SDKManager::IsRewardAdReady()) SDKManager::WatchRewardAd(this);
    else onNoAvailable.Invoke();
}

void WatchAdButtonWithTwoStates::OnNoAD() {
    InfoWindowsCtrl::AddInfo(gameObject, InfoWindowsCtrl::notAdCheckinternet, "", true, "");
}

void WatchAdButtonWithTwoStates::OnRewardAdCompleted() {
    // Brings the look up to date before the reward handlers run, so they find the objects in their
    // current state.
    CheckVidwoAdPreloadState();
    OnReward.Invoke();
}

// --- ShopWacthAd ---

void ShopWacthAd::ShowLook(bool watch, bool noAd, bool waitLook) {
    // Each call settles all three tweens: the shown ones go to their target and the others are
    // hidden, so no earlier look stays behind.
    for (const auto& [id, shown] : {std::pair{kWatchTween, watch}, std::pair{kNoAdTween, noAd}, std::pair{kWaitTween, waitLook}}) {
        if (shown) UITween::SetTweenTarget(id);
        else UITween::SetTweenHide(id);
    }
}

void ShopWacthAd::Start() {
    nowAdState = SDKManager::IsRewardAdReady();
    WatchLimit limit("");
    if (limit.CanWatch()) {
        ShowLook(nowAdState, !nowAdState, false);
    } else {
        // A limit still running is taken up again here, so the countdown goes on from its stored
        // end.
        lastTime = limit.EndsAt();
        wait = true;
        ShowLook(false, false, true);
    }
}

void ShopWacthAd::Update() {
    // Only the change to ready is handled here; the flag drops back to false in
    // OnRewardAdCompleted. During a wait the flag is stored but the look stays, and the end of the
    // wait uses it.
    if (!nowAdState && SDKManager::IsRewardAdReady()) {
        nowAdState = true;
        if (!wait) ShowLook(true, false, false);
    }
    if (!wait) return;
    const double left = lastTime - WatchLimit::Now();
    // Minutes are rounded up: 61 seconds left shows 2, and 60 shows 1.
    if (auto* label = text.Get()) label->SetText(std::to_string(static_cast<int>(std::ceil(left / 60))));
    // Leaving the wait clears the flag first, so this block runs once, then closes the limit and
    // picks the look from the readiness known by now.
    if (left <= 0) {
        wait = false;
        WatchLimit("").End();
        ShowLook(nowAdState, !nowAdState, false);
    }
}

void ShopWacthAd::OnWatchVideo() { SDKManager::WatchRewardAd(this); }

// Paying is spending a negative amount: a count of 1000 calls SpendCash(-1000).
void ShopWacthAd::ChangeCoin(int count) { Main::Sington()->SpendCash(-count); }

void ShopWacthAd::OnRewardAdCompleted() {
    ChangeCoin(coinCount);
    engine::Log::Info(gameObject->Name() + "OnRewardAdCompleted -> Add Coin Count :" + std::to_string(coinCount));
    WatchLimit limit("");
    // Record gets 600 seconds and 3 watches; when it returns true, the countdown in Update starts.
    if (limit.Record(kWaitSeconds, kWatchTimes)) wait = true;
    // Clearing the flag makes Update look for a fresh ad. If no limit began, the wait look below
    // lasts only until an ad is ready again, when Update switches to the watch look.
    nowAdState = false;
    lastTime = limit.EndsAt();
    ShowLook(false, false, true);
}
