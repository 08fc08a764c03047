#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

// Stops play while its panel is shown: registers its own object as a freeze lock with the time
// manager when enabled and removes it when disabled, each when so configured or when the active
// scene's name holds one of its keywords (case-insensitive).
class TimeFreezer : public engine::Behaviour {
    ENGINE_COMPONENT(TimeFreezer, engine::Behaviour)
public:
    bool alwaysFreeze = false;
    bool alwaysUnFreeze = false;
    std::vector<std::string> freezeTimeSceneKeywords;

    void FreezeTime();
    void UnFreezeTime();
    static void FreezeTime(engine::GameObject* item);
    static void UnFreezeTime(engine::GameObject* item);
    void CheckFreezeTime();
    void CheckUnFreezeTime();
    bool CheckSceneKeywords() const;

    void OnEnable() override { CheckFreezeTime(); }
    void OnDisable() override { CheckUnFreezeTime(); }
};
