// Per-frame cost of the object model: updates, messages by name and scene loading.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/scene_loader.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// The load for all three benchmarks. Its methods do a single addition each, so the time measured
// is almost wholly the engine's cost of reaching them.
class Spinner : public Behaviour {
    ENGINE_COMPONENT(Spinner, Behaviour)
public:
    float angle = 0;
    int hits = 0;
    void Update() override { angle += 1.0f; }
    void Hit() { ++hits; }
};

// These names are what the strings elsewhere refer to: the scene text uses "Spinner" and "angle",
// and the message benchmark sends "Hit". Renaming one means changing both places.
ENGINE_REGISTER(Spinner)
void Spinner::Reflect(TypeBuilder<Spinner>& t) { t.Field("angle", &Spinner::angle).Method("Hit", &Spinner::Hit); }

// Writes a one-scene content folder and returns its path. 1000 roots with 4 children each give
// 5000 objects, every one carrying a Spinner. The scene stream closes on return, before the
// caller's World is built on the folder.
std::string BenchContent() {
    auto dir = std::filesystem::temp_directory_path() / "missions-bench-content";
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "build.json") << R"({ "scenes": ["Big"] })";
    std::ofstream scene(dir / "scenes" / "Big.scene.json");
    scene << R"({ "name": "Big", "objects": [)";
    for (int i = 0; i < 1000; ++i) {
        // The comma goes before each entry except the first, as JSON allows none after the last.
        scene << (i ? "," : "") << R"({ "name": "Root)" << i
              << R"(", "transform": { "position": [1, 2, 3] }, "components": [ { "type": "Spinner", "angle": 2 } ], "children": [)";
        for (int k = 0; k < 4; ++k) scene << (k ? "," : "") << R"({ "name": "Child", "components": [ { "type": "Spinner" } ] })";
        scene << "] }";
    }
    scene << "] }";
    return dir.string();
}

void BM_FrameWith10000Updates(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World world(BenchContent());
    for (int i = 0; i < 10000; ++i) GameObject::Create("S")->AddComponent<Spinner>();
    // One untimed step first, so that work done only on the new components' first frame stays out
    // of the measurement.
    world.Step(1.0 / 60);
    for (auto _ : state) world.Step(1.0 / 60);
}
BENCHMARK(BM_FrameWith10000Updates)->Unit(benchmark::kMicrosecond);

void BM_SendMessageToFiveComponents(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World world(BenchContent());
    auto* go = GameObject::Create("Target");
    for (int i = 0; i < 5; ++i) go->AddComponent<Spinner>();
    // One iteration is one message to the object, so the figure covers all five components
    // together, not each.
    for (auto _ : state) go->SendMessage("Hit");
}
BENCHMARK(BM_SendMessageToFiveComponents);

void BM_LoadSceneOf5000Objects(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World world(BenchContent());
    // Both the request and the loader's advance are timed; no frame is stepped in between.
    for (auto _ : state) {
        SceneManager::LoadScene("Big");
        world.Loader().Advance();
    }
}
BENCHMARK(BM_LoadSceneOf5000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
