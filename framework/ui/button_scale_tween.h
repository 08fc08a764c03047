/*
 * Declares a press effect whose two scales, duration and easing are all settings; no state is kept
 * between pointer events.
 */
#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"
#include "engine/ui/event_handlers.h"

// Swells its control while pressed and shrinks it back on release or when the pointer leaves.
class ButtonScaleTween : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerExitHandler {
    ENGINE_COMPONENT(ButtonScaleTween, engine::Behaviour)
public:
    engine::Vector3 scaleTarget{1.1f, 1.1f, 1.1f};
    float tweenTime = 0.3f;
    engine::Ease ease = engine::Ease::OutExpo;
    // The scale to return to is this setting, not one read from the transform, so a control that
    // rests at another size needs it set to match.
    engine::Vector3 oldScale{1, 1, 1};

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
};
