/*
 * Keeps the two target lists of the current InGameMission on behalf of the nodes. Add and Remove
 * both resolve the list through List, so a caller must pass the same isOther to both.
 */
#include "levels/nodes/mission_targets.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "levels/car_park_game_rule.h"
#include "levels/rule/in_game_mission.h"

namespace mission_targets {

namespace {

// Hands out a pointer to the mission's own vector, so edits take effect there directly; null means
// there is no mission to edit.
std::vector<engine::Ref<engine::Transform>>* List(engine::Transform* target, bool isOther) {
    InGameMission* mission = CarParkGameRule::single ? CarParkGameRule::single->ingameMission.Get() : nullptr;
    if (!mission) {
        engine::Log::Warning("No level rule with an InGameMission: " + target->gameObject->Name() +
                                 " is not listed for the guide arrow.",
                             target->gameObject);
        return nullptr;
    }
    return isOther ? &mission->othertarget : &mission->mainTarget;
}

}  // namespace

void Add(engine::Transform* target, bool isOther) {
    if (!target) return;
    auto* list = List(target, isOther);
    if (!list) return;
    // Entries are compared by pointer, so adding a listed transform again changes nothing and one
    // Remove is enough.
    if (std::none_of(list->begin(), list->end(), [target](const auto& entry) { return entry.Get() == target; }))
        list->emplace_back(target);
}

void Remove(engine::Transform* target, bool isOther) {
    if (!target) return;
    auto* list = List(target, isOther);
    if (!list) return;
    std::erase_if(*list, [target](const auto& entry) { return !entry || entry.Get() == target; });
}

}  // namespace mission_targets
