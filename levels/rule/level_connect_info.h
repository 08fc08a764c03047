#pragma once
#include "engine/core/behaviour.h"

// On the root object of each story-level template of the crane free mode: whether the level
// starts with a truck (else with a crane), so the task loop can pick a level for the vehicle
// the player drives.
class LevelConnectInfo : public engine::Behaviour {
    ENGINE_COMPONENT(LevelConnectInfo, engine::Behaviour)
public:
    bool isTruckStart = false;
};
