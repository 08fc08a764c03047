#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "levels/world/road_map/map.h"

// A driving level laid out from square road tiles on a grid of 130 units. While the level is
// edited, CrearWorld chains randomly chosen tile templates from a start tile, each turned so its
// road continues the one before, and records every tile (template name, position, turn). When the
// level starts, CreatLevel rebuilds the road from that record and the level's weather is set.
class RoadMapCreator : public engine::Behaviour {
    ENGINE_COMPONENT(RoadMapCreator, engine::Behaviour)
public:
    static constexpr float kTileSize = 130;
    static constexpr int kMaxAttempts = 1000;
    static constexpr float kSecondsPerTile = 13;

    bool autoCreat = true;
    std::vector<engine::Ref<engine::GameObject>> maps;
    int easyCount = 0;
    int mediumCount = 0;
    int hardCount = 0;
    int easyCountSave = 0;
    int mediumCountSave = 0;
    int hardCountSave = 0;
    engine::Ref<engine::GameObject> startMap;
    engine::Ref<engine::GameObject> endMap;
    std::vector<engine::Vector2> mapIndex;
    std::vector<engine::Ref<Map>> loadmap;
    int nowIndex = 0;
    engine::Vector2 nowVec;
    int roadNumber = 10;
    // The record, saved with the level.
    std::vector<std::string> mapsName;
    std::vector<engine::Vector3> mapsPosition;
    std::vector<engine::Vector3> mapsAnlge;
    engine::Vector3 startMapPosition;
    engine::Vector3 endMapPosition;
    engine::Vector3 startMapAngle;
    engine::Vector3 endMapAngle;
    float BestTime = 0;
    int weather = 0;  // 0 normal, 1 light snow, 2 heavy snow

    void Start() override;

    // Rebuilds the recorded road under this object (LoadLevel is the same).
    void CreatLevel();
    void LoadLevel() { CreatLevel(); }
    void SaveLevel() {}

    // Authoring.
    void CrearWorld();
    void Clear();
    void CreatOne();
    void ClearAllChild();

private:
    bool CanGenerate() const;
    engine::GameObject* Place(const engine::GameObject& original, engine::Vector3 position, engine::Vector3 angles);
    void ApplyWeather();
};
