/*
 * Forwards interface events to the callback chains of one object. The handlers drop the event data
 * and pass only gameObject, so a callback shared by several objects can tell them apart by its
 * argument.
 */
#include "framework/ui/event_trigger_listener.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(EventTriggerListener)
void EventTriggerListener::Reflect(engine::TypeBuilder<EventTriggerListener>&) {}

EventTriggerListener* EventTriggerListener::Get(engine::GameObject* object) {
    if (!object) return nullptr;
    // Reusing the existing listener lets code in separate places add to the same chains instead of
    // each creating its own component.
    if (auto* listener = object->GetComponent<EventTriggerListener>()) return listener;
    return object->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnPointerEnter(engine::PointerEventData&) { onEnter(gameObject); }
void EventTriggerListener::OnPointerExit(engine::PointerEventData&) { onExit(gameObject); }
void EventTriggerListener::OnPointerDown(engine::PointerEventData&) { onDown(gameObject); }
void EventTriggerListener::OnPointerUp(engine::PointerEventData&) { onUp(gameObject); }
void EventTriggerListener::OnPointerClick(engine::PointerEventData&) { onClick(gameObject); }
void EventTriggerListener::OnUpdateSelected(engine::BaseEventData&) { onUpdateSelect(gameObject); }
void EventTriggerListener::OnSelect(engine::BaseEventData&) { onSelect(gameObject); }
