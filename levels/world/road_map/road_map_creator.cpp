/*
 * Lays a road tile by tile and replays it later from a record. CrearWorld resets the state with
 * Clear, lets CreatOne extend the chain, then adds the start and end tiles; nowVec is the cell
 * reached so far and the last entry of loadmap tells where the road leaves it. CreatOne appends to
 * mapsName, mapsPosition and mapsAnlge together, so index i means the same tile in all three.
 * CreatLevel needs only that record, the two end poses and the templates, not loadmap or nowVec.
 */
#include "levels/world/road_map/road_map_creator.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "levels/weather/scene_changer.h"

ENGINE_REGISTER(RoadMapCreator)
void RoadMapCreator::Reflect(engine::TypeBuilder<RoadMapCreator>& t) {
    t.Field("autoCreat", &RoadMapCreator::autoCreat)
        .Field("maps", &RoadMapCreator::maps)
        .Field("easyCount", &RoadMapCreator::easyCount)
        .Field("mediumCount", &RoadMapCreator::mediumCount)
        .Field("hardCount", &RoadMapCreator::hardCount)
        .Field("easyCountSave", &RoadMapCreator::easyCountSave)
        .Field("mediumCountSave", &RoadMapCreator::mediumCountSave)
        .Field("hardCountSave", &RoadMapCreator::hardCountSave)
        .Field("startMap", &RoadMapCreator::startMap)
        .Field("endMap", &RoadMapCreator::endMap)
        .Field("mapIndex", &RoadMapCreator::mapIndex)
        .Field("loadmap", &RoadMapCreator::loadmap)
        .Field("nowIndex", &RoadMapCreator::nowIndex)
        .Field("nowVec", &RoadMapCreator::nowVec)
        .Field("roadNumber", &RoadMapCreator::roadNumber)
        .Field("mapsName", &RoadMapCreator::mapsName)
        .Field("mapsPosition", &RoadMapCreator::mapsPosition)
        .Field("mapsAnlge", &RoadMapCreator::mapsAnlge)
        .Field("startMapPosition", &RoadMapCreator::startMapPosition)
        .Field("endMapPosition", &RoadMapCreator::endMapPosition)
        .Field("startMapAngle", &RoadMapCreator::startMapAngle)
        .Field("endMapAngle", &RoadMapCreator::endMapAngle)
        .Field("BestTime", &RoadMapCreator::BestTime)
        .Field("weather", &RoadMapCreator::weather)
        .Method("CreatLevel", &RoadMapCreator::CreatLevel)
        .Method("LoadLevel", &RoadMapCreator::LoadLevel)
        .Method("SaveLevel", &RoadMapCreator::SaveLevel)
        .Method("CrearWorld", &RoadMapCreator::CrearWorld)
        .Method("Clear", &RoadMapCreator::Clear)
        .Method("CreatOne", &RoadMapCreator::CreatOne)
        .Method("ClearAllChild", &RoadMapCreator::ClearAllChild);
}

namespace {

// The cell's y becomes the world's z, the ground being flat: cell (1, 2) lies at (130, 0, 260).
engine::Vector3 GridToWorld(engine::Vector2 cell) {
    return {cell.x * RoadMapCreator::kTileSize, 0, cell.y * RoadMapCreator::kTileSize};
}

}  // namespace

void RoadMapCreator::Start() {
    if (autoCreat) CreatLevel();
    ApplyWeather();
}

// The scene's weather component holds the presets; a level without one keeps its sky.
void RoadMapCreator::ApplyWeather() {
    auto* sky = engine::FindObjectOfType<SceneChanger>();
    if (!sky) return;
    // Any other number leaves the sky as it is.
    switch (weather) {
        case 0: sky->SetNormal(); break;
        case 1: sky->SetSmallSnow(); break;
        case 2: sky->SetBigSnow(); break;
        default: break;
    }
}

