// Records one winning input script per career level: the autopilot drives the truck of the shipped
// level scene along the level's targets on the stepped clock (and a plane handed over down its
// airstrip into the landing zone), and every change of the driving axes
// is written as an "axis" line at its time since the level opened. The tests replay the scripts.
//
//   record_career_drives OUT_FOLDER [FIRST [LAST [trace]]]
//
// Writes OUT_FOLDER/LevelN.input; prints each level's outcome and exits non-zero when one is not won.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/scene_loader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "levels/car_park_game_rule.h"
#include "levels/mission_node.h"
#include "app/career_drives/career_autopilot.h"
#include "app/drive_scripts/axis_script.h"
#include "app/career_drives/flight_autopilot.h"
#include "vehicles/user_vehicles.h"

namespace {

constexpr double kFrame = 0.02;

struct Outcome {
    bool won = false;
    double seconds = 0;
    float timeLeft = 0;
    std::string script;
};

// Opens level `n` as the level panel would (the fixture of the tests does the same) and drives it.
Outcome Record(const std::string& content, int n, bool trace) {
    auto dataDir = std::filesystem::temp_directory_path() / ("career-drive-" + std::to_string(n));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    GameDataAccess::ResetDataManager();
    engine::Prefs::Open(dataDir.string());
    Outcome outcome;
    {
        engine::World world(content);
        // The tests replay under the same seed (tests/levels/content/career_level_fixture.h), so
        // the passengers of the bus stops draw alike.
        engine::Random::InitState(1000 + static_cast<std::uint32_t>(n));
        auto mode = Main::Sington()->GetNowModeData(false);
        mode->SetNowlevel(n);
        mode->SetNowLevelData(Main::Sington()->GetNowModeLevelData("CareerMode_Level" + std::to_string(n)));
        engine::SceneManager::LoadScene("ingame");
        world.Loader().Advance();
        for (int i = 0; i < 3; ++i) world.Step(kFrame);
        const double start = engine::Time::realtimeSinceStartup;

        CareerAutopilot pilot;
        CareerAutopilot::Controls held;
        FlightAutopilot flightPilot;
        FlightAutopilot::Controls flying;
        bool flown = false;
        AxisScript script("# Career level " + std::to_string(n) +
                          ", recorded by record_career_drives: times from the level's opening.\n");
        CarParkGameRule* rule = CarParkGameRule::single.Get();
        double limit = rule ? rule->time + 5 : 0;
        for (double t = 0; rule && t < limit && !rule->isCompleted; t += kFrame) {
            if (rule->isFail) break;
            // Half a frame on, so the replayed change lands on the same frame as here.
            double at = engine::Time::realtimeSinceStartup - start + kFrame / 2;
            // Once a plane is handed over, the stick flies it and the pedals rest.
            FlightAutopilot::Controls nextFlight = flightPilot.Next();
            flown = flown || FlightAutopilot::Plane() != nullptr;
            CareerAutopilot::Controls next = flown ? CareerAutopilot::Controls{} : pilot.Next();
            script.Hold(at, "Vertical_Speed", flying.throttle, nextFlight.throttle);
            script.Hold(at, "Vertical_Pitch", flying.pitch, nextFlight.pitch);
            script.Hold(at, "Horizontal_Roll", flying.roll, nextFlight.roll);
            script.Hold(at, "Vertical", held.throttle, next.throttle);
            script.Hold(at, "Horizontal", held.steer, next.steer);
            script.Hold(at, "Jump", held.brake, next.brake);
            world.Step(kFrame);
            rule = CarParkGameRule::single.Get();
            if (trace && static_cast<int>(t / kFrame) % 25 == 0) {
                MissionNode* target = CareerAutopilot::RunningTarget();
                UserVehicles* registry = UserVehicles::Existing();
                engine::GameObject* truck = registry ? registry->nowUserCar.Get() : nullptr;
                engine::Vector3 at = truck ? truck->transform->Position() : engine::Vector3{};
                engine::Vector3 goal = target ? target->transform->Position() : engine::Vector3{};
                std::printf("  %5.1f s vehicle (%.1f, %.1f, %.1f) target %s (%.1f, %.1f) controls %g %g %g flight %g %g %g\n",
                            t, at.x, at.y, at.z, target ? target->nodeName.c_str() : "-", goal.x, goal.z, held.throttle,
                            held.steer, held.brake, flying.throttle, flying.pitch, flying.roll);
            }
            outcome.seconds = t;
        }
        double end = engine::Time::realtimeSinceStartup - start + kFrame / 2;
        float released[6] = {1, 1, 1, 1, 1, 1};  // written whatever was held last
        script.Release(end, "Vertical", released[0]);
        script.Release(end, "Horizontal", released[1]);
        script.Release(end, "Jump", released[2]);
        if (flying != FlightAutopilot::Controls{}) {
            script.Release(end, "Vertical_Speed", released[3]);
            script.Release(end, "Vertical_Pitch", released[4]);
            script.Release(end, "Horizontal_Roll", released[5]);
        }
        outcome.won = rule && rule->isCompleted;
        outcome.timeLeft = rule ? rule->time : 0;
        outcome.script = script.Text();
        engine::Input::SetAxisOverride("Vertical", 0);
        engine::Input::SetAxisOverride("Horizontal", 0);
        engine::Input::SetAxisOverride("Jump", 0);
        for (const char* axis : {"Vertical_Speed", "Vertical_Pitch", "Horizontal_Roll"}) engine::Input::SetAxisOverride(axis, 0);
    }
    engine::Prefs::Close();
    std::filesystem::remove_all(dataDir);
    return outcome;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_FOLDER [FIRST [LAST]]\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    const int first = argc > 2 ? std::stoi(argv[2]) : 1;
    const int last = argc > 3 ? std::stoi(argv[3]) : 40;
    // Any fourth argument prints the truck, its target and the controls twice a second.
    const bool trace = argc > 4;
    engine::Log::SetConsoleEnabled(false);
    std::filesystem::create_directories(out);
    int failed = 0;
    for (int n = first; n <= last; ++n) {
        Outcome outcome = Record(MISSIONS_SOURCE_DIR "/content", n, trace);
        std::printf("Level%d: %s after %.1f s, %.1f s left\n", n, outcome.won ? "won" : "NOT WON", outcome.seconds,
                    static_cast<double>(outcome.timeLeft));
        if (!outcome.won) {
            ++failed;
            continue;
        }
        std::ofstream(out + "/Level" + std::to_string(n) + ".input") << outcome.script;
    }
    return failed == 0 ? 0 : 1;
}
