#pragma once
#include "engine/core/behaviour.h"
#include "engine/math/vector.h"

// Glides the main camera to a stored local position whenever its panel opens.
class ShowCarCameraInfo : public engine::Behaviour {
    ENGINE_COMPONENT(ShowCarCameraInfo, engine::Behaviour)
public:
    static constexpr float kGlideSeconds = 0.5f;

    engine::Vector3 targetPosition{0, 0, 0};

    void OnEnable() override;
    // Authoring aid: takes the main camera's current local position.
    void ReadTargetCamera();
};