// Gives the copy its pose before it gets a parent, so position and angles are world values. The
// name is set to the template's own, the key by which the record refers to tiles.
engine::GameObject* RoadMapCreator::Place(const engine::GameObject& original, engine::Vector3 position,
                                          engine::Vector3 angles) {
    engine::GameObject* tile = engine::Instantiate(&original);
    tile->SetName(original.Name());
    tile->transform->SetPosition(position);
    tile->transform->SetEulerAngles(angles);
    tile->transform->SetParent(transform, true);
    return tile;
}

// Only adds tiles and does not enter them in loadmap, so Clear will not find them; ClearAllChild
// removes them.
void RoadMapCreator::CreatLevel() {
    size_t count = mapsName.size();
    if (mapsPosition.size() != count || mapsAnlge.size() != count) {
        // Cuts to the shortest list so that no index runs past an end: 12 names, 12 positions and
        // 11 angles rebuild 11 tiles.
        count = std::min({count, mapsPosition.size(), mapsAnlge.size()});
        engine::Log::Error("RoadMapCreator: the recorded names, positions and angles differ in number; " +
                               std::to_string(count) + " tiles are rebuilt",
                           gameObject);
    }
    std::set<std::string> unknown;
    for (size_t i = 0; i < count; ++i) {
        bool found = false;
        for (auto& original : maps)
            if (original && original->Name() == mapsName[i]) {
                Place(*original, mapsPosition[i], mapsAnlge[i]);
                found = true;
            }
        // insert reports whether the name is new, so a missing template used by many tiles is
        // logged once.
        if (!found && unknown.insert(mapsName[i]).second)
            engine::Log::Warning("RoadMapCreator: no tile template named " + mapsName[i] + "; its places stay empty",
                                 gameObject);
    }
    if (startMap) Place(*startMap, startMapPosition, startMapAngle);
    if (endMap) Place(*endMap, endMapPosition, endMapAngle);
}

// Returns the chain to its beginning, so that the next CreatOne starts from cell (0, 0) again. The
// tiles are destroyed before loadmap is emptied, since it holds the references to them. After
// CrearWorld that includes the start and end tiles.
void RoadMapCreator::Clear() {
    nowIndex = 0;
    nowVec = {0, 0};
    for (auto& tile : loadmap)
        if (tile) engine::DestroyImmediate(tile->gameObject);
    mapIndex.clear();
    loadmap.clear();
    mapsName.clear();
    mapsPosition.clear();
    mapsAnlge.clear();
}

void RoadMapCreator::ClearAllChild() {
    // The children are gathered first because destroying one while counting through them would
    // shift the indices.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < transform->ChildCount(); ++i) children.push_back(transform->GetChild(i)->gameObject);
    for (engine::GameObject* child : children) engine::DestroyImmediate(child);
}

void RoadMapCreator::CreatOne() {
    if (maps.empty()) {
        engine::Log::Error("RoadMapCreator: no tile templates in maps", gameObject);
        return;
    }
    engine::GameObject* original = maps[engine::Random::Range(0, static_cast<int>(maps.size()))].Get();
    Map* kind = original ? original->GetComponent<Map>() : nullptr;
    if (!kind) {
        engine::Log::Error("RoadMapCreator: a tile template of maps is missing or has no Map", gameObject);
        return;
    }
    // A template of several classes uses one tile of each, up to the first class used up.
    for (auto [inClass, left] : {std::pair{kind->easy, &easyCountSave}, std::pair{kind->medium, &mediumCountSave},
                                 std::pair{kind->hard, &hardCountSave}}) {
        if (!inClass) continue;
        // An attempt that draws a used-up class places nothing, which is why CrearWorld makes many
        // more attempts than it needs tiles.
        if (*left <= 0) return;
        --*left;
    }
    // The first tile is entered along (0, 1), which puts it in cell (0, 1), next to the start tile
    // at (0, 0). If it then leaves along (1, 0), the second goes to cell (1, 1), at (130, 0, 130).
    engine::Vector2 entering = nowIndex == 0 || loadmap.empty() || !loadmap.back() ? engine::Vector2{0, 1}
                                                                                   : loadmap.back()->outMapVec;
    nowVec = nowVec + entering;
    engine::GameObject* tile = engine::Instantiate(original);
    tile->SetName(original->Name());
    tile->transform->SetPosition(GridToWorld(nowVec));
    // Clears the template's own turn, so a tile for which the table has no row stands unturned.
    tile->transform->SetRotation(engine::Quaternion::Identity());
    Map* placed = tile->GetComponent<Map>();
    placed->ChooseRotateRandom(entering);
    tile->transform->SetParent(transform, true);
    loadmap.push_back(placed);
    mapIndex.push_back(nowVec);
    // Recorded after the turn is chosen, so the rebuilt tile repeats it without drawing again.
    mapsName.push_back(tile->Name());
    mapsPosition.push_back(tile->transform->Position());
    mapsAnlge.push_back(tile->transform->EulerAngles());
    ++nowIndex;
}

