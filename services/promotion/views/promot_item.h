#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "services/promotion/net/promot_records.h"
#include "services/promotion/net/promot_resource_info_loader.h"
#include "services/promotion/views/promot_detail_fill_item.h"

namespace Lumora {

class LumoraManagers;

// A display item shows one promoted game in a main cell and any further cells, keeps its visual
// root hidden while no game is ready (polling every 30th frame), re-picks a game every
// `updateBanenrTimeInterval` seconds of real time, and queues an impression per filled cell. The
// kinds differ only in their readiness test and pick.
class PromotItem : public engine::Behaviour {
    ENGINE_COMPONENT(PromotItem, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> itemRoot;
    float updateBanenrTimeInterval = 60;
    float updateBanenrTimeLeft = 0;
    engine::Ref<PromotDetailFillItem> detailItem;
    std::vector<engine::Ref<PromotDetailFillItem>> additionDetailItems;

    virtual bool IsPromotInfoReady() { return false; }
    virtual PromotGame GetPromotInfo(const PromotGame& /*cullItem*/) { return nullptr; }
    void CheckInfoState();
    bool WaitingToShow() const { return waitToShow; }

    void Update() override;

    // The item of kind T made from the template named `className` (kept across scene changes), or
    // the existing one activated; none when the content has no such template.
    template <typename T>
    static T* CheckAndCreate(engine::Ref<T>& item, const std::string& className) {
        if (item) {
            if (!item->gameObject->ActiveSelf()) item->gameObject->SetActive(true);
            return item.Get();
        }
        auto* prefab = engine::Resources::Load<engine::GameObject>(className);
        if (!prefab) return nullptr;
        engine::GameObject* object = engine::Instantiate(prefab);
        T* component = object ? object->template GetComponent<T>() : nullptr;
        if (!component) {
            if (object) engine::Destroy(object);
            return nullptr;
        }
        object->SetName(className);
        engine::DontDestroyOnLoad(object);
        if (!object->ActiveSelf()) object->SetActive(true);
        item = component;
        return component;
    }
    template <typename T>
    static T* Display(engine::Ref<T>& item, const std::string& className) {
        T* shown = CheckAndCreate(item, className);
        if (shown) shown->CheckInfoState();
        return shown;
    }
    template <typename T>
    static void Hide(const engine::Ref<T>& item) {
        if (item && item->gameObject->ActiveSelf()) item->gameObject->SetActive(false);
    }
    template <typename T>
    static void DestroyItem(engine::Ref<T>& item) {
        if (item) engine::Destroy(item->gameObject);
        item = nullptr;
    }
    // On screen: the item exists and its own object is active.
    template <typename T>
    static bool IsInDisplaying(const engine::Ref<T>& item) {
        return item && item->gameObject->ActiveSelf();
    }

protected:
    // The kinds' readiness and pick: one operation of the registered manager each (false or none
    // without a manager).
    static bool AskReady(bool (LumoraManagers::*ready)());
    static PromotGame AskPick(PromotGame (LumoraManagers::*pick)(bool, const PromotGame&), const PromotGame& cullItem);

private:
    void Fill(PromotDetailFillItem* cell, const PromotGame& game);
    bool waitToShow = true;
};

// A display item for any set of resource types, placed inside other templates.
class PromotItem_UnSpecialItem : public PromotItem {
    ENGINE_COMPONENT(PromotItem_UnSpecialItem, PromotItem)
public:
    std::vector<PromotResourceType> resourceTypes;
    std::shared_ptr<PromotResourceReadyInfo> targetGroup;

    bool IsPromotInfoReady() override;
    PromotGame GetPromotInfo(const PromotGame& cullItem) override;
};

}  // namespace Lumora
