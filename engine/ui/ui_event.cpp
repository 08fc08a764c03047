/*
 * Carries out a call bound in content by finding the target and then the method by name each time
 * it fires.
 */
#include "engine/ui/ui_event.h"

#include "engine/core/log.h"

namespace engine {

void EventBinding::Reflect(RecordBuilder<EventBinding>& b) {
    b.Field("target", &EventBinding::target).Field("method", &EventBinding::method).Field("argument", &EventBinding::argument);
}

void EventBinding::Invoke(const Variant& eventValue) const {
    GameObject* object = target.Get();
    if (!object) {
        Log::Warning("UI event: the target of " + method + " is gone; call skipped");
        return;
    }
    // With no argument a slider's 0.7 is passed on; with an argument of 1 the method gets 1.
    const Variant& value = argument.IsNone() ? eventValue : argument;
    // Handled before the components, so a component method of this name is not reached.
    if (method == "SetActive") {
        object->SetActive(value.AsBool());
        return;
    }
    for (const auto& component : object->Components()) {
        // Components marked destroyed may still be listed.
        if (!component || component->lifecycle.destroyed || !component->GetType()) continue;
        if (const MethodInfo* info = component->GetType()->FindMethod(method)) {
            info->invoke(*component, value);
            return;
        }
    }
    Log::Warning("UI event: " + object->Name() + " has no method " + method + "; call skipped", object);
}

}  // namespace engine
