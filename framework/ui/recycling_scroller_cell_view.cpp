/*
 * Registers the cell base class for reflection, exposing its pooling identifier and redraw method
 * by name but not its run-time indices.
 */
#include "framework/ui/recycling_scroller_cell_view.h"

#include "engine/core/reflection.h"
#include "framework/ui/recycling_scroller.h"

ENGINE_REGISTER(RecyclingScrollerCellView)
void RecyclingScrollerCellView::Reflect(engine::TypeBuilder<RecyclingScrollerCellView>& t) {
    t.Field("cellIdentifier", &RecyclingScrollerCellView::cellIdentifier)
        .Method("RefreshCellView", &RecyclingScrollerCellView::RefreshCellView);
}
