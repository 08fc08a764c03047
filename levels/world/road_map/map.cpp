/*
 * Keeps a list of the tile's renderers for showing and hiding it, and turns the tile by a table
 * loaded from the resources. ChooseRotateRandom leaves the exit direction of the chosen turn in
 * outMapVec, from which RoadMapCreator places and enters the next tile.
 */
#include "levels/world/road_map/map.h"

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"

ENGINE_REGISTER(Map)
void Map::Reflect(engine::TypeBuilder<Map>& t) {
    t.Field("easy", &Map::easy)
        .Field("medium", &Map::medium)
        .Field("hard", &Map::hard)
        .Field("list", &Map::list)
        .Field("mapDatas", &Map::mapDatas)
        .Field("is90", &Map::is90)
        .Field("outMapVec", &Map::outMapVec)
        .Method("BatchObj", &Map::BatchObj)
        .Method("SetVisibal", &Map::SetVisibal)
        .Method("SetDisVisibal", &Map::SetDisVisibal);
}

void Map::Awake() {
    list.clear();
    for (engine::Renderer* renderer : gameObject->GetComponentsInChildren<engine::Renderer>(true)) list.push_back(renderer);
    // The method is found by name, so it has to stay registered in Reflect.
    Invoke("BatchObj", 0.1f);
}

void Map::SetRenderers(bool enabled) {
    for (auto& renderer : list)
        if (renderer) renderer->SetEnabled(enabled);
}

void Map::ChooseRotateRandom(engine::Vector2 direction) {
    const char* tablePath = is90 ? kCornerTable : kStraightTable;
    auto* table = engine::Resources::Load<engine::GameObject>(tablePath);
    Map* tableMap = table ? table->GetComponent<Map>() : nullptr;
    if (!tableMap) {
        engine::Log::Error(std::string("Map: the rotation table ") + tablePath + " is missing or has no Map; the tile " +
                               gameObject->Name() + " keeps its turn",
                           gameObject);
        return;
    }
    mapDatas = tableMap->mapDatas;
    for (const MapData& row : mapDatas) {
        // The comparison is exact, so `direction` must be the very grid step the table holds.
        if (!(row.inMap == direction)) continue;
        if (row.outMap.empty() || row.outRotate.size() != row.outMap.size()) {
            engine::Log::Error(std::string("Map: a row of ") + tablePath + " has no turns, or turns and directions differ in number",
                               gameObject);
            return;
        }
        // The two lists are parallel, so one index picks a turn and its exit: with turns {0, 90}
        // and exits {(0, 1), (1, 0)}, k = 1 turns the tile by 90 degrees and stores (1, 0).
        int k = engine::Random::Range(0, static_cast<int>(row.outMap.size()));
        transform->SetEulerAngles({0, row.outRotate[k], 0});
        outMapVec = row.outMap[k];
        return;
    }
}
