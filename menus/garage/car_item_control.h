#pragma once
#include <memory>
#include <vector>

#include "framework/data/car_record.h"
#include "framework/data/item_record.h"
#include "menus/garage/garage_list_control.h"

// The data source of a list of the shown vehicle's items (paints or wheels), repeated; the
// derived controls pick the list.
class CarItemControl : public GarageListControl {
    ENGINE_COMPONENT(CarItemControl, GarageListControl)
public:
    // Made at the first load.
    std::unique_ptr<std::vector<std::shared_ptr<ItemRecord>>> _data;

    // Scrolls at once so that entry `i` stands in the centre.
    void JumpTo(int i);
    // Refills from the shown vehicle (once loaded), reloads the list when asked, and redraws the
    // visible cells.
    void FreshView(bool reloadData);

protected:
    virtual const std::vector<std::shared_ptr<ItemRecord>>* SourceList(const CarRecord& car) const = 0;
    int StoredCount() const override { return _data ? static_cast<int>(_data->size()) : -1; }
    void Refill(int repeats) override;
    void SetCellData(GarageCellView& cell, int dataIndex) override;
};

class PaintItemControl : public CarItemControl {
    ENGINE_COMPONENT(PaintItemControl, CarItemControl)
protected:
    const std::vector<std::shared_ptr<ItemRecord>>* SourceList(const CarRecord& car) const override {
        return &car.paint_list;
    }
};

class WheelItemControl : public CarItemControl {
    ENGINE_COMPONENT(WheelItemControl, CarItemControl)
protected:
    const std::vector<std::shared_ptr<ItemRecord>>* SourceList(const CarRecord& car) const override {
        return &car.wheel_list;
    }
};
