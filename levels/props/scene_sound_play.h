#pragma once
#include <string>

#include "engine/core/behaviour.h"

// A level's background sound (sea, wind) for as long as its object is enabled.
class SceneSoundPlay : public engine::Behaviour {
    ENGINE_COMPONENT(SceneSoundPlay, engine::Behaviour)
public:
    std::string soundName = "Water_OceanLoop";

    void Start() override;
    void OnDisable() override;
};
