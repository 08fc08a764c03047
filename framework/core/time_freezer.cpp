/*
 * Turns a panel's enable and disable into freeze-lock calls on the time manager, using the panel's
 * own game object as the lock. The check methods decide whether to act, the no-argument methods
 * supply the object, and the static overloads forward it. No time scale is touched here; the time
 * manager applies the effect.
 */
#include "framework/core/time_freezer.h"

#include <algorithm>
#include <cctype>

#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "framework/core/time_manager.h"

ENGINE_REGISTER(TimeFreezer)
void TimeFreezer::Reflect(engine::TypeBuilder<TimeFreezer>& t) {
    // The freeze methods are overloaded, so each cast picks the version without arguments.
    t.Field("alwaysFreeze", &TimeFreezer::alwaysFreeze)
        .Field("alwaysUnFreeze", &TimeFreezer::alwaysUnFreeze)
        .Field("freezeTimeSceneKeywords", &TimeFreezer::freezeTimeSceneKeywords)
        .Method("FreezeTime", static_cast<void (TimeFreezer::*)()>(&TimeFreezer::FreezeTime))
        .Method("UnFreezeTime", static_cast<void (TimeFreezer::*)()>(&TimeFreezer::UnFreezeTime));
}

namespace {
// Works byte by byte; taking unsigned char matters because toupper has undefined behaviour for
// negative char values.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}
}  // namespace

void TimeFreezer::FreezeTime() { FreezeTime(gameObject); }
void TimeFreezer::UnFreezeTime() { UnFreezeTime(gameObject); }
void TimeFreezer::FreezeTime(engine::GameObject* item) { TimeManager::FreezeTime(item); }
void TimeFreezer::UnFreezeTime(engine::GameObject* item) { TimeManager::UnFreezeTime(item); }

void TimeFreezer::CheckFreezeTime() {
    if (alwaysFreeze || CheckSceneKeywords()) FreezeTime();
}

// Decided afresh from alwaysUnFreeze and the scene active now, not from whether a lock was taken.
// With alwaysFreeze alone and no matching keyword, disabling leaves the lock registered.
void TimeFreezer::CheckUnFreezeTime() {
    if (alwaysUnFreeze || CheckSceneKeywords()) UnFreezeTime();
}

bool TimeFreezer::CheckSceneKeywords() const {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    // Without an active scene the name is empty, so no keyword with text in it matches.
    std::string sceneName = Upper(active ? active->Name() : std::string());
    for (const auto& keyword : freezeTimeSceneKeywords)
        if (sceneName.find(Upper(keyword)) != std::string::npos) return true;
    return false;
}
