#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"

// Keeps its object facing along the horizontal line from the main camera (or from `target`).
class FaceToMainCamera : public engine::Behaviour {
    ENGINE_COMPONENT(FaceToMainCamera, engine::Behaviour)
public:
    bool requireMainCamera = true;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> current;
    engine::Vector3 targetForward{0, 0, 0};
    // -1 turns the object towards the camera instead.
    int direction = 1;

    void Start() override;
    void Update() override;
};
