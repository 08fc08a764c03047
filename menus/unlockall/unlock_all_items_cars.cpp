/*
 * Offers all the cars of a garage at once: SetGarage hands over the car list, and a successful
 * payment unlocks it through the base class.
 */
#include "menus/unlockall/unlock_all_items_cars.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(UnlockAllItems_Cars)
void UnlockAllItems_Cars::Reflect(engine::TypeBuilder<UnlockAllItems_Cars>& t) {
    t.Field("unlockTypePanel", &UnlockAllItems_Cars::unlockTypePanel)
        .Field("unlockSuccessMessages", &UnlockAllItems_Cars::unlockSuccessMessages)
        .Field("targetGarage", &UnlockAllItems_Cars::targetGarage)
        .Method("SetGarage", &UnlockAllItems_Cars::SetGarage)
        .Method("FreshState", &UnlockAllItems_Cars::FreshState)
        .Method("PurchaseRewardEvent", &UnlockAllItems_Cars::PurchaseRewardEvent)
        .Method("UnlockAllSuccess", &UnlockAllItems_Cars::UnlockAllSuccess);
}

void UnlockAllItems_Cars::SetGarage(Garage* garage) {
    targetGarage = garage;
    // A null garage clears the target but keeps the previous list and visibility.
    if (garage) SetDatas(garage->cars);
}

void UnlockAllItems_Cars::UnlockAllSuccess() {
    // Comes first, so the garage page is redrawn from records that are already unlocked.
    UnlockAllItems_LimitGood<CarRecord>::UnlockAllSuccess();
    engine::AudioManager::PlaySound("Buy", 1);
    if (targetGarage) targetGarage->FreashPage();
}
