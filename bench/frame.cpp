// Steady frames of the shipped game, headless: the title, the garage, career levels 1, 13 (a bus
// level) and 25 and the first level of every other mode, each loaded from the real content and
// stepped past its start-up before timing; and the load of career level 25 and of the first level
// of every other mode from a fresh start until its first frame has run. Besides the time, each run
// counts the heap allocations (operator new) made per frame while timed: a steady frame should
// make none.
//
// Under callgrind (bench/callgrind_frames.sh) only the timed frames and the load are counted, each
// case dumped on its own, so that the instructions a frame and a load take can be read exactly.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>

#include "bench/counted_stretch.h"
#include "engine/assets/scene_loader.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "framework/data/level_data_record.h"
#include "framework/data/mode_data_record.h"

namespace {

std::atomic<long long> allocations{0};
// Set while the steady frames are timed: each allocation then also passes through
// AllocationInTimedFrame, the place for a debugger's breakpoint to find who allocates.
std::atomic<bool> timing{false};

}  // namespace

extern "C" __attribute__((noinline)) void AllocationInTimedFrame() { asm volatile(""); }

// Counting replacements of the global allocation functions; the shared libraries of the engine and
// the game resolve to these as well. GCC takes free() inside operator delete for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (timing.load(std::memory_order_relaxed)) AllocationInTimedFrame();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (timing.load(std::memory_order_relaxed)) AllocationInTimedFrame();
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
// Under callgrind fewer frames say as much: the counts do not vary from frame to frame.
int TimedFrames() { return RUNNING_ON_VALGRIND ? 300 : 1500; }
const int kTimedFrames = TimedFrames();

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
        // The clear day: the weather is drawn at random otherwise.
        Settings::Set("weather.forcePreset", 1);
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

void TimeSteadyFrames(benchmark::State& state, GameWorld& game, const std::string& name) {
    game.Step(kWarmUpFrames);
    // The stretch's label is made before counting starts: it is the bench's, not the frame's.
    std::string label = name + " frames=" + std::to_string(kTimedFrames);
    long long before = allocations.load();
    long long made = 0;
    {
        CountedStretch counted(std::move(label));
        timing = true;
        for (auto _ : state) game.Step(1);
        timing = false;
        made = allocations.load() - before;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(made) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_TitleFrame(benchmark::State& state) {
    GameWorld game;
    game.Load("Cover");
    TimeSteadyFrames(state, game, "Title");
}

void BM_GarageFrame(benchmark::State& state) {
    GameWorld game;
    game.Load("Garage");
    TimeSteadyFrames(state, game, "Garage");
}

void ChooseCareerLevel(int level) {
    auto mode = Main::Sington()->GetNowModeData(false);
    mode->SetNowlevel(level);
    mode->SetNowLevelData(Main::Sington()->GetNowModeLevelData("CareerMode_Level" + std::to_string(level)));
}

void BM_CareerLevelFrame(benchmark::State& state) {
    GameWorld game;
    ChooseCareerLevel(static_cast<int>(state.range(0)));
    game.Load("ingame");
    TimeSteadyFrames(state, game, "CareerLevel" + std::to_string(state.range(0)));
}

// The first level of a mode (1 career, 2 small car in the city, 3 truck, 4 forklift, 5 plane,
// 6 construction crane).
void BM_ModeLevelFrame(benchmark::State& state) {
    GameWorld game;
    Main::Sington()->SetNowMode(static_cast<int>(state.range(0)));
    game.Load("ingame");
    TimeSteadyFrames(state, game, "Mode" + std::to_string(state.range(0)) + "Level1");
}

// From a fresh world to career level 25's first frame: the level scene read, built and started.
void BM_LoadCareerLevel25(benchmark::State& state) {
    for (auto _ : state) {
        CountedStretch counted("LoadCareerLevel25");
        GameWorld game;
        ChooseCareerLevel(25);
        game.Load("ingame");
        game.Step(1);
    }
}

// From a fresh world to the first frame of a mode's first level (the mode numbers as above): the
// level scene read and built, the mode's display chosen and its level loaded.
void BM_LoadModeLevel(benchmark::State& state) {
    for (auto _ : state) {
        CountedStretch counted("LoadMode" + std::to_string(state.range(0)) + "Level1");
        GameWorld game;
        Main::Sington()->SetNowMode(static_cast<int>(state.range(0)));
        game.Load("ingame");
        game.Step(1);
    }
}

}  // namespace

BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);
BENCHMARK(BM_GarageFrame)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);
BENCHMARK(BM_CareerLevelFrame)->Arg(1)->Arg(13)->Arg(25)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);
BENCHMARK(BM_ModeLevelFrame)->DenseRange(2, 6)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames);
BENCHMARK(BM_LoadCareerLevel25)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadModeLevel)->DenseRange(2, 6)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
