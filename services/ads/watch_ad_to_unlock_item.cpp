#include "services/ads/watch_ad_to_unlock_item.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/info_windows_ctrl.h"
#include "framework/ui/ui_tween.h"
#include "services/ads/sdk_manager.h"

ENGINE_REGISTER(WatchAdToUnlockItem)
void WatchAdToUnlockItem::Reflect(engine::TypeBuilder<WatchAdToUnlockItem>& t) {
    t.Field("info", &WatchAdToUnlockItem::info)
        .Field("itembuyText", &WatchAdToUnlockItem::itembuyText)
        .Field("buttonimage", &WatchAdToUnlockItem::buttonimage)
        .Field("noad", &WatchAdToUnlockItem::noad)
        .Field("havead", &WatchAdToUnlockItem::havead)
        .Method("Close", &WatchAdToUnlockItem::Close)
        .Method("OnBuy", &WatchAdToUnlockItem::OnBuy)
        .Method("OnWatchAd", &WatchAdToUnlockItem::OnWatchAd);
}

void WatchAdToUnlockItem::AddInfo(engine::GameObject* target, const std::string& info, const std::string& itemtext,
                                  const std::string& buyFunction, const std::string& watchadFunction) {
    if (!sington) {
        sington = engine::FindObjectOfType<WatchAdToUnlockItem>();
        if (!sington) {
            engine::Log::Warning("WatchAdToUnlockItem: no unlock pop-up in the scene; \"" + info + "\" not shown");
            return;
        }
    }
    // Shown on every call, the first one (which finds the pop-up) included.
    UITween::SetTweenTarget(kTweenId);
    WatchAdToUnlockItem* popup = sington.Get();
    popup->transform->SetLocalScale(engine::Vector3::One());
    if (auto* rect = popup->GetComponent<engine::RectTransform>()) rect->anchoredPosition = engine::Vector2(0, 0);
    if (popup->info) popup->info->SetText(info);
    if (popup->itembuyText) popup->itembuyText->SetText(itemtext);
    popup->messTarget = target;
    popup->buyFunction = buyFunction;
    popup->watchadFunction = watchadFunction;
}

void WatchAdToUnlockItem::CloseInfo() {
    if (sington) UITween::SetTweenHide(kTweenId);
}

void WatchAdToUnlockItem::Close() { UITween::SetTweenHide(kTweenId); }

void WatchAdToUnlockItem::CallTarget(const std::string& method) {
    if (method.empty()) return;
    engine::GameObject* target = messTarget.Get();
    if (!target) {
        engine::Log::Warning("WatchAdToUnlockItem: the target of " + method + " is gone", this);
        return;
    }
    target->SendMessage(method);
}

void WatchAdToUnlockItem::OnBuy() {
    CallTarget(buyFunction);
    Close();
}

void WatchAdToUnlockItem::OnWatchAd() {
    if (watchadFunction.empty()) return;
    if (SDKManager::IsRewardAdReady()) SDKManager::WatchRewardAd(this);
    else InfoWindowsCtrl::AddInfo(gameObject, InfoWindowsCtrl::notAdCheckinternet, "", true, "");
}

void WatchAdToUnlockItem::OnRewardAdCompleted() {
    CallTarget(watchadFunction);
    Close();
}

void WatchAdToUnlockItem::Update() {
    if (auto* image = buttonimage.Get()) image->SetSprite(SDKManager::IsRewardAdReady() ? havead.Get() : noad.Get());
}
