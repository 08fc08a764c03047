/*
 * Decides when a display item asks for a game and passes the answer to its cells. Update triggers
 * CheckInfoState, which calls the virtual readiness test, then the virtual pick, fills or clears
 * the cells, and shows or hides itemRoot. waitToShow carries the last readiness answer to later
 * frames, where it turns polling on or off.
 */
#include "services/promotion/views/promot_item.h"

#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "services/promotion/manager/lumora_managers.h"

ENGINE_REGISTER_AS(Lumora::PromotItem, "PromotItem")
void Lumora::PromotItem::Reflect(engine::TypeBuilder<PromotItem>& t) {
    t.Field("itemRoot", &PromotItem::itemRoot)
        .Field("updateBanenrTimeInterval", &PromotItem::updateBanenrTimeInterval)
        .Field("detailItem", &PromotItem::detailItem)
        .Field("additionDetailItems", &PromotItem::additionDetailItems)
        .Method("CheckInfoState", &PromotItem::CheckInfoState);
}

ENGINE_REGISTER_AS(Lumora::PromotItem_UnSpecialItem, "PromotItem_UnSpecialItem")
void Lumora::PromotItem_UnSpecialItem::Reflect(engine::TypeBuilder<PromotItem_UnSpecialItem>& t) {
    t.Field("resourceTypes", &PromotItem_UnSpecialItem::resourceTypes);
}

namespace Lumora {

void PromotItem::Fill(PromotDetailFillItem* cell, const PromotGame& game) {
    if (!cell) return;
    if (game) {
        // FillInfo goes first because the event takes its game and resource ids from the cell.
        cell->FillInfo(game);
        cell->SendDisplayedPromotEvent(true);
    } else {
        cell->ClearInfo();
    }
}

void PromotItem::CheckInfoState() {
    bool ready = IsPromotInfoReady();
    PromotGame game;
    // Must run before the cells are filled, as it hands the pick the game the main cell still
    // shows.
    if (ready) game = GetPromotInfo(detailItem ? detailItem->gameInfo : nullptr);
    waitToShow = !ready;
    Fill(detailItem.Get(), game);
    for (const auto& cell : additionDetailItems) Fill(cell.Get(), game);
    updateBanenrTimeLeft = updateBanenrTimeInterval;
    if (itemRoot && itemRoot->ActiveSelf() != ready) itemRoot->SetActive(ready);
}

void PromotItem::Update() {
    // updateBanenrTimeLeft starts at 0, so with an interval above 0 the first Update checks at
    // once unless CheckInfoState has already run. After that, 60 seconds at 0.5 s a frame take 120
    // frames of subtraction, and the check comes on the next one. An interval of 0 or less turns
    // re-picking off but keeps the polling while waiting.
    if (waitToShow && engine::Time::frameCount % 30 == 0) CheckInfoState();
    else if (updateBanenrTimeInterval > 0 && updateBanenrTimeLeft <= 0) CheckInfoState();
    else if (updateBanenrTimeInterval > 0) updateBanenrTimeLeft -= engine::Time::unscaledDeltaTime;
}

bool PromotItem::AskReady(bool (LumoraManagers::*ready)()) {
    LumoraManagers* manager = LumoraManagers::Instance();
    return manager && (manager->*ready)();
}

PromotGame PromotItem::AskPick(PromotGame (LumoraManagers::*pick)(bool, const PromotGame&), const PromotGame& cullItem) {
    LumoraManagers* manager = LumoraManagers::Instance();
    return manager ? (manager->*pick)(true, cullItem) : nullptr;
}

bool PromotItem_UnSpecialItem::IsPromotInfoReady() {
    LumoraManagers* manager = LumoraManagers::Instance();
    return manager && manager->IsPromotResourceReady(targetGroup, resourceTypes);
}

PromotGame PromotItem_UnSpecialItem::GetPromotInfo(const PromotGame& cullItem) {
    LumoraManagers* manager = LumoraManagers::Instance();
    return manager ? manager->GetPromotResourceInfo(targetGroup, true, resourceTypes, cullItem) : nullptr;
}

}  // namespace Lumora
