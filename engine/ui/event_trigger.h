#pragma once
#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace engine {

// An object's pointer events as events bound in content: a press on it, the release of that
// press (wherever the pointer is by then) and each move of a drag that began on it.
class EventTrigger : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
    ENGINE_COMPONENT(EventTrigger, Behaviour)
public:
    UIEvent onPointerDown;
    UIEvent onPointerUp;
    UIEvent onDrag;

    void OnPointerDown(PointerEventData&) override { onPointerDown.Invoke(); }
    void OnPointerUp(PointerEventData&) override { onPointerUp.Invoke(); }
    void OnDrag(PointerEventData&) override { onDrag.Invoke(); }
};

}  // namespace engine
