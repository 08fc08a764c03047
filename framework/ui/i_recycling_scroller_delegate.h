#pragma once

class RecyclingScroller;
class RecyclingScrollerCellView;

// The data source of a recycling list: how many cells, how long each is along the scroll axis,
// and the cell to show for a data index (as a rule from the list's GetCellView, then filled).
class IRecyclingScrollerDelegate {
public:
    virtual ~IRecyclingScrollerDelegate() = default;
    virtual int GetNumberOfCells(RecyclingScroller* scroller) = 0;
    virtual float GetCellViewSize(RecyclingScroller* scroller, int dataIndex) = 0;
    virtual RecyclingScrollerCellView* GetCellView(RecyclingScroller* scroller, int dataIndex, int cellIndex) = 0;
};
