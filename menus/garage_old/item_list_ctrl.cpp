/*
 * Builds a row by cloning the template once per record and spacing the clones by index. CreatList
 * replaces the whole row on each call, then Place positions it.
 */
#include "menus/garage_old/item_list_ctrl.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "menus/garage_old/item_buy_button.h"

ENGINE_REGISTER(ItemListCtrl)
void ItemListCtrl::Reflect(engine::TypeBuilder<ItemListCtrl>& t) {
    t.Field("plane", &ItemListCtrl::plane)
        .Field("copyobj", &ItemListCtrl::copyobj)
        .Field("offset", &ItemListCtrl::offset)
        .Field("distance", &ItemListCtrl::distance)
        .Field("FreshPosiionInGame", &ItemListCtrl::FreshPosiionInGame);
}

void ItemListCtrl::Start() {
    // The template is itself a scene object, so it is hidden here and the clones are switched on
    // one by one in CreatList.
    if (copyobj) copyobj->SetActive(false);
}

ItemBuyButton* ItemListCtrl::Button(size_t index) const {
    return index < list.size() && list[index] ? list[index]->GetComponent<ItemBuyButton>() : nullptr;
}

void ItemListCtrl::CreatList(const std::vector<std::shared_ptr<ItemRecord>>& items) {
    for (auto& button : list)
        if (button) engine::Destroy(button.Get());
    // Cleared before the template check, so a failed refill leaves an empty row rather than
    // references to destroyed buttons.
    list.clear();
    if (!copyobj || !plane) {
        engine::Log::Warning("ItemListCtrl: no template or no parent; no item buttons", this);
        return;
    }
    for (const auto& item : items) {
        engine::GameObject* button = engine::Instantiate(copyobj.Get());
        // A failed clone leaves no gap: later buttons move down one index.
        if (!button) continue;
        button->transform->SetParent(plane.Get(), true);
        button->SetActive(true);
        if (auto* buy = button->GetComponent<ItemBuyButton>()) buy->LoadData(item);
        list.emplace_back(button);
    }
    Place();
}

void ItemListCtrl::Place() {
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        // With offset (0, 40) and distance 65, the first three buttons stand at x 0, 65 and 130,
        // all at y 40.
        if (auto* rect = engine::ComponentCast<engine::RectTransform>(list[i]->transform))
            rect->anchoredPosition = {offset.x + distance * static_cast<float>(i), offset.y};
        list[i]->transform->SetLocalScale({1, 1, 1});
    }
}

void ItemListCtrl::Update() {
    if (FreshPosiionInGame) Place();
}
