#pragma once
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Invokes onClick when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button, Selectable)
public:
    UIEvent onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks from code (as a click would, when interactable).
    void Press();
};

}  // namespace engine
