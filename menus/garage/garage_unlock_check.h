#pragma once
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/data/car_record.h"
#include "framework/data/item_record.h"
#include "framework/data/user_data_record.h"

class Garage;

// Lights the badges of the garage's tabs while the player's money can buy something there,
// checking every `freshInterval` seconds.
class GarageUnlockCheck : public engine::Behaviour {
    ENGINE_COMPONENT(GarageUnlockCheck, engine::Behaviour)
public:
    engine::Ref<Garage> targetGarage;
    engine::Ref<engine::GameObject> paintUnlockAvailable;
    engine::Ref<engine::GameObject> tyreUnlockAvailable;
    engine::Ref<engine::GameObject> upgradeAvailable;
    engine::Ref<engine::GameObject> buyCarAvailable;
    float freshInterval = 0.2f;
    float freshLeftTime = 0;
    int preCoinCount = -1;
    std::shared_ptr<UserDataRecord> userData;
    std::shared_ptr<CarRecord> preCarData;

    void FreshState();
    // A locked item costing at most `coins`.
    static bool CheckItemUnlock(const std::vector<std::shared_ptr<ItemRecord>>& items, int coins);
    // Below the top level with `coins` enough for one level.
    static bool CheckUpgrade(const CarRecord& car, int coins);
    // A locked vehicle costing at most `coins`.
    static bool CheckBuyCar(const std::vector<std::shared_ptr<CarRecord>>& cars, int coins);

    void Update() override;
};
