#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/ui/recycling_scroller_cell_view.h"

namespace engine {
class Image;
}
class Garage;

// What the garage's list cells share: the picture, the lock mark, the garage, the entry number
// within one copy of the data, and the click that glides the cell into the centre of its list.
class GarageCellView : public RecyclingScrollerCellView {
    ENGINE_COMPONENT(GarageCellView, RecyclingScrollerCellView)
public:
    static constexpr float kJumpSeconds = 0.2f;

    engine::Ref<engine::Image> view;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<Garage> garage;
    int number = 0;
    int _number = 0;

    void SetLock(bool locked);
    // Glides the cell into the centre of its list, then JumpOver with the entry clicked.
    void JumpToCentre();
    // The list has brought the clicked entry to the centre.
    virtual void JumpOver() {}
};
