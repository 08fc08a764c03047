#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/math/vector.h"
#include "engine/render/renderer.h"

// One row of a road tile's rotation table: for a road entering in direction `inMap` (a grid step
// such as (0, 1)), the turns about the vertical axis the tile may take and, for each, the direction
// in which the road then leaves it.
struct MapData {
    engine::Vector2 inMap;
    std::vector<float> outRotate;
    std::vector<engine::Vector2> outMap;

    static void Reflect(engine::RecordBuilder<MapData>& b) {
        b.Field("inMap", &MapData::inMap).Field("outRotate", &MapData::outRotate).Field("outMap", &MapData::outMap);
    }
};

// A square road tile of the road-map creator: its difficulty classes and the way its road can turn.
// Corner tiles (is90) turn by the table "RoadMapData/90Road", the others by "RoadMapData/0Road".
class Map : public engine::Behaviour {
    ENGINE_COMPONENT(Map, engine::Behaviour)
public:
    static constexpr const char* kCornerTable = "RoadMapData/90Road";
    static constexpr const char* kStraightTable = "RoadMapData/0Road";

    bool easy = false;
    bool medium = false;
    bool hard = false;
    std::vector<engine::Ref<engine::Renderer>> list;
    std::vector<MapData> mapDatas;
    bool is90 = false;
    engine::Vector2 outMapVec;

    void Awake() override;
    // The engine draws each renderer by itself; there is no mesh combiner to hand the tile to.
    void BatchObj() {}
    void SetVisibal() { SetRenderers(true); }
    void SetDisVisibal() { SetRenderers(false); }
    // Turns the tile so that a road entering in `direction` goes on through it, picking one of the
    // table's turns at random; with no row for `direction` the tile stays as it is.
    void ChooseRotateRandom(engine::Vector2 direction);

private:
    void SetRenderers(bool enabled);
};
