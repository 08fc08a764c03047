#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/render/camera.h"

// Fits the orthographic camera on its object to a design resolution: one world unit per design
// pixel, origin at the lower left corner.
class OrthoCameraSetter : public engine::Behaviour {
    ENGINE_COMPONENT(OrthoCameraSetter, engine::Behaviour)
public:
    static inline engine::Vector2 screenSize{0, 0};

    int targetWidth = 1024;
    int targetHeight = 768;
    engine::Ref<engine::Camera> camera;

    void Start() override;
};
