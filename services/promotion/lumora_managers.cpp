/*
 * Supplies the one promotion object: Instance tries the held reference, then the scenes, and only
 * then creates one, while Awake claims the reference for objects that came up by themselves.
 */
#include "services/promotion/lumora_managers.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/core/persistent_instance.h"
#include "services/promotion/promotion_resources.h"

ENGINE_REGISTER_AS(Lumora::LumoraManagers, "LumoraManagers")
void Lumora::LumoraManagers::Reflect(engine::TypeBuilder<LumoraManagers>& t) {
    t.Method("ShowMoreGames", &LumoraManagers::ShowMoreGames);
}

namespace Lumora {

LumoraManagers* LumoraManagers::Instance() {
    if (instance) return instance.Get();
    // The found object is stored first, so the next call skips the scene search.
    if (auto* found = engine::FindObjectOfType<LumoraManagers>()) return instance = found, found;
    return CreateSingletonObject<LumoraManagers>("LumoraManagers");
}

void LumoraManagers::Awake() {
    ClaimPersistentInstance(instance, this);
}

void LumoraManagers::ShowMoreGames() { engine::Log::Info("More games: the promotion catalogue is empty"); }

}  // namespace Lumora
