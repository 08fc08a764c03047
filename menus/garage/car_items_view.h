#pragma once
#include <memory>

#include "framework/data/item_record.h"
#include "menus/garage/garage_cell_view.h"

// A cell of the paint or wheel list: a colour swatch or the wheel's icon and a lock mark. Choosing
// it previews the item through the bus; a locked item also offers its unlock in the item pop-up.
class CarItemsView : public GarageCellView {
    ENGINE_COMPONENT(CarItemsView, GarageCellView)
public:
    enum class ItemType { wheel = 0, paint = 1 };
    static constexpr const char* kWheelIconFolder = "Icon/WheelIcon/";

    std::shared_ptr<ItemRecord> _data;
    ItemType type = ItemType::paint;

    void SetData(std::shared_ptr<ItemRecord> record);
    void RefreshCellView() override;
    void OnClick_Jump() { JumpToCentre(); }
    void JumpOver() override;
    // The choice of this cell's item.
    void OnClick();
    // "ChangeColor" for a paint cell, "ChangeWheel" for a wheel cell, with the cell as sender.
    void ChangeData();
    // Called by name from the item pop-up and the shortage dialog.
    void BuyYes();
    void WatchBuyOk();
    void GoShop();

private:
    void Unlocked();
};
