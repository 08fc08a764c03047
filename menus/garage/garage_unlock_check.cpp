/*
 * Polls on a timer and switches four badges by comparing the player's money with the prices in the
 * garage. Each pass reads the money, the shown vehicle and the vehicle list afresh, so a purchase
 * or a change of vehicle shows at the next pass without any notification. Paint, wheel and upgrade
 * badges depend on the shown vehicle, the purchase badge on the whole list.
 */
#include "menus/garage/garage_unlock_check.h"

#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "framework/data/main.h"
#include "menus/garage/garage.h"
#include "menus/garage/unlock_type_panel.h"

ENGINE_REGISTER(GarageUnlockCheck)
void GarageUnlockCheck::Reflect(engine::TypeBuilder<GarageUnlockCheck>& t) {
    t.Field("targetGarage", &GarageUnlockCheck::targetGarage)
        .Field("paintUnlockAvailable", &GarageUnlockCheck::paintUnlockAvailable)
        .Field("tyreUnlockAvailable", &GarageUnlockCheck::tyreUnlockAvailable)
        .Field("upgradeAvailable", &GarageUnlockCheck::upgradeAvailable)
        .Field("buyCarAvailable", &GarageUnlockCheck::buyCarAvailable)
        .Field("freshInterval", &GarageUnlockCheck::freshInterval)
        .Field("freshLeftTime", &GarageUnlockCheck::freshLeftTime)
        .Method("FreshState", &GarageUnlockCheck::FreshState);
}

namespace {

template <typename T>
bool AnyLockedWithin(const std::vector<std::shared_ptr<T>>& records, int coins) {
    // Empty records are skipped, and a price equal to the coins counts: with 500 coins, a locked
    // record at 500 is a hit and one at 501 is not.
    for (const auto& record : records)
        if (record && !record->GetIsunlcok() && record->GetMoney() <= coins) return true;
    return false;
}

}  // namespace

void GarageUnlockCheck::Update() {
    // A negative time switches the polling off, which a negative freshInterval brings about after
    // the first pass. Ordinary overshoot does not: 0.01 left minus a 0.02 frame is caught below in
    // the same frame.
    if (freshLeftTime < 0) return;
    freshLeftTime -= engine::Time::deltaTime;
    if (freshLeftTime <= 0) FreshState();
}

void GarageUnlockCheck::FreshState() {
    // Restarted before the garage test. Otherwise a pass without a garage would leave the time
    // below zero, and Update would never check again.
    freshLeftTime = freshInterval;
    if (!targetGarage) return;
    userData = Main::Sington()->GetUserData();
    preCarData = targetGarage->GetNowCar();
    preCoinCount = userData->GetMoney();
    // Items and levels count only for an owned vehicle. This also covers the case of no vehicle,
    // since `owned` is tested before each use of preCarData below.
    bool owned = preCarData && preCarData->GetIsunlcok();
    UnlockTypePanel::ToggleOjectActive(paintUnlockAvailable.Get(),
                                       owned && CheckItemUnlock(preCarData->paint_list, preCoinCount));
    UnlockTypePanel::ToggleOjectActive(tyreUnlockAvailable.Get(),
                                       owned && CheckItemUnlock(preCarData->wheel_list, preCoinCount));
    UnlockTypePanel::ToggleOjectActive(upgradeAvailable.Get(), owned && CheckUpgrade(*preCarData, preCoinCount));
    UnlockTypePanel::ToggleOjectActive(buyCarAvailable.Get(), CheckBuyCar(targetGarage->cars, preCoinCount));
}

bool GarageUnlockCheck::CheckItemUnlock(const std::vector<std::shared_ptr<ItemRecord>>& items, int coins) {
    return AnyLockedWithin(items, coins);
}

bool GarageUnlockCheck::CheckUpgrade(const CarRecord& car, int coins) {
    return car.GetNowLevel() != Garage::kMaxLevel && coins >= car.GetUpDateMoney();
}

bool GarageUnlockCheck::CheckBuyCar(const std::vector<std::shared_ptr<CarRecord>>& cars, int coins) {
    return AnyLockedWithin(cars, coins);
}
