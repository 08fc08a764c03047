#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/vector.h"
#include "engine/ui/event_handlers.h"

// Turns its object around by pointer drags (yaw about the world up, pitch within limits) and
// zooms it by scrolling.
class CameraRotation : public engine::Behaviour, public engine::IDragHandler, public engine::IScrollHandler {
    ENGINE_COMPONENT(CameraRotation, engine::Behaviour)
public:
    float X = 0;
    float Y = 0;
    float Speed = 0.2f;
    float MaxY = 60;
    float MinY = -10;

    void Start() override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnScroll(engine::PointerEventData& eventData) override;

private:
    void ApplyRotation();
};
