#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"
#include "framework/data/record_properties.h"
#include "framework/data/unlock_type_keys.h"
#include "framework/data/unlock_type_record.h"
#include "services/ads/sdk_component.h"

namespace engine {
class Button;
class Sprite;
class Text;
}  // namespace engine

// An operation handed to the panel, with the names the debug lines print.
struct PanelAction {
    std::function<void()> call;
    std::string targetName;
    std::string methodName;

    explicit operator bool() const { return static_cast<bool>(call); }
    void operator()() const {
        if (call) call();
    }
};

// The panel that offers the ways of unlocking one locked item: pay in money, watch a rewarded
// advertisement, or (shown only) receive it as a gift. Its owner hands it the item's unlock type,
// price and success operation, and marks the item unlocked when that operation runs; the panel
// never touches the item's record. A request for an advertisement keeps the success operation of
// that moment, so the reward pays for the item the player asked for even when the owner has
// handed the panel another item meanwhile.
class UnlockTypePanel : public SDKComponent {
    ENGINE_COMPONENT(UnlockTypePanel, SDKComponent)
public:
    static constexpr const char* kCoinWord = "ByCoins";
    static constexpr const char* kWatchAdWord = "ByWatch Ad";

    bool showDubugLog = false;
    std::string analyticsKeyWord;
    int coin = 0;
    engine::UIEvent successAdditionAction;
    PanelAction successCallback;
    engine::Ref<engine::GameObject> unlockTypesRoot;
    engine::Ref<engine::GameObject> unlockTypeMaskRoot;
    engine::Ref<engine::Text> coinPriceText;
    engine::Ref<engine::GameObject> coinUnlockRoot;
    engine::Ref<engine::GameObject> coinUnlockMaskRoot;
    PanelAction coinClickAnalyticsAction;
    PanelAction coinSuccessAnalyticsAction;
    engine::Ref<engine::GameObject> watchUnlockRoot;
    engine::Ref<engine::GameObject> watchUnlockMaskRoot;
    PanelAction watchAdClickAnalyticsAction;
    PanelAction watchAdSuccessAnalyticsAction;
    engine::Ref<engine::GameObject> giftUnlockRoot;
    engine::Ref<engine::GameObject> giftUnlockMaskRoot;

    // `availableFlag` is true while the item is locked.
    void SetUnlockData(const std::string& unlockType, bool availableFlag, int price, PanelAction unlockSuccessCallback);
    template <typename T>
    void SetUnlockData(const T& data, PanelAction unlockSuccessCallback) {
        const IRecordPropertyUnlockType& typed = data;
        const IRecordPropertyIsunlcok& lockable = data;
        const IRecordPropertyMoney& priced = data;
        auto type = typed.GetUnlockType();
        SetUnlockData(type ? type->Key : std::string(), !lockable.GetIsunlcok(), priced.GetMoney(),
                      std::move(unlockSuccessCallback));
    }
    void SetUnlockType(const std::string& unlockType, bool availableFlag);
    void SetUnlockSuccessCallback(PanelAction unlockSuccessCallback);
    void SetUnlockAnalyticsAction(const std::string& keyword);
    void SetUnlockAnalyticsAction(PanelAction coinClick, PanelAction coinSuccess, PanelAction watchClick,
                                  PanelAction watchSuccess);
    void UpdatePriceTexts();
    void UpdateCoinPriceText();

    // The way buttons.
    void UnLockByCashBuy();
    void UnLockByWatchAd();
    void UnLockByOnGift();

    void UnlockSuccess();
    void ShowNoEnoughCoinsDialog();
    void ShowNoAdDialog();
    void GoShop();
    void OnRewardAdCompleted() override;

    // Tests of an unlock-type key: a way is available when the key is empty or contains its name;
    // "only" means the key is exactly that name.
    static bool UnlockTypeAvailable(const std::string& key, UnlockTypeKeys way);
    static bool UnlockTypeAvailable(const std::shared_ptr<UnlockTypeRecord>& type, UnlockTypeKeys way);
    static bool OnlyUnlockTypeAvailable(const std::string& key, UnlockTypeKeys way);
    static bool OnlyUnlockTypeAvailable(const std::shared_ptr<UnlockTypeRecord>& type, UnlockTypeKeys way);
    template <typename K>
    static bool CoinUnlockAvailable(const K& key) { return UnlockTypeAvailable(key, UnlockTypeKeys::Coin); }
    template <typename K>
    static bool WatchUnlockAvailable(const K& key) { return UnlockTypeAvailable(key, UnlockTypeKeys::WatchAd); }
    template <typename K>
    static bool GiftUnlockAvailable(const K& key) { return UnlockTypeAvailable(key, UnlockTypeKeys::Gift); }
    template <typename K>
    static bool OnlyCoinUnlockAvailable(const K& key) { return OnlyUnlockTypeAvailable(key, UnlockTypeKeys::Coin); }
    template <typename K>
    static bool OnlyWatchUnlockAvailable(const K& key) {
        return OnlyUnlockTypeAvailable(key, UnlockTypeKeys::WatchAd);
    }
    template <typename K>
    static bool OnlyGiftUnlockAvailable(const K& key) { return OnlyUnlockTypeAvailable(key, UnlockTypeKeys::Gift); }

    // Small helpers other screens share.
    static void ToggleOjectActive(engine::GameObject* object, bool flag);
    static void ToggleOjectActive(const std::vector<engine::Ref<engine::GameObject>>* objects, bool flag);
    template <typename T>
    static void ToggleOjectActive(T* component, bool flag) {
        if (component) ToggleOjectActive(component->gameObject, flag);
    }
    template <typename T>
    static void ToggleOjectActive(const std::vector<engine::Ref<T>>* components, bool flag) {
        if (!components) return;
        for (const auto& component : *components) ToggleOjectActive(component.Get(), flag);
    }
    static void ToggleButtonInteractable(engine::Button* button, bool flag);
    static void ToggleButtonInteractable(const std::vector<engine::Ref<engine::Button>>* buttons, bool flag);
    static void InvokeAction(const PanelAction& action);
    static void InvokeAction(const engine::UIEvent& action);
    static engine::Sprite* GetIcon(const std::string& path);
    // Takes `price` off the player's money and answers true; when the money falls short, offers
    // the shop instead (the dialog's yes calls the owner's GoShop by name, its no `noAction`).
    // Plain money, not a counted spend: unlocks do not advance the spending achievement.
    static bool TryPay(engine::GameObject* owner, int price, const std::string& noAction = "");
    static void ShowNotEnoughMoney(engine::GameObject* owner, const std::string& noAction = "");
    // Opens the shop over the current page (left showing when `keepPageActive`); without a widget
    // manager it logs `missingText` against `context` instead.
    static void OpenShop(const engine::Object* context, const std::string& missingText, bool keepPageActive = false);
    static std::string GetActionInfo(const PanelAction& action);
    template <typename T>
    static void AddList(std::vector<T>& showList, std::vector<T>& hideList, const std::vector<T>& items, bool flag) {
        auto& into = flag ? showList : hideList;
        into.insert(into.end(), items.begin(), items.end());
    }
    template <typename T>
    static void RemoveRanger(std::vector<T>& list, const std::vector<T>& items) {
        for (const auto& item : items) {
            auto found = std::find(list.begin(), list.end(), item);
            if (found != list.end()) list.erase(found);
        }
    }

private:
    void LogDebug(const std::string& what) const;
    // The operations of the advertisement asked for last; its pay-out runs these.
    PanelAction pendingAdSuccess_;
    PanelAction pendingAdAnalytics_;
};