// Makes both checks before answering, so one run can report both errors. The explicit test for an
// empty list is needed because all_of is true for one.
bool RoadMapCreator::CanGenerate() const {
    bool templates = !maps.empty() && std::all_of(maps.begin(), maps.end(), [](const engine::Ref<engine::GameObject>& map) {
        return map && map->GetComponent<Map>();
    });
    if (!templates) engine::Log::Error("RoadMapCreator: maps must hold tile templates, each with a Map", gameObject);
    bool ends = startMap && startMap->GetComponent<Map>() && endMap && endMap->GetComponent<Map>();
    if (!ends) engine::Log::Error("RoadMapCreator: the start or end tile is missing or has no Map", gameObject);
    return templates && ends;
}

void RoadMapCreator::CrearWorld() {
    // Checked once: a broken template would otherwise fail every one of the attempts.
    if (!CanGenerate()) return;
    Clear();
    easyCountSave = easyCount;
    mediumCountSave = mediumCount;
    hardCountSave = hardCount;
    if (easyCount >= 0)
        for (int attempt = 0; attempt < kMaxAttempts && easyCountSave >= 0 && mediumCountSave >= 0 && hardCountSave >= 0;
             ++attempt)
            CreatOne();

    engine::GameObject* startTile = Place(*startMap, {0, 0, 0}, {0, 0, 0});
    // Goes in front only now, because CreatOne takes its direction from the back of loadmap. If
    // nothing was chained, the start tile is also the last one and its own outMapVec places the
    // end tile.
    loadmap.insert(loadmap.begin(), startTile->GetComponent<Map>());
    startMapPosition = startTile->transform->Position();
    startMapAngle = startTile->transform->EulerAngles();

    engine::Vector2 leaving = loadmap.back() ? loadmap.back()->outMapVec : engine::Vector2{0, 1};
    nowVec = nowVec + leaving;
    engine::GameObject* endTile = engine::Instantiate(endMap.Get());
    endTile->SetName(endMap->Name());
    endTile->transform->SetPosition(GridToWorld(nowVec));
    // Turns the end tile to suit the direction in which the road arrives: a last tile left along
    // (1, 0) gives 270 degrees, one left along (0, 1) gives 180.
    float turn = 0;
    if (leaving.x == 1) turn = 270;
    if (leaving.x == -1) turn = 90;
    if (leaving.y == 1) turn = 180;
    if (leaving.y == -1) turn = 0;
    endTile->transform->SetLocalEulerAngles({0, turn, 0});
    endTile->transform->SetParent(transform, true);
    loadmap.push_back(endTile->GetComponent<Map>());
    endMapPosition = endTile->transform->Position();
    endMapAngle = endTile->transform->EulerAngles();
    // The start and end tiles are not in mapsName and add no time: 10 chained tiles give 130
    // seconds.
    BestTime = kSecondsPerTile * static_cast<float>(mapsName.size());
}
