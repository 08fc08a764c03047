#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "vehicles/cameras/smooth_follow.h"

namespace engine {
class Collider;
}

// A trigger volume that puts the follow camera back on "CarBack" when the player leaves it.
class CameraOverrideTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(CameraOverrideTrigger, engine::Behaviour)
public:
    std::string cameraName = "PlaneInside";
    std::string oldCameraName;
    engine::Ref<SmoothFollow> scamera;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
