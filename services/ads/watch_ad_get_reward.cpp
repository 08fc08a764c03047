#include "services/ads/watch_ad_get_reward.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "framework/ui/info_windows_ctrl.h"
#include "services/ads/sdk_manager.h"
#include "services/ads/watch_limit.h"

ENGINE_REGISTER(WatchAdGetReward)
void WatchAdGetReward::Reflect(engine::TypeBuilder<WatchAdGetReward>& t) {
    t.Field("keyWord", &WatchAdGetReward::keyWord)
        .Field("watchAdButton", &WatchAdGetReward::watchAdButton)
        .Field("waitAdButton", &WatchAdGetReward::waitAdButton)
        .Field("noAdButton", &WatchAdGetReward::noAdButton)
        .Field("text", &WatchAdGetReward::text)
        .Field("watchTimes", &WatchAdGetReward::watchTimes)
        .Field("waitTime", &WatchAdGetReward::waitTime)
        .Field("autoAddWatchAdButtonEffect", &WatchAdGetReward::autoAddWatchAdButtonEffect)
        .Field("OnReward", &WatchAdGetReward::OnReward)
        .Method("OnWatchVideo", &WatchAdGetReward::OnWatchVideo)
        .Method("OnNoAD", &WatchAdGetReward::OnNoAD);
}

ENGINE_REGISTER(WatchAdGetRewardButtonEffect)
void WatchAdGetRewardButtonEffect::Reflect(engine::TypeBuilder<WatchAdGetRewardButtonEffect>& t) {
    t.Field("clickEffect", &WatchAdGetRewardButtonEffect::clickEffect)
        .Field("IsAnimate", &WatchAdGetRewardButtonEffect::IsAnimate)
        .Field("animteValue", &WatchAdGetRewardButtonEffect::animteValue)
        .Field("clickvalue", &WatchAdGetRewardButtonEffect::clickvalue)
        .Field("speed", &WatchAdGetRewardButtonEffect::speed);
}

ENGINE_REGISTER(NoADAvailable)
void NoADAvailable::Reflect(engine::TypeBuilder<NoADAvailable>& t) { t.Method("OnClick", &NoADAvailable::OnClick); }

void NoADAvailable::OnClick() { InfoWindowsCtrl::AddInfo(gameObject, InfoWindowsCtrl::notAdCheckinternet, "", true, ""); }

std::string WatchAdGetReward::CountdownText(double secondsLeft) {
    const float d = static_cast<float>(secondsLeft);
    const int minutes = static_cast<int>(d / 60);
    const int seconds = static_cast<int>(d - 60.0f * minutes);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, seconds);
    return buffer;
}

void WatchAdGetReward::Start() {
    if (autoAddWatchAdButtonEffect) {
        for (engine::Button* button : {watchAdButton.Get(), waitAdButton.Get(), noAdButton.Get()}) {
            if (!button) continue;
            auto* effect = button->gameObject->AddComponent<WatchAdGetRewardButtonEffect>();
            effect->IsAnimate = button == watchAdButton.Get();
        }
    }
    if (auto* button = watchAdButton.Get()) {
        engine::Ref<WatchAdGetReward> self(this);
        button->onClick.AddListener([self] {
            if (WatchAdGetReward* owner = self.Get()) owner->OnWatchVideo();
        });
    } else {
        engine::Log::Warning("WatchAdGetReward: no watch button", this);
    }
    nowAdState = SDKManager::IsRewardAdReady();
    WatchLimit limit(keyWord);
    wait = !limit.CanWatch();
    if (wait) lastTime = limit.EndsAt();
    FreshButtonState();
}

void WatchAdGetReward::Update() {
    nowAdState = SDKManager::IsRewardAdReady();
    if (wait) {
        const double left = lastTime - WatchLimit::Now();
        if (auto* label = text.Get()) label->SetText(CountdownText(left));
        if (static_cast<float>(left) <= 0) {
            wait = false;
            WatchLimit(keyWord).End();
        }
    }
    FreshButtonState();
    if (keepTime > 0) keepTime -= engine::Time::unscaledDeltaTime;
}

void WatchAdGetReward::OnWatchVideo() { SDKManager::WatchRewardAd(this); }

void WatchAdGetReward::OnRewardAdCompleted() {
    engine::Log::Info(gameObject->Name() + "OnRewardAdCompleted");
    if (keepTime > 0) return;
    keepTime = 0.5f;
    WatchLimit limit(keyWord);
    wait = limit.Record(waitTime, watchTimes);
    nowAdState = SDKManager::IsRewardAdReady();
    lastTime = limit.EndsAt();
    FreshButtonState();
    OnReward.Invoke();
}

void WatchAdGetReward::OnNoAD() { InfoWindowsCtrl::AddInfo(gameObject, InfoWindowsCtrl::notAdCheckinternet, "", true, ""); }

void WatchAdGetReward::FreshButtonState() {
    ToggleButton(watchAdButton.Get(), nowAdState && !wait);
    ToggleButton(noAdButton.Get(), !nowAdState && !wait);
    ToggleButton(waitAdButton.Get(), wait);
}

void WatchAdGetReward::ToggleButton(engine::Button* target, bool flag) {
    if (target && target->gameObject->ActiveSelf() != flag) target->gameObject->SetActive(flag);
}
