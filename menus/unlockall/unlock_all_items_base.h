#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/ref.h"
#include "framework/core/notification_center.h"
#include "menus/garage/unlock_type_panel.h"
#include "services/analytics/analytics_event.h"

// An offer that unlocks every record of its owner's list at once, paid through its own
// unlock-choice panel. It shows only while a record of the list is locked; after a payment it
// unlocks them all, posts its configured messages, hides, and tells the other offers of the scene
// ("PurchaseRewardEvent") to look at their lists again. T is a record with an unlock flag.
template <typename T>
class UnlockAllItems_Base : public AnalyticsEvent {
public:
    engine::Ref<UnlockTypePanel> unlockTypePanel;
    std::vector<std::string> unlockSuccessMessages{std::string()};
    // The owner's list (handed over again on each of its refreshes).
    std::vector<std::shared_ptr<T>> allDatas;

    void SetDatas(const std::vector<std::shared_ptr<T>>& datas) {
        allDatas = datas;
        FreshState();
    }
    void FreshState() { gameObject->SetActive(IsInShowCondition()); }
    virtual bool IsInShowCondition() { return HasLockItems(allDatas); }
    static bool HasLockItems(const std::vector<std::shared_ptr<T>>& datas) {
        for (const auto& data : datas)
            if (data && !data->GetIsunlcok()) return true;
        return false;
    }
    virtual void SetItemUnlock(const std::shared_ptr<T>& data) {
        if (data) data->SetIsunlcok(true);
    }
    void PurchaseRewardEvent() { FreshState(); }

    virtual void UnlockAllSuccess() {
        {
            // Every record is saved unlocked together (with the payment, when the panel holds its
            // own saved step around this call).
            engine::Prefs::Transaction scope;
            for (const auto& data : allDatas) SetItemUnlock(data);
        }
        NotificationCenter* center = NotificationCenter::DefaultCenter();
        for (const std::string& message : unlockSuccessMessages) center->PostNotification(this, message);
        FreshState();
        center->PostNotification(this, "PurchaseRewardEvent");
    }

    // At creation, so an offer its owner hides before its first frame still hears the others.
    void Awake() override { NotificationCenter::DefaultCenter()->AddObserver(this, "PurchaseRewardEvent"); }

    void Start() override {
        if (!unlockTypePanel) {
            engine::Log::Warning("UnlockAllItems: no unlock-choice panel; the offer cannot be paid", this);
            return;
        }
        unlockTypePanel->UpdatePriceTexts();
        unlockTypePanel->SetUnlockAnalyticsAction(analyticsKeyWord);
        engine::Ref<UnlockAllItems_Base<T>> self(this);
        unlockTypePanel->SetUnlockSuccessCallback(PanelAction{[self] {
                                                                  if (self) self->UnlockAllSuccess();
                                                              },
                                                              gameObject->Name(), "UnlockAllSuccess"});
    }
};

// The variant for records with an unlock flag of their own.
template <typename T>
class UnlockAllItems_LimitGood : public UnlockAllItems_Base<T> {
public:
    void SetItemUnlock(const std::shared_ptr<T>& data) override { UnlockAllItems_Base<T>::SetItemUnlock(data); }
};
