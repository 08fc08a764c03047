/*
 * Feeds a recycling list with cells from entries that a derived control stores several times over.
 * Start registers the control as the list's delegate and loads. The list then asks for count,
 * width and cells, and GetCellView fills in the shared fields before the derived SetCellData adds
 * the entry itself.
 */
#include "menus/garage/garage_list_control.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "menus/garage/garage.h"
#include "menus/garage/garage_cell_view.h"

ENGINE_REGISTER(GarageListControl)
void GarageListControl::Reflect(engine::TypeBuilder<GarageListControl>& t) {
    t.Field("scroller", &GarageListControl::scroller)
        .Field("cellViewTemplate", &GarageListControl::cellViewTemplate)
        .Field("garage", &GarageListControl::garage)
        .Field("CellViewSize", &GarageListControl::CellViewSize);
}

void GarageListControl::Start() {
    if (!scroller) {
        engine::Log::Error(gameObject->Name() + ": no scroll list set; the list stays empty", this);
        return;
    }
    // The delegate must be set before LoadData, whose reload makes the list ask it for cells.
    scroller->SetDelegate(this);
    LoadData();
}

int GarageListControl::Repeats() const {
    if (!scroller || scroller->dataNumberMuti >= 1) return scroller ? scroller->dataNumberMuti : 1;
    engine::Log::Warning(gameObject->Name() + ": dataNumberMuti below 1; the entries are shown once", this);
    return 1;
}

int GarageListControl::OneCopyCount() const {
    int stored = StoredCount();
    // Holds only while the repeat count is the one Refill used. 5 entries with dataNumberMuti 3
    // are stored as 15, and 15 / 3 gives 5 back.
    return stored > 0 ? stored / Repeats() : 0;
}

std::string GarageListControl::CellName(int dataIndex, int copyCount) {
    // With 5 entries per copy, index 12 is entry 2 of the third copy, named "Cell_12_2".
    int number = copyCount > 0 ? dataIndex % copyCount : 0;
    return "Cell_" + std::to_string(dataIndex) + "_" + std::to_string(number);
}

int GarageListControl::GetNumberOfCells(RecyclingScroller*) {
    int stored = StoredCount();
    return stored > 0 ? stored : 0;
}

float GarageListControl::GetCellViewSize(RecyclingScroller*, int) { return CellViewSize; }

RecyclingScrollerCellView* GarageListControl::GetCellView(RecyclingScroller* list, int dataIndex, int) {
    if (!list || !cellViewTemplate) {
        engine::Log::Error(gameObject->Name() + ": no cell template set", this);
        return nullptr;
    }
    RecyclingScrollerCellView* view = list->GetCellView(cellViewTemplate.Get());
    auto* cell = dynamic_cast<GarageCellView*>(view);
    if (!cell) {
        engine::Log::Error(gameObject->Name() + ": the cell template is no garage cell", this);
        return view;
    }
    int copyCount = OneCopyCount();
    // Cells are reused, so name, number and garage are written anew for each index shown.
    cell->gameObject->SetName(CellName(dataIndex, copyCount));
    cell->parentScroller = list;
    cell->number = copyCount > 0 ? dataIndex % copyCount : 0;
    cell->garage = garage;
    SetCellData(*cell, dataIndex);
    return cell;
}

void GarageListControl::LoadData() {
    // Refill comes first, as the reload reads the new count through StoredCount.
    Refill(Repeats());
    if (scroller) scroller->ReloadData(0);
}

void GarageListControl::JumpToCell(int dataIndex) {
    int count = StoredCount();
    // Not loaded yet (-1) returns silently, while an empty list is logged. Both must leave before
    // the modulo below.
    if (count < 0 || !scroller) return;
    if (count == 0) {
        engine::Log::Info(gameObject->Name() + ": nothing to jump to in an empty list", this);
        return;
    }
    // C++ keeps the sign in a remainder, so the count is added once more: with 15 cells, -1
    // becomes 14 and 16 becomes 1.
    int wrapped = ((dataIndex % count) + count) % count;
    scroller->JumpToDataIndex(wrapped, 0, 0, true, RecyclingScroller::TweenType::immediate, 0);
}
