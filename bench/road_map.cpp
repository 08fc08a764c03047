// Road map: milliseconds of processor time to rebuild a recorded road of N tiles of the road-map
// level (RoadMapCreator::CreatLevel with the level's own tile templates) and step its first second,
// and to tear that world down again. A cost that grows with the tiles alone shows as the same time
// per tile for every N. Prints figures only; the counters are processor time. Under callgrind
// (bench/callgrind_frames.sh build/default/bench_road_map) each build and each teardown is
// counted on its own, exactly.
#include <benchmark/benchmark.h>

#include <time.h>

#include <memory>
#include <string>

#include "bench/counted_stretch.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "levels/world/road_map/road_map_creator.h"

namespace {

using namespace engine;

double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Costs {
    double build = 0;
    double teardown = 0;
};

// A straight road of `tiles` recorded tiles, rebuilt and run for a second of frames.
Costs BuildAndRun(int tiles) {
    Log::SetConsoleEnabled(false);
    auto world = std::make_unique<World>(std::string(MISSIONS_SOURCE_DIR) + "/content");
    GameObject* level = Resources::Load<GameObject>("Level/RoadMap/RoadMap_Level1");
    auto* record = level ? level->GetComponent<RoadMapCreator>() : nullptr;
    if (!record) return {};
    GameObject* holder = GameObject::Create("Road");
    holder->SetActive(false);
    auto* creator = holder->AddComponent<RoadMapCreator>();
    creator->maps = record->maps;
    creator->startMap = record->startMap;
    creator->endMap = record->endMap;
    for (int i = 0; i < tiles; ++i) {
        creator->mapsName.push_back("RoadStraight");
        creator->mapsPosition.push_back({0, 0, RoadMapCreator::kTileSize * static_cast<float>(i + 1)});
        creator->mapsAnlge.push_back({0, 0, 0});
    }
    creator->endMapPosition = {0, 0, RoadMapCreator::kTileSize * static_cast<float>(tiles + 1)};
    Costs costs;
    double start = ThreadMilliseconds();
    {
        CountedStretch counted("Build tiles=" + std::to_string(tiles));
        holder->SetActive(true);  // Start rebuilds the road
        for (int frame = 0; frame < 60; ++frame) world->Step(1.0 / 60);
    }
    costs.build = ThreadMilliseconds() - start;
    start = ThreadMilliseconds();
    {
        CountedStretch counted("Teardown tiles=" + std::to_string(tiles));
        world.reset();
    }
    costs.teardown = ThreadMilliseconds() - start;
    return costs;
}

void RoadMapRebuild(benchmark::State& state) {
    const int tiles = static_cast<int>(state.range(0));
    Costs total;
    for (auto _ : state) {
        Costs run = BuildAndRun(tiles);
        total.build += run.build;
        total.teardown += run.teardown;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["ms"] = total.build / runs;
    state.counters["ms_per_tile"] = total.build / runs / tiles;
    state.counters["teardown_ms_per_tile"] = total.teardown / runs / tiles;
}
BENCHMARK(RoadMapRebuild)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
