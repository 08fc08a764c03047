/*
 * Hides the listed sky roads by switching off their objects shortly after start, through a delayed
 * call that finds the method by its registered name. SearchRoads replaces the list and skips
 * inactive splines, so it has to run while the roads are shown.
 */
#include "levels/world/sky_roads.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(SkyRoads)
void SkyRoads::Reflect(engine::TypeBuilder<SkyRoads>& t) {
    t.Field("roads", &SkyRoads::roads)
        .Method("SetAllRoadNoActive", &SkyRoads::SetAllRoadNoActive)
        .Method("SearchRoads", &SkyRoads::SearchRoads);
}

void SkyRoads::Start() { Invoke("SetAllRoadNoActive", 0.1f); }

void SkyRoads::SetAllRoadNoActive() {
    for (const auto& road : roads)
        if (road) road->gameObject->SetActive(false);
}

void SkyRoads::SearchRoads() {
    roads.clear();
    for (engine::SplinePath* road : gameObject->GetComponentsInChildren<engine::SplinePath>(false)) roads.emplace_back(road);
}
