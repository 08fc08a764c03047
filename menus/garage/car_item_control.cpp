/*
 * Fills a list with the paints or wheels of the vehicle the garage shows and hands them to the
 * cells by data index. The derived class picks the list through SourceList, so both kinds share
 * the filling and jumping.
 */
#include "menus/garage/car_item_control.h"

#include "engine/core/reflection.h"
#include "menus/garage/car_items_view.h"
#include "menus/garage/garage.h"

ENGINE_REGISTER(CarItemControl)
void CarItemControl::Reflect(engine::TypeBuilder<CarItemControl>& t) {
    t.Method("JumpTo", &CarItemControl::JumpTo).Method("FreshView", &CarItemControl::FreshView);
}
ENGINE_REGISTER(PaintItemControl)
void PaintItemControl::Reflect(engine::TypeBuilder<PaintItemControl>&) {}
ENGINE_REGISTER(WheelItemControl)
void WheelItemControl::Reflect(engine::TypeBuilder<WheelItemControl>&) {}

void CarItemControl::JumpTo(int i) {
    if (!_data) return;
    // With 6 items, entry 1 of the second copy is at index 7, and the jump goes to 1 + 6 - 2 = 5.
    JumpToCell(i + OneCopyCount() - 2);
}

void CarItemControl::FreshView(bool reloadData) {
    if (_data) Refill(Repeats());
    // The reload comes after the refill so that it works on the new entries.
    if (reloadData && scroller) scroller->ReloadData(0);
    if (scroller) scroller->RefreshActiveCellViews();
}

void CarItemControl::Refill(int repeats) {
    if (!_data) _data = std::make_unique<std::vector<std::shared_ptr<ItemRecord>>>();
    _data->clear();
    std::shared_ptr<CarRecord> car = garage ? garage->GetNowCar() : nullptr;
    const auto* source = car ? SourceList(*car) : nullptr;
    // No garage, vehicle or list leaves the data empty, not holding the previous vehicle's items.
    if (!source) return;
    for (int copy = 0; copy < repeats; ++copy) _data->insert(_data->end(), source->begin(), source->end());
}

void CarItemControl::SetCellData(GarageCellView& cell, int dataIndex) {
    if (!_data || dataIndex < 0 || dataIndex >= static_cast<int>(_data->size())) return;
    if (auto* view = dynamic_cast<CarItemsView*>(&cell)) view->SetData((*_data)[dataIndex]);
}
