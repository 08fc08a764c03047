/*
 * Offers one item at a time for coins or for a reward advertisement, and runs the owner's callback
 * once it is obtained. The owner passes price, ways and callback through SetUnlockData, and the
 * events to log through SetUnlockAnalyticsAction. Paying with coins finishes within the click,
 * while the advertisement way parks the callback until OnRewardAdCompleted, as the panel may hold
 * another item by then; both end in UnlockSuccess. The static helpers for paying, dialogs, the
 * shop and toggling use no panel state, so other screens can call them.
 */
#include "menus/garage/unlock_type_panel.h"

#include <exception>

#include "engine/core/prefs.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/math/mathf.h"
#include "framework/data/main.h"
#include "framework/ui/extensity_method_library.h"
#include "framework/ui/info_windows_ctrl.h"
#include "framework/ui/widget_manager.h"
#include "services/ads/sdk_manager.h"
#include "services/analytics/analytics_event.h"

ENGINE_REGISTER(UnlockTypePanel)
void UnlockTypePanel::Reflect(engine::TypeBuilder<UnlockTypePanel>& t) {
    t.Field("showDubugLog", &UnlockTypePanel::showDubugLog)
        .Field("analyticsKeyWord", &UnlockTypePanel::analyticsKeyWord)
        .Field("coin", &UnlockTypePanel::coin)
        .Field("successAdditionAction", &UnlockTypePanel::successAdditionAction)
        .Field("unlockTypesRoot", &UnlockTypePanel::unlockTypesRoot)
        .Field("unlockTypeMaskRoot", &UnlockTypePanel::unlockTypeMaskRoot)
        .Field("coinPriceText", &UnlockTypePanel::coinPriceText)
        .Field("coinUnlockRoot", &UnlockTypePanel::coinUnlockRoot)
        .Field("coinUnlockMaskRoot", &UnlockTypePanel::coinUnlockMaskRoot)
        .Field("watchUnlockRoot", &UnlockTypePanel::watchUnlockRoot)
        .Field("watchUnlockMaskRoot", &UnlockTypePanel::watchUnlockMaskRoot)
        .Field("giftUnlockRoot", &UnlockTypePanel::giftUnlockRoot)
        .Field("giftUnlockMaskRoot", &UnlockTypePanel::giftUnlockMaskRoot)
        .Method("UnLockByCashBuy", &UnlockTypePanel::UnLockByCashBuy)
        .Method("UnLockByWatchAd", &UnlockTypePanel::UnLockByWatchAd)
        .Method("UnLockByOnGift", &UnlockTypePanel::UnLockByOnGift)
        .Method("UpdatePriceTexts", &UnlockTypePanel::UpdatePriceTexts)
        .Method("UnlockSuccess", &UnlockTypePanel::UnlockSuccess)
        .Method("ShowNoEnoughCoinsDialog", &UnlockTypePanel::ShowNoEnoughCoinsDialog)
        .Method("ShowNoAdDialog", &UnlockTypePanel::ShowNoAdDialog)
        .Method("GoShop", &UnlockTypePanel::GoShop);
}

namespace {

std::string GameTime() { return std::to_string(engine::Time::time); }

// Analytics must never stop an unlock.
void RunGuarded(const PanelAction& action, const char* what) {
    // An unset action is a normal case, since an empty keyword clears all four. Only exceptions
    // derived from std::exception are held back here.
    if (!action) return;
    try {
        action();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(what) + error.what());
    }
}

}  // namespace

void UnlockTypePanel::LogDebug(const std::string& what) const {
    // The time is appended directly, so callers end their text with a separator.
    if (showDubugLog) engine::Log::Info(what + GameTime(), this);
}

void UnlockTypePanel::SetUnlockData(const std::string& unlockType, bool availableFlag, int price,
                                    PanelAction unlockSuccessCallback) {
    // Price first: SetUnlockType writes `coin` into the label and would otherwise show the
    // previous item's price.
    coin = price;
    successCallback = std::move(unlockSuccessCallback);
    SetUnlockType(unlockType, availableFlag);
}

