#pragma once
#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"

// A button that opens the game's store page for rating when released.
class RatemeButton : public engine::Behaviour, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(RatemeButton, engine::Behaviour)
public:
    void OnPointerUp(engine::PointerEventData& eventData) override;
    static void ShowGameRatePage();
    // The same for content bindings, which call instance methods.
    void OpenRatePage() { ShowGameRatePage(); }
};
