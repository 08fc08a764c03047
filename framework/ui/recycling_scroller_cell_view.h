#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class RecyclingScroller;

// Base of every cell of a recycling list. The list sets the indices and the active flag as it
// shows and pools the cell; cells that draw themselves from their data override RefreshCellView.
class RecyclingScrollerCellView : public engine::Behaviour {
    ENGINE_COMPONENT(RecyclingScrollerCellView, engine::Behaviour)
public:
    // Pooled cells are handed back out to templates with the same identifier.
    std::string cellIdentifier;
    int cellIndex = 0;  // while visible; 0 in the pool
    int dataIndex = 0;  // while visible; 0 in the pool
    bool active = false;
    // Set by the data source when it hands the cell out.
    engine::Ref<RecyclingScroller> parentScroller;

    virtual void RefreshCellView() {}
};
