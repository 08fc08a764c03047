// Steady frames of the shipped game, headless: the title, the garage and career level 25, each
// loaded from the real content and stepped past its start-up before timing. Besides the time, each
// run counts the heap allocations (operator new) made per frame while timed: a steady frame should
// make none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>

#include "engine/assets/scene_loader.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "framework/data/level_data_record.h"
#include "framework/data/mode_data_record.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

// Counting replacements of the global allocation functions; the shared libraries of the engine and
// the game resolve to these as well. GCC takes free() inside operator delete for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kWarmUpFrames = 180;
// Level 25 allows 60 s: 1500 frames stay well inside it, so every timed frame is an idle frame
// of the running level.
constexpr int kTimedFrames = 1500;

// A world over the shipped content with its preferences in a fresh temporary folder.
class GameWorld {
public:
    GameWorld() {
        Log::SetConsoleEnabled(false);
        dataDir_ = std::filesystem::temp_directory_path() / ("missions-bench-frame-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        Prefs::Open(dataDir_.string());
        GameDataAccess::ResetDataManager();
        world_ = std::make_unique<World>(std::string(MISSIONS_SOURCE_DIR) + "/content");
    }
    ~GameWorld() {
        world_.reset();
        GameDataAccess::ResetDataManager();
        Prefs::Close();
        std::error_code error;
        std::filesystem::remove_all(dataDir_, error);
    }
    void Load(const std::string& scene) {
        SceneManager::LoadScene(scene);
        world_->Loader().Advance();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world_->Step(kFrameSeconds);
    }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<World> world_;
};

void TimeSteadyFrames(benchmark::State& state, GameWorld& game) {
    game.Step(kWarmUpFrames);
    long long before = allocations.load();
    for (auto _ : state) game.Step(1);
    long long made = allocations.load() - before;
    state.counters["allocations_per_frame"] =
        static_cast<double>(made) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_TitleFrame(benchmark::State& state) {
    GameWorld game;
    game.Load("Cover");
    TimeSteadyFrames(state, game);
}

void BM_GarageFrame(benchmark::State& state) {
    GameWorld game;
    game.Load("Garage");
    TimeSteadyFrames(state, game);
}

void BM_CareerLevel25Frame(benchmark::State& state) {
    GameWorld game;
    auto mode = Main::Sington()->GetNowModeData(false);
    mode->SetNowlevel(25);
    mode->SetNowLevelData(Main::Sington()->GetNowModeLevelData("CareerMode_Level25"));
    game.Load("ingame");
    TimeSteadyFrames(state, game);
}

}  // namespace

BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);
BENCHMARK(BM_GarageFrame)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);
BENCHMARK(BM_CareerLevel25Frame)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);

BENCHMARK_MAIN();
