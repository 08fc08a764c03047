#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// A row of level lights: the first `level` are lit.
class SpeedAndHandleLevel : public engine::Behaviour {
    ENGINE_COMPONENT(SpeedAndHandleLevel, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::GameObject>> lightLevels;

    void SetLevel(int level);
};
