#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// Turns a model by dragging across the screen and moves the camera nearer or farther with the
// mouse wheel, between two distances.
class ModelOrbitView : public engine::Behaviour {
    ENGINE_COMPONENT(ModelOrbitView, engine::Behaviour)
public:
    engine::Ref<engine::Transform> model;
    float degreesPerPixel = 0.4f;
    float zoomStep = 0.5f;
    float nearest = 2.5f;
    float farthest = 9;

    void Update() override;

private:
    engine::Vector2 lastPointer_;
};
