#pragma once
#include <string>

#include "framework/ui/drag_pager.h"

// The menus' drag pager: tells the page to the method `SendMessageUpwards` names when the finger lifts.
class SelectType1 : public DragPager {
    ENGINE_COMPONENT(SelectType1, DragPager)
public:
    // The method told the page when the finger lifts.
    std::string SendMessageUpwards = "DragEnd";
    bool useSendMessageUpwards = false;

    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Calls SendMessageUpwards with nowPage on this object (and its parents when so set); a missing
    // receiver is not an error.
    void SendDragEnd();
};
