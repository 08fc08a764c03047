#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// Authoring: keeps a random selection of a level's mission pieces and one final piece, moves the
// player's start onto one of the other pieces and removes the pieces not kept.
class LevelCreator : public engine::Behaviour {
    ENGINE_COMPONENT(LevelCreator, engine::Behaviour)
public:
    static constexpr float kStartLift = 2.5f;

    std::vector<engine::Ref<engine::GameObject>> missionlist;
    std::vector<engine::Ref<engine::GameObject>> finallist;
    engine::Ref<engine::Transform> startpoint;
    int number = 4;

    void CreartLevel();
};
