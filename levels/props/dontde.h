#pragma once
#include "engine/core/behaviour.h"

// Keeps its object across scene changes. `sas()` is a level tool: it removes every "Tree".
class Dontde : public engine::Behaviour {
    ENGINE_COMPONENT(Dontde, engine::Behaviour)
public:
    void sas();

    void Start() override;
};
