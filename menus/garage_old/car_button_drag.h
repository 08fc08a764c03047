#pragma once
#include <string>

#include "engine/math/vector.h"
#include "framework/ui/drag_pager.h"

// The drag pager of the older car list: when a drag ends it tells `dragEndMessage` the page the
// finger left it on, before a fling turns it.
class CarButtonDrag : public DragPager {
    ENGINE_COMPONENT(CarButtonDrag, DragPager)
public:
    std::string dragEndMessage = "DragEnd";
    // Also tell the object's parents.
    bool sendToParents = false;
    // The content's offset from its start position during the drag.
    engine::Vector2 _movePosition;

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // Calls `dragEndMessage` with nowPage on this object (and its parents when so set); a missing
    // receiver is not an error.
    void SendDragEnd();
};
