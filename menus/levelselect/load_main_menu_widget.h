#pragma once
#include "engine/core/behaviour.h"

// Pushes the main menu screen when its scene starts.
class LoadMainMenuWidget : public engine::Behaviour {
    ENGINE_COMPONENT(LoadMainMenuWidget, engine::Behaviour)
public:
    void Start() override;
};
