#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

// The scene names the tool-scene switcher offers in its drop-downs.
class SceneLoadingList : public engine::Behaviour {
    ENGINE_COMPONENT(SceneLoadingList, engine::Behaviour)
public:
    std::vector<std::string> sceneList;
};
