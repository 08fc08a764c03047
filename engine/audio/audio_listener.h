#pragma once
#include "engine/core/behaviour.h"

namespace engine {

// Where the player hears from: the first enabled listener's place and orientation go to the
// backend once a frame. A scene usually has one, on its main camera.
class AudioListener : public Behaviour {
    ENGINE_COMPONENT(AudioListener, Behaviour)
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
