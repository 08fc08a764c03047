/*
 * Exposes the trigger's three events to reflection by name, so that content can bind to them.
 */
#include "engine/ui/event_trigger.h"

namespace engine {

ENGINE_REGISTER(EventTrigger)

void EventTrigger::Reflect(TypeBuilder<EventTrigger>& t) {
    t.Field("onPointerDown", &EventTrigger::onPointerDown)
        .Field("onPointerUp", &EventTrigger::onPointerUp)
        .Field("onDrag", &EventTrigger::onDrag);
}

}  // namespace engine
