#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "vehicles/cameras/smooth_follow.h"

namespace engine {
class Collider;
}

// A trigger volume that shows `cameraName` while the player's vehicle (or, with `isForkLift`, the
// forklift's parking probe) is inside, and goes back to the preset shown before on leaving.
class CameraTriggrt : public engine::Behaviour {
    ENGINE_COMPONENT(CameraTriggrt, engine::Behaviour)
public:
    std::string cameraName = "Cam2";
    std::string oldCameraName;
    engine::Ref<SmoothFollow> scamera;
    bool isForkLift = false;
    // Return by itself (forklift probe only) instead of on leaving.
    bool autoBack = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void AutoBack();

private:
    bool Reacts(engine::Collider* other) const;
};
