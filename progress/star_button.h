/*
 * A UI component that carries a star's index and a reference to its panel; StarHandler::Start
 * fills in both, overwriting earlier values.
 */
#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"

class StarHandler;

// One star of the rate panel: a click rates, hovering lights the stars up to this one.
class StarButton : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
    ENGINE_COMPONENT(StarButton, engine::Behaviour)
public:
    // Zero-based child index under StarRoot; hovering ID 2 lights children 0, 1 and 2.
    int ID = 0;
    engine::Ref<StarHandler> Handler;

    // Down and up do nothing; rating waits for the click.
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
};
