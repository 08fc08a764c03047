/*
 * Shows whether a rewarded ad is ready and turns clicks and pay-outs into events that content
 * binds. Update polls readiness and, on a change, calls the virtual ApplyLook, so the item variant
 * adds its resizing without any polling of its own. A click asks for readiness again instead of
 * relying on the look last shown. Once the ad has paid out, OnRewardAdCompleted runs the finishing
 * events.
 */
#include "services/ads/reward_watch_ad_button.h"

#include "engine/core/reflection.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/info_windows_ctrl.h"
#include "services/ads/sdk_manager.h"

ENGINE_REGISTER(RewardWatchAdButton)
void RewardWatchAdButton::Reflect(engine::TypeBuilder<RewardWatchAdButton>& t) {
    t.Field("adStateAvailableText", &RewardWatchAdButton::adStateAvailableText)
        .Field("adStateNoAvailableText", &RewardWatchAdButton::adStateNoAvailableText)
        .Field("adStateImage", &RewardWatchAdButton::adStateImage)
        .Field("availableSprite", &RewardWatchAdButton::availableSprite)
        .Field("noAvailableSprite", &RewardWatchAdButton::noAvailableSprite)
        .Field("showNoVailableAdDialog", &RewardWatchAdButton::showNoVailableAdDialog)
        .Field("availableAction", &RewardWatchAdButton::availableAction)
        .Field("availableActionButton", &RewardWatchAdButton::availableActionButton)
        .Field("noAvailableAction", &RewardWatchAdButton::noAvailableAction)
        .Field("noAvailableActionButton", &RewardWatchAdButton::noAvailableActionButton)
        .Field("finishWatchAdAction", &RewardWatchAdButton::finishWatchAdAction)
        .Field("finishWatchAdActionButton", &RewardWatchAdButton::finishWatchAdActionButton)
        .Method("OnClickWatchVideo", &RewardWatchAdButton::OnClickWatchVideo)
        .Method("OnClickNoAvailableVideo", &RewardWatchAdButton::OnClickNoAvailableVideo);
}

ENGINE_REGISTER(RewardWatchAdButtonItem)
void RewardWatchAdButtonItem::Reflect(engine::TypeBuilder<RewardWatchAdButtonItem>&) {}

void RewardWatchAdButton::Update() {
    bool ready = SDKManager::IsRewardAdReady();
    // The stored value starts at -1, which matches neither 0 nor 1, so the first frame applies a
    // look. After that, ready with 1 stored ends here and leaves the texts and picture untouched.
    if (shownAvailable_ == (ready ? 1 : 0)) return;
    shownAvailable_ = ready ? 1 : 0;
    ApplyLook(ready);
}

void RewardWatchAdButton::ApplyLook(bool available) {
    if (auto* text = adStateAvailableText.Get()) text->gameObject->SetActive(available);
    if (auto* text = adStateNoAvailableText.Get()) text->gameObject->SetActive(!available);
    if (auto* image = adStateImage.Get()) image->SetSprite(available ? availableSprite.Get() : noAvailableSprite.Get());
}

void RewardWatchAdButtonItem::ApplyLook(bool available) {
    // Goes first because it sets the sprite that the size below is taken from.
    RewardWatchAdButton::ApplyLook(available);
    engine::Image* image = adStateImage.Get();
    if (!image || !image->sprite) return;
    if (auto* rect = image->GetComponent<engine::RectTransform>()) rect->sizeDelta = image->PreferredSize();
}

void RewardWatchAdButton::OnClickWatchVideo() {
    // Either action may destroy the button; the second is only run while it lives.
    engine::Ref<RewardWatchAdButton> self(this);
    if (SDKManager::IsRewardAdReady()) {
        availableAction.Invoke();
        if (self) availableActionButton.Invoke(this);
        return;
    }
    noAvailableAction.Invoke();
    if (self) noAvailableActionButton.Invoke(this);
    // The tip comes last and uses gameObject, so it is skipped if either event destroyed the
    // button.
    if (self) OnClickNoAvailableVideo();
}

void RewardWatchAdButton::OnClickNoAvailableVideo() {
    if (showNoVailableAdDialog) InfoWindowsCtrl::AddInfo(gameObject, InfoWindowsCtrl::notAdCheckinternet, "", true, "");
}

void RewardWatchAdButton::OnRewardAdCompleted() {
    // A finishing action may close the screen that holds the button, and the second event is a
    // member of that button.
    engine::Ref<RewardWatchAdButton> self(this);
    finishWatchAdAction.Invoke();
    if (self) finishWatchAdActionButton.Invoke(this);
}
