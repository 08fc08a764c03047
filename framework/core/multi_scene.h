#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

// Loads further scenes beside the current one at its creation.
class MultiScene : public engine::Behaviour {
    ENGINE_COMPONENT(MultiScene, engine::Behaviour)
public:
    enum class loadType { LoadLevel = 0, LoadLevelAdditive = 1, LoadLevelAdditiveAsync = 2, LoadLevelAsync = 3 };

    std::vector<std::string> sceneNames;
    bool autoLoad = true;
    loadType _loadType = loadType::LoadLevelAdditive;
    std::vector<std::string> scenes;  // kept for the content that lists them; not read

    // Loads every scene of sceneNames in order, additively; the other load kinds load nothing.
    void LoadLevel();

    void Awake() override {
        if (autoLoad) LoadLevel();
    }
};
