// Records the road of a road-map level: runs the level's RoadMapCreator generation with seeds from
// FIRST_SEED on, keeps the first road that never crosses itself, and writes its record (tile names,
// positions, turns, the start and end tiles, the best time) into the level's file, where the game
// rebuilds it at start.
//
//   record_road_map [LEVEL_PATH [FIRST_SEED]]     (default "Level/RoadMap/RoadMap_Level1", 1)
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "levels/world/road_map/road_map_creator.h"

namespace {

// With the default first seed of 1, the search covers seeds 1 to 500 before giving up.
constexpr int kSeedsTried = 500;

// Keeps three decimals: 1.23456 becomes 1.235. The value is widened to double before scaling, so
// the JSON shows the short decimal and not the long tail of a float. -0.0004 rounds to -0, which
// compares equal to 0 and is returned as plain 0.
double Rounded(float value) {
    double r = std::round(static_cast<double>(value) * 1000.0) / 1000.0;
    return r == 0 ? 0 : r;  // no "-0"
}

nlohmann::ordered_json Vector(engine::Vector3 v) { return {Rounded(v.x), Rounded(v.y), Rounded(v.z)}; }

// The grid cells of the start tile, the placed tiles and the end tile, each used once.
bool NeverCrosses(const RoadMapCreator& creator) {
    // The set starts with the start tile's cell, so a road that comes back to (0, 0) fails like
    // any other repeat. With placed tiles at (0, 1), (1, 1), (1, 0) and an end at (0, 0), the last
    // insert finds the cell taken and the result is false.
    std::set<std::pair<int, int>> cells{{0, 0}};
    // Rounds to the nearest cell instead of truncating, so an index of 0.9999 counts as 1 and not
    // as 0.
    auto cell = [](engine::Vector2 v) { return std::pair{static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y))}; };
    for (engine::Vector2 v : creator.mapIndex)
        if (!cells.insert(cell(v)).second) return false;
    return cells.insert(cell(creator.nowVec)).second;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string level = argc > 1 ? argv[1] : "Level/RoadMap/RoadMap_Level1";
    const int firstSeed = argc > 2 ? std::stoi(argv[2]) : 1;
    const std::string content = std::string(MISSIONS_SOURCE_DIR) + "/content";
    engine::World world(content);
    auto* original = engine::Resources::Load<engine::GameObject>(level);
    // Generation runs on an instance, not on the loaded object itself. A level that fails to load
    // and one without the component both end in the message below.
    RoadMapCreator* creator = original ? engine::Instantiate(original)->GetComponent<RoadMapCreator>() : nullptr;
    if (!creator) {
        std::fprintf(stderr, "record_road_map: %s has no RoadMapCreator\n", level.c_str());
        return 1;
    }
    // Declared outside the loop because its final value tells the outcome: the accepted seed after
    // a break, or firstSeed + kSeedsTried when none passed.
    int seed = firstSeed;
    for (; seed < firstSeed + kSeedsTried; ++seed) {
        // Restarts the random sequence for every attempt, so a seed's draws do not depend on how
        // many seeds were tried before it.
        engine::Random::InitState(static_cast<std::uint32_t>(seed));
        creator->CrearWorld();
        if (NeverCrosses(*creator)) break;
    }
    if (seed == firstSeed + kSeedsTried) {
        std::fprintf(stderr, "record_road_map: every road of seeds %d to %d crosses itself\n", firstSeed, seed - 1);
        return 1;
    }

    const std::string file = content + "/Resources/" + level + ".prefab.json";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // The flags make a parse failure return a discarded value instead of throwing, and let
    // comments through: the file written below opens with two comment lines, so a second run needs
    // this. A file that cannot be opened gives empty text, which is discarded too. The ordered
    // type keeps the keys in their order.
    auto document = nlohmann::ordered_json::parse(text.str(), nullptr, false, true);
    if (document.is_discarded() || !document.contains("components")) {
        std::fprintf(stderr, "record_road_map: %s cannot be read\n", file.c_str());
        return 1;
    }
    for (auto& component : document["components"]) {
        if (component.value("type", "") != "RoadMapCreator") continue;
        component["mapsName"] = creator->mapsName;
        // Starting from empty arrays makes a new recording replace the old one instead of adding
        // to it.
        component["mapsPosition"] = nlohmann::ordered_json::array();
        component["mapsAnlge"] = nlohmann::ordered_json::array();
        // The three lists run in parallel, one entry per tile, so positions and angles must be at
        // least as long as the names.
        for (size_t i = 0; i < creator->mapsName.size(); ++i) {
            component["mapsPosition"].push_back(Vector(creator->mapsPosition[i]));
            component["mapsAnlge"].push_back(Vector(creator->mapsAnlge[i]));
        }
        component["startMapPosition"] = Vector(creator->startMapPosition);
        component["startMapAngle"] = Vector(creator->startMapAngle);
        component["endMapPosition"] = Vector(creator->endMapPosition);
        component["endMapAngle"] = Vector(creator->endMapAngle);
        component["BestTime"] = Rounded(creator->BestTime);
    }
    // Opening truncates the file, so this comes after the search, the parse and the edits: the
    // error returns above leave the old record untouched. The parser drops comments, hence the
    // header lines are written again each time.
    std::ofstream out(file, std::ios::trunc);
    out << "// A level of road tiles; its road is recorded by record_road_map and rebuilt at start.\n"
        << "// Written by scripts/make_road_map_content.py, the road recorded by record_road_map (seed " << seed
        << "): run them again rather than editing this file.\n"
        << document.dump(1) << "\n";
    std::printf("record_road_map: %s, seed %d: %zu tiles, best time %g s\n", level.c_str(), seed,
                creator->mapsName.size(), static_cast<double>(creator->BestTime));
    return 0;
}
