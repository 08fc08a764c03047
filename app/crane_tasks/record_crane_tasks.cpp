// Records one winning input script per distinct yard of the construction-crane free mode: the
// free mode picks its first story level at random, so the tool tries random seeds from 1 on, and
// for each seed whose level shows a yard not yet recorded, the autopilot works the crane of the
// shipped level scene on the stepped clock through both containers, waits for the reward and
// presses NEXT TASK. Every change of the crane sticks is written as an "axis" line and every press
// as a "tap" line, at its time since the level opened. The tests replay the scripts under the
// same seed.
//
//   record_crane_tasks OUT_FOLDER [trace]
//
// Writes OUT_FOLDER/LevelN.input (its first line names the seed); prints each yard's outcome and
// exits non-zero when one is not won.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/crane_tasks/crane_autopilot.h"
#include "catalogue/sr_scenes.h"
#include "app/drive_scripts/axis_script.h"
#include "engine/assets/scene_loader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/math/random.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "framework/data/mode_data_record.h"
#include "framework/data/user_data_record.h"
#include "levels/car_park_game_rule.h"
#include "levels/crane/crane_mode.h"
#include "levels/crane/tile_map_loader.h"

namespace {

constexpr double kFrame = 0.02;
constexpr double kLimit = 150;  // seconds of a task before it counts as not won
constexpr int kSeedLimit = 400;
const char* const kAxes[] = {"CraneHorizontal", "CraneStretchVertical", "CraneCordVertical"};

struct Outcome {
    int level = 0;
    std::string yard;  // the level's map text: levels with the same text are the same yard
    bool won = false;
    double seconds = 0;
    std::string script;
};

// Works the task of the level scene just opened, unless its yard is in `known`.
void Work(std::uint32_t seed, const std::map<std::string, int>& known, bool trace, Outcome& outcome,
          engine::World& world) {
    const int moneyBefore = Main::Sington()->GetUserData()->GetMoney();
    const double start = engine::Time::realtimeSinceStartup;
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    engine::GameObject* level = rule ? rule->levelRoot.Get() : nullptr;
    auto* loader = level ? level->GetComponent<TileMapLoader>() : nullptr;
    if (!loader) return;
    outcome.level = std::stoi(level->Name().substr(5));
    outcome.yard = loader->myLatestMap;
    if (known.count(outcome.yard)) return;

    engine::InputScript taps;
    CraneAutopilot pilot;
    CraneAutopilot::Controls held;
    AxisScript script("# Crane free mode under random seed " + std::to_string(seed) + ": story level " +
                      std::to_string(outcome.level) + ", recorded by record_crane_tasks; times from the level's opening.\n");
    engine::Ref<CraneMode> firstTask;  // none again once the next task has replaced it
    bool taskSeen = false;
    for (double t = 0; t < kLimit && !pilot.Done(); t += kFrame) {
        if (!taskSeen && (firstTask = engine::FindObjectOfType<CraneMode>())) taskSeen = true;
        // Half a frame on, so the replayed change lands on the same frame as here.
        double at = engine::Time::realtimeSinceStartup - start + kFrame / 2;
        std::string tap;
        CraneAutopilot::Controls next = pilot.Next(kFrame, tap);
        script.Hold(at, kAxes[0], held.slew, next.slew);
        script.Hold(at, kAxes[1], held.arm, next.arm);
        script.Hold(at, kAxes[2], held.cord, next.cord);
        if (!tap.empty()) {
            script.Tap(at, tap);
            engine::InputScriptAction press;
            press.seconds = engine::Time::realtimeSinceStartup + kFrame / 2;
            press.target = tap;
            taps.Play({press});
        }
        world.Step(kFrame);
        if (trace && static_cast<int>(t / kFrame) % 50 == 0)
            std::printf("  %5.1f s %s sticks %g %g %g\n", t, pilot.PhaseName(), held.slew, held.arm, held.cord);
        outcome.seconds = t;
    }
    // The next task comes in, in place of the first.
    for (int frame = 0; frame < 150; ++frame) world.Step(kFrame);
    const bool paid = Main::Sington()->GetUserData()->GetMoney() == moneyBefore + 1000;
    auto* nextTask = engine::FindObjectOfType<CraneMode>();
    const bool replaced = !firstTask && nextTask && nextTask->isActive;
    outcome.won = pilot.Done() && paid && replaced;
    if (trace) std::printf("  paid %d, next task %d\n", paid, replaced);
    outcome.script = script.Text();
}

// Starts the free mode under `seed` as the tests do (tests/levels/crane/crane_task_fixture.h), and
// when its level's yard is not in `known`, works it.
Outcome Record(const std::string& content, std::uint32_t seed, const std::map<std::string, int>& known, bool trace) {
    auto dataDir = std::filesystem::temp_directory_path() / ("crane-task-" + std::to_string(seed));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    GameDataAccess::ResetDataManager();
    engine::Prefs::Open(dataDir.string());
    engine::Settings::Reset();
    engine::Settings::Set("ads.rewardedFill", false);
    engine::Settings::Set("ads.bannerFill", false);
    engine::Settings::Set("ads.interstitialFill", false);
    engine::Settings::Set("weather.forcePreset", 1);
    Outcome outcome;
    {
        engine::World world(content);
        Main::Sington()->GetModeData(6)->SetIsunlcok(true);
        Main::Sington()->SetNowMode(6);
        engine::Random::InitState(seed);
        engine::SceneManager::LoadScene(SRScenes::ingame().Name());
        world.Loader().Advance();
        for (int i = 0; i < 3; ++i) world.Step(kFrame);
        Work(seed, known, trace, outcome, world);
        for (const char* axis : kAxes) engine::Input::ClearAxisOverride(axis);
    }
    engine::Prefs::Close();
    std::filesystem::remove_all(dataDir);
    GameDataAccess::ResetDataManager();
    return outcome;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_FOLDER [trace]\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    const bool trace = argc > 2;
    engine::Log::SetConsoleEnabled(false);
    std::filesystem::create_directories(out);
    std::map<std::string, int> known;  // yard text to the level recorded for it
    int failed = 0;
    int misses = 0;
    for (std::uint32_t seed = 1; seed <= kSeedLimit && misses < 60; ++seed) {
        Outcome outcome = Record(MISSIONS_SOURCE_DIR "/content", seed, known, trace);
        if (outcome.level == 0 || outcome.script.empty()) {
            ++misses;
            continue;
        }
        misses = 0;
        known[outcome.yard] = outcome.level;
        std::printf("seed %u, Level%d: %s after %.1f s\n", seed, outcome.level, outcome.won ? "won" : "NOT WON",
                    outcome.seconds);
        if (!outcome.won) {
            ++failed;
            continue;
        }
        std::ofstream(out + "/Level" + std::to_string(outcome.level) + ".input") << outcome.script;
    }
    std::printf("%zu yards\n", known.size());
    return failed == 0 ? 0 : 1;
}
