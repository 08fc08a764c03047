/*
 * On Awake, the template named by `level` is copied under this object, renamed, and searched for
 * roads to lend to the level rule. An empty path, a failed copy or a missing rule each end the
 * work early.
 */
#include "levels/modes/mode_level_loader.h"

#include <string>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "levels/car_park_game_rule.h"
#include "levels/world/easy_traffic_system.h"
#include "levels/world/sky_roads.h"

ENGINE_REGISTER(ModeLevelLoader)
void ModeLevelLoader::Reflect(engine::TypeBuilder<ModeLevelLoader>& t) { t.Field("level", &ModeLevelLoader::level); }

void ModeLevelLoader::Awake() {
    if (level.empty()) return;
    engine::GameObject* instance = engine::Resources::Instantiate(level, transform);
    if (!instance) {
        engine::Log::Warning("ModeLevelLoader: no level content \"" + level + "\"; nothing is loaded", this);
        return;
    }
    // The content's own name, without the copy's mark.
    constexpr std::string_view kCopyMark = "(Clone)";
    std::string name = instance->Name();
    // Cuts seven characters only when they are the mark: "Plane_Level1(Clone)" becomes
    // "Plane_Level1", while an unmarked name passes unchanged.
    if (name.ends_with(kCopyMark)) name.resize(name.size() - kCopyMark.size());
    instance->SetName(name);
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    if (!rule) return;
    // Only an empty slot is filled, so roads the rule already holds win.
    if (!rule->skyRoads) rule->skyRoads = instance->GetComponentInChildren<SkyRoads>(true);
    if (!rule->trafficSystem) rule->trafficSystem = instance->GetComponentInChildren<EasyTrafficSystem>(true);
}
