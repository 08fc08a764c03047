/*
 * Ties the unlock-all offer to the map list: SetSceneSelect gives the base the list's records to
 * offer, and a successful unlock goes through the base first and then back to the list to rebuild
 * its cards.
 */
#include "menus/unlockall/unlock_all_items_scenes.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(UnlockAllItems_Scenes)
void UnlockAllItems_Scenes::Reflect(engine::TypeBuilder<UnlockAllItems_Scenes>& t) {
    t.Field("unlockTypePanel", &UnlockAllItems_Scenes::unlockTypePanel)
        .Field("unlockSuccessMessages", &UnlockAllItems_Scenes::unlockSuccessMessages)
        .Field("targetSceneSelect", &UnlockAllItems_Scenes::targetSceneSelect)
        .Method("SetSceneSelect", &UnlockAllItems_Scenes::SetSceneSelect)
        .Method("FreshState", &UnlockAllItems_Scenes::FreshState)
        .Method("PurchaseRewardEvent", &UnlockAllItems_Scenes::PurchaseRewardEvent)
        .Method("UnlockAllSuccess", &UnlockAllItems_Scenes::UnlockAllSuccess);
}

void UnlockAllItems_Scenes::SetSceneSelect(_SceneSelect* sceneSelect) {
    targetSceneSelect = sceneSelect;
    // A null list clears the target but leaves the records handed over earlier in place.
    if (sceneSelect) SetDatas(sceneSelect->datas);
}

void UnlockAllItems_Scenes::UnlockAllSuccess() {
    UnlockAllItems_LimitGood<SceneDataRecord>::UnlockAllSuccess();
    if (targetSceneSelect) targetSceneSelect->InitSceneItems();
}