// Each way has a normal root and a mask root, never both on. If the key names coins and
// advertisements, an available item turns on unlockTypesRoot, coinUnlockRoot and watchUnlockRoot.
// An unavailable one turns on the three matching masks instead.
void UnlockTypePanel::SetUnlockType(const std::string& unlockType, bool availableFlag) {
    ToggleOjectActive(unlockTypesRoot.Get(), availableFlag);
    ToggleOjectActive(unlockTypeMaskRoot.Get(), !availableFlag);
    bool byCoin = UnlockTypeAvailable(unlockType, UnlockTypeKeys::Coin);
    // Skipped for items without the coin way, so the label can keep an older price while both coin
    // roots are off.
    if (byCoin) UpdateCoinPriceText();
    ToggleOjectActive(coinUnlockRoot.Get(), availableFlag && byCoin);
    ToggleOjectActive(coinUnlockMaskRoot.Get(), !availableFlag && byCoin);
    bool byAd = UnlockTypeAvailable(unlockType, UnlockTypeKeys::WatchAd);
    ToggleOjectActive(watchUnlockRoot.Get(), availableFlag && byAd);
    ToggleOjectActive(watchUnlockMaskRoot.Get(), !availableFlag && byAd);
    bool byGift = UnlockTypeAvailable(unlockType, UnlockTypeKeys::Gift);
    ToggleOjectActive(giftUnlockRoot.Get(), availableFlag && byGift);
    ToggleOjectActive(giftUnlockMaskRoot.Get(), !availableFlag && byGift);
}

void UnlockTypePanel::SetUnlockSuccessCallback(PanelAction unlockSuccessCallback) {
    successCallback = std::move(unlockSuccessCallback);
}

void UnlockTypePanel::SetUnlockAnalyticsAction(const std::string& keyword) {
    analyticsKeyWord = keyword;
    // Clearing keeps a previous item's events from being logged for this one.
    if (keyword.empty()) {
        SetUnlockAnalyticsAction({}, {}, {}, {});
        return;
    }
    // The keyword is captured by copy, so an action parked for an advertisement still names its
    // own item after the panel moves on. `way` is kept as a bare pointer and must outlive the
    // action. The two strings at the end are the names GetActionInfo prints.
    auto event = [keyword](bool success, const char* way) {
        return PanelAction{[keyword, success, way] {
                               if (success) AnalyticsEvent::LogUnlockItemSuccessEvent(keyword, "", way);
                               else AnalyticsEvent::LogUnlockItemClickEvent(keyword, "", way);
                           },
                           "AnalyticsEvent",
                           success ? "LogUnlockItemSuccessEvent" : "LogUnlockItemClickEvent"};
    };
    SetUnlockAnalyticsAction(event(false, kCoinWord), event(true, kCoinWord), event(false, kWatchAdWord),
                             event(true, kWatchAdWord));
}

void UnlockTypePanel::SetUnlockAnalyticsAction(PanelAction coinClick, PanelAction coinSuccess, PanelAction watchClick,
                                               PanelAction watchSuccess) {
    coinClickAnalyticsAction = std::move(coinClick);
    coinSuccessAnalyticsAction = std::move(coinSuccess);
    watchAdClickAnalyticsAction = std::move(watchClick);
    watchAdSuccessAnalyticsAction = std::move(watchSuccess);
}

void UnlockTypePanel::UpdatePriceTexts() { UpdateCoinPriceText(); }

void UnlockTypePanel::UpdateCoinPriceText() {
    if (!coinPriceText) return;
    coinPriceText->SetText(ExtensityMethodLibrary::ExtensityMethod::ToSeparatedNumber(std::to_string(coin), 3, ","));
}

