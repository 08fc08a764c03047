#pragma once
#include <memory>
#include <vector>

#include "framework/data/car_record.h"
#include "menus/garage/garage_list_control.h"

// The data source of the vehicle carousel: the garage's vehicles, repeated.
class BuyCarControl : public GarageListControl {
    ENGINE_COMPONENT(BuyCarControl, GarageListControl)
public:
    // Made at the first load.
    std::unique_ptr<std::vector<std::shared_ptr<CarRecord>>> _data;

    // Scrolls at once so that vehicle `i` stands in the centre.
    void JumpTo(int i);
    // Refills from the garage's vehicles (once loaded) and redraws the visible cells.
    void freshData();

protected:
    int StoredCount() const override { return _data ? static_cast<int>(_data->size()) : -1; }
    void Refill(int repeats) override;
    void SetCellData(GarageCellView& cell, int dataIndex) override;
};
