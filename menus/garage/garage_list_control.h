#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "framework/ui/i_recycling_scroller_delegate.h"
#include "framework/ui/recycling_scroller.h"
#include "framework/ui/recycling_scroller_cell_view.h"

class Garage;
class GarageCellView;

// What the garage's three lists share as data sources: the list, the cell template, the garage,
// the cell width, and the entries repeated as often as the list's dataNumberMuti says, so the list
// shows them again after the last one. Derived controls hold the entries.
class GarageListControl : public engine::Behaviour, public IRecyclingScrollerDelegate {
    ENGINE_COMPONENT(GarageListControl, engine::Behaviour)
public:
    engine::Ref<RecyclingScroller> scroller;
    engine::Ref<RecyclingScrollerCellView> cellViewTemplate;
    engine::Ref<Garage> garage;
    float CellViewSize = 113;

    int GetNumberOfCells(RecyclingScroller* list) override;
    float GetCellViewSize(RecyclingScroller* list, int dataIndex) override;
    RecyclingScrollerCellView* GetCellView(RecyclingScroller* list, int dataIndex, int cellIndex) override;

    // How often the entries repeat: the list's dataNumberMuti, at least 1.
    int Repeats() const;
    // Entries in one copy.
    int OneCopyCount() const;
    // "Cell_" + dataIndex + "_" + dataIndex mod the copy count.
    static std::string CellName(int dataIndex, int copyCount);

    void Start() override;

protected:
    // The stored entries (all copies); -1 before the first load.
    virtual int StoredCount() const = 0;
    // Builds the stored entries anew, `repeats` copies of the source.
    virtual void Refill(int repeats) = 0;
    // Gives the cell the stored entry.
    virtual void SetCellData(GarageCellView& cell, int dataIndex) = 0;

    void LoadData();
    // Scrolls at once so that `dataIndex` (taken modulo the cell count) stands at the start edge.
    void JumpToCell(int dataIndex);
};
