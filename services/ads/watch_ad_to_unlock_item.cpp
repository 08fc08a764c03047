#include "services/ads/watch_ad_to_unlock_item.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/info_windows_ctrl.h"
#include "framework/ui/ui_tween.h"
#include "services/ads/sdk_manager.h"

ENGINE_REGISTER(UnlockDialog)
void UnlockDialog::Reflect(engine::TypeBuilder<UnlockDialog>& t) {
    t.Field("info", &UnlockDialog::info)
        .Field("itembuyText", &UnlockDialog::itembuyText)
        .Field("buttonimage", &UnlockDialog::buttonimage)
        .Field("noad", &UnlockDialog::noad)
        .Field("havead", &UnlockDialog::havead)
        .Method("Close", [](UnlockDialog& self, const engine::Variant&) { self.Close(); })
        .Method("OnBuy", &UnlockDialog::OnBuy)
        .Method("OnWatchAd", &UnlockDialog::OnWatchAd);
}

ENGINE_REGISTER(WatchAdToUnlockItem)
void WatchAdToUnlockItem::Reflect(engine::TypeBuilder<WatchAdToUnlockItem>&) {}

ENGINE_REGISTER(WatchAdUnLock)
void WatchAdUnLock::Reflect(engine::TypeBuilder<WatchAdUnLock>& t) { t.Method("Open", &WatchAdUnLock::Open); }

void UnlockDialog::Remember(engine::GameObject* target, const std::string& question, const std::string& itemtext,
                            const std::string& buy, const std::string& watchad) {
    if (info) info->SetText(question);
    if (itembuyText) itembuyText->SetText(itemtext);
    messTarget = target;
    buyFunction = buy;
    watchadFunction = watchad;
}

void WatchAdUnLock::AddInfo(engine::GameObject* target, const std::string& question, const std::string& itemtext,
                            const std::string& buy, const std::string& watchad) {
    Open();
    Remember(target, question, itemtext, buy, watchad);
}

void WatchAdUnLock::Open() {
    if (auto* tween = GetComponent<UITween>()) tween->ShowAllThisName();
}

void WatchAdUnLock::Close() {
    if (auto* tween = GetComponent<UITween>()) tween->HideAllThisName();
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
    popup->Remember(target, info, itemtext, buyFunction, watchadFunction);
}

void WatchAdToUnlockItem::CloseInfo() {
    if (sington) UITween::SetTweenHide(kTweenId);
}

void WatchAdToUnlockItem::Close() { UITween::SetTweenHide(kTweenId); }

void UnlockDialog::CallTarget(const std::string& method) {
    if (method.empty()) return;
    engine::GameObject* target = messTarget.Get();
    if (!target) {
        engine::Log::Warning("WatchAdToUnlockItem: the target of " + method + " is gone", this);
        return;
    }
    target->SendMessage(method);
}

void UnlockDialog::OnBuy() {
    CallTarget(buyFunction);
    Close();
}

void UnlockDialog::OnWatchAd() {
    if (watchadFunction.empty()) return;
    if (SDKManager::IsRewardAdReady()) SDKManager::WatchRewardAd(this);
    else InfoWindowsCtrl::AddInfo(gameObject, InfoWindowsCtrl::notAdCheckinternet, "", true, "");
}

void UnlockDialog::OnRewardAdCompleted() {
    CallTarget(watchadFunction);
    Close();
}

void UnlockDialog::Update() {
    if (auto* image = buttonimage.Get()) image->SetSprite(SDKManager::IsRewardAdReady() ? havead.Get() : noad.Get());
}
