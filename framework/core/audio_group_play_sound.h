#pragma once
#include <string>

#include "engine/core/behaviour.h"

// Plays one named sound group on request (bound to user-interface events in content).
class AudioGroupPlaySound : public engine::Behaviour {
    ENGINE_COMPONENT(AudioGroupPlaySound, engine::Behaviour)
public:
    std::string audioGroupName;

    // At full volume.
    void PlaySound();
};
