/*
 * Holds the garage's vehicle list several times over in one flat list and hands a record to each
 * cell by its data index. Jumping and refreshing leave the list alone until a first Refill has
 * made it.
 */
#include "menus/garage/buy_car_control.h"

#include "engine/core/reflection.h"
#include "menus/garage/buy_car_item_view.h"
#include "menus/garage/garage.h"

ENGINE_REGISTER(BuyCarControl)
void BuyCarControl::Reflect(engine::TypeBuilder<BuyCarControl>& t) {
    t.Method("JumpTo", &BuyCarControl::JumpTo).Method("freshData", &BuyCarControl::freshData);
}

void BuyCarControl::JumpTo(int i) {
    if (!_data) return;
    // Two cells before the vehicle stand between the start edge and the centre.
    JumpToCell(i + static_cast<int>(_data->size()) - 2);
}

void BuyCarControl::freshData() {
    if (_data) Refill(Repeats());
    if (scroller) scroller->RefreshActiveCellViews();
}

void BuyCarControl::Refill(int repeats) {
    if (!_data) _data = std::make_unique<std::vector<std::shared_ptr<CarRecord>>>();
    _data->clear();
    // Without a garage the list is empty but exists, so StoredCount gives 0 and no longer -1.
    if (!garage) return;
    // Four vehicles repeated three times give 12 entries, with vehicle 1 at 1, 5 and 9, all
    // sharing one record.
    for (int copy = 0; copy < repeats; ++copy) _data->insert(_data->end(), garage->cars.begin(), garage->cars.end());
}

void BuyCarControl::SetCellData(GarageCellView& cell, int dataIndex) {
    if (!_data || dataIndex < 0 || dataIndex >= static_cast<int>(_data->size())) return;
    if (auto* view = dynamic_cast<BuyCarItemView*>(&cell)) view->SetData((*_data)[dataIndex]);
}
