#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

// A developer's clean screenshot: hides the listed objects for exactly one frame, saves that frame
// as a PNG named by scene and time in the last save location, and shows them again. One per run,
// kept across scene loads.
class Screenshot : public engine::Behaviour {
    ENGINE_COMPONENT(Screenshot, engine::Behaviour)
public:
    static constexpr const char* kLocationKey = "Location";

    std::vector<engine::Ref<engine::GameObject>> hideObjects;
    std::vector<bool> hideObjectStates;

    static Screenshot* Instance() { return instance.Get(); }
    void GetScreenShot();
    static std::string FolderSeparatedStr();
    // The scene's name and the local time, fields without leading zeros: ingame2026-3-3-15-7-9.
    static std::string GetFileName();
    static std::string GetSceneName();
    static std::string GetPreFileLocation();
    static void SaveFileLocationHistroy(const std::string& targetLocation);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartGetScreenShot();
    void Init();

    static inline engine::Ref<Screenshot> instance;
};
