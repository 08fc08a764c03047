#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector.h"

// Builds a crane yard from a tile-map text: records "index:x:y:z:rx:ry:rz:static" each closed by
// "$", each naming a template of `refTiles`, placed at its position + `MapOffset` + (-500, 0, -500)
// and turned by its whole-degree angles. Static tiles go under "STATIC" (merged by the static mesh
// combiner), the others under "DYNAMIC", both under a root named `mapName`. A malformed record ends
// the load there, with a log line: the tiles made so far stay and the map counts as not loaded.
class TileMapLoader : public engine::Behaviour {
    ENGINE_COMPONENT(TileMapLoader, engine::Behaviour)
public:
    // One parsed record, for the load ordered by distance.
    class Tile {
    public:
        Tile(engine::Vector3 _pos, engine::Vector3 _rot, int _id, const std::string& staticInfo,
             engine::GameObject* _obj, float _distanceFromPoint)
            : pos(_pos), rot(_rot), id(_id), isStatic(staticInfo == "1"), obj(_obj), distanceFromPoint(_distanceFromPoint) {}
        engine::Vector3 pos;
        engine::Vector3 rot;
        int id = 0;
        bool isStatic = false;
        engine::GameObject* obj = nullptr;
        float distanceFromPoint = 0;
    };

    bool LoadAuto = true;
    bool StaticBatching = true;
    bool AddMeshColliders = false;
    bool RemoveLeftovers = true;
    bool PrepareForLightmapping = false;
    engine::Vector3 MapOffset = engine::Vector3::Zero();
    engine::Vector3 MapScale = engine::Vector3::One();
    std::vector<engine::Ref<engine::GameObject>> refTiles;
    std::string mapName;
    bool isMapLoaded = false;
    int currentOptimizationLevelIndex = 0;
    std::string myLatestMap;
    int currentMapIndex = 0;
    engine::Ref<engine::GameObject> nowMAP;

    engine::Vector3 loadMapOffset() const { return MapOffset; }
    void loadMapOffset(engine::Vector3 value);
    engine::Vector3 loadMapScale() const { return MapScale; }
    void loadMapScale(engine::Vector3 value);
    bool loadAutoVal() const { return LoadAuto; }
    void loadAutoVal(bool value) { LoadAuto = value; }
    bool loadStaticBatching() const { return StaticBatching; }
    void loadStaticBatching(bool value) { StaticBatching = value; }
    bool loadAddMeshColliders() const { return AddMeshColliders; }
    void loadAddMeshColliders(bool value) { AddMeshColliders = value; }
    bool loadRemoveLeftovers() const { return RemoveLeftovers; }
    void loadRemoveLeftovers(bool value) { RemoveLeftovers = value; }
    bool loadPrepareForLightmapping() const { return PrepareForLightmapping; }
    void loadPrepareForLightmapping(bool value) { PrepareForLightmapping = value; }

    void LoadMap();
    void LoadMapAsync(int frameSkip);
    void LoadMapAsyncFromPoint(engine::Vector3 point, int objectsPerFrame, int startAsyncAfterObjNr,
                               std::function<void()> callBack);
    // The combiner's optimisation level for `currentOptimizationLevelIndex`.
    std::string OptimizationLevel() const;

    void Start() override;

private:
    struct Record {
        int id = 0;
        engine::Vector3 pos;
        engine::Vector3 rot;
        std::string staticInfo;
    };
    struct Groups {
        engine::GameObject* root = nullptr;
        engine::GameObject* staticGroup = nullptr;
        engine::GameObject* dynamicGroup = nullptr;
    };

    engine::Routine LoadMapRoutine();
    engine::Routine LoadMapAsyncRoutine(int frameSkip);
    engine::Routine LoadMapAsyncFromPointRoutine(engine::Vector3 point, int startAsyncAfterObjNr,
                                                 std::function<void()> callBack);
    Groups MakeGroups(bool craneLayer);
    // The records of the text (the piece after the last "$" is never read).
    std::vector<std::string> Records() const;
    // False, with a log line naming the record, when it is malformed.
    bool Parse(const std::string& text, size_t index, Record& out) const;
    engine::GameObject* Place(const Record& record, engine::Vector3 rotation, bool craneLayer);
    void Finish(const Groups& groups);
};