void UnlockTypePanel::UnLockByCashBuy() {
    LogDebug("UnLockByCashBuy : ");
    // Logged before any test, so clicks that fail for lack of money count as well.
    RunGuarded(coinClickAnalyticsAction, "Invoke Click Action Error:");
    // Without an owner to hand the item to, the money would be taken for nothing.
    if (!successCallback) {
        engine::Log::Error("Success Callback is null", this);
        return;
    }
    // The money and what it buys are saved together, or neither is.
    engine::Prefs::Transaction purchase;
    // TryPay has already opened the dialog when it refuses, and the balance is unchanged, so
    // nothing is left to undo.
    if (!TryPay(gameObject, coin)) return;
    RunGuarded(coinSuccessAnalyticsAction, "Invoke Success Action Error:");
    UnlockSuccess();
}

void UnlockTypePanel::UnLockByWatchAd() {
    LogDebug("UnLockByWatchAd : ");
    RunGuarded(watchAdClickAnalyticsAction, "Invoke Click Action Error:");
    // With no advertisement ready nothing is parked, and the callback of an earlier request stays
    // as it was.
    if (!SDKManager::IsRewardAdReady()) {
        ShowNoAdDialog();
        return;
    }
    // Parked before the request, so that even a completion arriving during WatchRewardAd finds
    // both. successCallback stays set, which leaves the coin way open for the same item.
    pendingAdSuccess_ = successCallback;
    pendingAdAnalytics_ = watchAdSuccessAnalyticsAction;
    SDKManager::WatchRewardAd(this);
}

void UnlockTypePanel::UnLockByOnGift() { LogDebug("UnLockByOnGift : "); }

void UnlockTypePanel::OnRewardAdCompleted() {
    // The reward belongs to the item of the request, not to whatever the panel shows now.
    PanelAction success = std::exchange(pendingAdSuccess_, {});
    // Taking the parked pair out makes a request count once: a second completion without a new
    // request has no callback to run.
    PanelAction analytics = std::exchange(pendingAdAnalytics_, {});
    RunGuarded(analytics, "Invoke Success Action Error:");
    // UnlockSuccess runs whatever successCallback holds, so the parked one is swapped in for the
    // call and the current one put back after it. If the advertisement was asked for one paint and
    // the panel now shows another, the first paint's callback runs, and the panel is still set up
    // for the second.
    PanelAction current = std::exchange(successCallback, std::move(success));
    UnlockSuccess();
    successCallback = std::move(current);
}

void UnlockTypePanel::UnlockSuccess() {
    if (showDubugLog)
        engine::Log::Error(gameObject->Name() + " Unlock Type Panel Unlock Success :" + GetActionInfo(successCallback) +
                           " --> Time :" + GameTime());
    if (successCallback) successCallback();
    else engine::Log::Error("Success Callback is null", this);
    // Comes after the owner's callback, and also when none is set. A standard exception raised
    // here is logged, while one from the callback above is not caught and would skip this step.
    try {
        successAdditionAction.Invoke();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Invoke Success Addition Action Error:") + error.what(), this);
    }
}

void UnlockTypePanel::ShowNoEnoughCoinsDialog() { ShowNotEnoughMoney(gameObject); }

void UnlockTypePanel::ShowNoAdDialog() {
    InfoWindowsCtrl::AddInfo(gameObject, InfoWindowsCtrl::notAdCheckinternet, "", true, "");
}

void UnlockTypePanel::GoShop() {
    OpenShop(this, "UnlockTypePanel: no widget manager in the scene; the shop stays closed", true);
}

// A plain substring search, so one key can list several ways. An empty key allows every way, and
// the overload below treats a missing record the same.
bool UnlockTypePanel::UnlockTypeAvailable(const std::string& key, UnlockTypeKeys way) {
    return key.empty() || key.find(UnlockTypeKeysName(way)) != std::string::npos;
}

bool UnlockTypePanel::UnlockTypeAvailable(const std::shared_ptr<UnlockTypeRecord>& type, UnlockTypeKeys way) {
    return UnlockTypeAvailable(type ? type->Key : std::string(), way);
}

