#pragma once
#include "engine/core/ref.h"
#include "framework/data/car_record.h"
#include "menus/garage/garage.h"
#include "menus/unlockall/unlock_all_items_base.h"

// The garage's offer for every vehicle of the current mode; the garage hands it its list on each
// page refresh.
class UnlockAllItems_Cars : public UnlockAllItems_LimitGood<CarRecord> {
    ENGINE_COMPONENT(UnlockAllItems_Cars, AnalyticsEvent)
public:
    engine::Ref<Garage> targetGarage;

    void SetGarage(Garage* garage);
    void UnlockAllSuccess() override;
};