// Compares the whole string: a key naming this way and anything else passes UnlockTypeAvailable
// but fails here.
bool UnlockTypePanel::OnlyUnlockTypeAvailable(const std::string& key, UnlockTypeKeys way) {
    return key == UnlockTypeKeysName(way);
}

bool UnlockTypePanel::OnlyUnlockTypeAvailable(const std::shared_ptr<UnlockTypeRecord>& type, UnlockTypeKeys way) {
    return OnlyUnlockTypeAvailable(type ? type->Key : std::string(), way);
}

// Objects already in the wanted state are left alone, which matters for callers that repeat, such
// as the garage's badge check several times a second. Null is accepted, so a scene may leave a
// slot empty.
void UnlockTypePanel::ToggleOjectActive(engine::GameObject* object, bool flag) {
    if (object && object->ActiveSelf() != flag) object->SetActive(flag);
}

void UnlockTypePanel::ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>* objects, bool flag) {
    // The pointer may be null, and empty entries are passed over by the single-object overload.
    if (!objects) return;
    for (const auto& object : *objects) ToggleOjectActive(object.Get(), flag);
}

void UnlockTypePanel::ToggleButtonInteractable(engine::Button* button, bool flag) {
    if (button && button->interactable != flag) button->interactable = flag;
}

void UnlockTypePanel::ToggleButtonInteractable(const std::vector<engine::Ref<engine::Button>>* buttons, bool flag) {
    if (!buttons) return;
    for (const auto& button : *buttons) ToggleButtonInteractable(button.Get(), flag);
}

// The action must be set: unlike RunGuarded, this neither tests for an empty one nor catches what
// it throws.
void UnlockTypePanel::InvokeAction(const PanelAction& action) { action(); }

void UnlockTypePanel::InvokeAction(const engine::UIEvent& action) { action.Invoke(); }

engine::Sprite* UnlockTypePanel::GetIcon(const std::string& path) { return engine::Resources::Load<engine::Sprite>(path); }

bool UnlockTypePanel::TryPay(engine::GameObject* owner, int price, const std::string& noAction) {
    auto user = Main::Sington()->GetUserData();
    // A price equal to the balance can be paid: 500 out of 500 leaves 0, while 499 against 500
    // opens the dialog, changes nothing and returns false. `owner` and `noAction` serve only that
    // dialog.
    if (user->GetMoney() < price) {
        ShowNotEnoughMoney(owner, noAction);
        return false;
    }
    // A negative price (hand-edited game data) pays out; held at the top of the range.
    user->SetMoney(engine::Mathf::SaturatingSubtract(user->GetMoney(), price));
    return true;
}

void UnlockTypePanel::ShowNotEnoughMoney(engine::GameObject* owner, const std::string& noAction) {
    // "GoShop" goes along as text, so the compiler will not notice if a method of that name is
    // renamed in its class or its Reflect list.
    InfoWindowsCtrl::AddInfo(owner, InfoWindowsCtrl::notEnoughMoney, "GoShop", false, noAction);
}

void UnlockTypePanel::OpenShop(const engine::Object* context, const std::string& missingText, bool keepPageActive) {
    auto* manager = Orbix::Widget::WidgetManager::Instance();
    // The caller supplies the warning text, so the log tells which screen wanted the shop.
    if (!manager) {
        engine::Log::Warning(missingText, context);
        return;
    }
    manager->Push(Orbix::Widget::WidgetName::ShopPanle, true, keepPageActive, false, false, true);
}

std::string UnlockTypePanel::GetActionInfo(const PanelAction& action) {
    if (!action) return " null Action";
    // An action with target "AnalyticsEvent" and method "LogUnlockItemClickEvent" reads
    // "AnalyticsEvent --> LogUnlockItemClickEvent -- ".
    std::string target = action.targetName.empty() ? " -> null target" : action.targetName;
    return target + " --> " + action.methodName + " -- ";
}
