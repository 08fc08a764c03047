// Records the modes' input scripts: the autopilot drives the small car of the small-car mode and
// flies the plane of the plane mode of the shipped level scene from ring to ring, and hauls the
// truck mode's trailer to its depot, on the stepped clock; every change of the axes is written as
// an "axis" line at its time since the level opened (after the half second the tests step before
// they play it). A ring run's recording stops once `rings` rings are passed; the controls are then
// let go, and the run goes on to its time-out. The truck's stops with the win.
//
//   record_mode_drives OUT_FOLDER [RINGS [trace]]
//
// Writes OUT_FOLDER/SmallCar.input, Plane.input and Truck.input; exits non-zero when a run falls short.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "app/drive_scripts/axis_script.h"
#include "app/mode_drives/mode_autopilot.h"
#include "engine/assets/scene_loader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "levels/car_park_game_rule.h"

namespace {

constexpr double kFrame = 0.02;
// The tests replay under the same seed (tests/levels/modes/ring_run_test.cpp).
constexpr std::uint32_t kSeed = 2027;

struct Outcome {
    bool won = false;
    int rings = 0;
    double seconds = 0;
    std::string script;
};

Outcome Record(const std::string& content, int mode, int rings, bool trace) {
    auto dataDir = std::filesystem::temp_directory_path() / ("ring-run-" + std::to_string(mode));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    GameDataAccess::ResetDataManager();
    engine::Prefs::Open(dataDir.string());
    Outcome outcome;
    {
        engine::World world(content);
        engine::Random::InitState(kSeed);
        Main::Sington()->GetUserData()->SetNowMode(mode);
        engine::SceneManager::LoadScene("ingame");
        world.Loader().Advance();
        for (int i = 0; i < 25; ++i) world.Step(kFrame);
        const double start = engine::Time::realtimeSinceStartup;

        const bool plane = mode == 5, truck = mode == 3;
        AxisScript script(std::string("# The ") + (plane ? "plane" : truck ? "truck" : "small-car") +
                          " mode's drive, recorded by record_mode_drives: times from the level's opening.\n");
        ModeAutopilot pilot;
        float held[3] = {0, 0, 0};
        const char* axes[3] = {"Vertical", "Horizontal", "Jump"};
        if (plane) axes[0] = "Vertical_Speed", axes[1] = "Vertical_Pitch", axes[2] = "Horizontal_Roll";
        CarParkGameRule* rule = CarParkGameRule::single.Get();
        for (double t = 0; rule && !rule->isFail && t < 400; t += kFrame) {
            outcome.rings = rule->ingameMission ? rule->ingameMission->completeMissionNumber : 0;
            if (truck ? rule->isCompleted : outcome.rings >= rings) break;
            // Half a frame on, so the replayed change lands on the same frame as here.
            double at = engine::Time::realtimeSinceStartup - start + kFrame / 2;
            float next[3];
            if (plane) {
                ModeAutopilot::FlightControls c = pilot.Fly();
                next[0] = c.throttle, next[1] = c.pitch, next[2] = c.roll;
            } else {
                ModeAutopilot::CarControls c = truck ? pilot.Haul() : pilot.Drive();
                next[0] = c.throttle, next[1] = c.steer, next[2] = c.brake;
            }
            for (int k = 0; k < 3; ++k) script.Hold(at, axes[k], held[k], next[k]);
            world.Step(kFrame);
            rule = CarParkGameRule::single.Get();
            if (trace && static_cast<int>(t / kFrame) % 25 == 0) {
                engine::GameObject* vehicle = ModeAutopilot::Vehicle();
                engine::GameObject* ring = ModeAutopilot::NextRing();
                engine::Vector3 p = vehicle ? vehicle->transform->Position() : engine::Vector3{};
                engine::Vector3 r = ring ? ring->transform->Position() : engine::Vector3{};
                auto* body = vehicle ? vehicle->GetComponent<engine::Rigidbody>() : nullptr;
                double speed = body ? static_cast<double>(body->Velocity().Magnitude()) : 0.0;
                std::printf("  %5.1f s rings %d clock %.1f at (%.1f, %.1f, %.1f) %.1f m/s ring (%.1f, %.1f, %.1f) axes %g %g %g\n",
                            t, outcome.rings, rule ? static_cast<double>(rule->time) : 0.0, p.x, p.y, p.z, speed, r.x, r.y,
                            r.z, held[0], held[1], held[2]);
            }
            outcome.seconds = t;
        }
        if (trace && rule)
            std::printf("  ended: failed %d (%s), won %d\n", rule->isFail ? 1 : 0,
                        rule->failState == CarParkGameRule::FailState::TimeOut ? "time out" : "crashed",
                        rule->isCompleted ? 1 : 0);
        double end = engine::Time::realtimeSinceStartup - start + kFrame / 2;
        for (int k = 0; k < 3; ++k) script.Release(end, axes[k], held[k]);
        outcome.script = script.Text();
        outcome.won = rule && rule->isCompleted;
    }
    engine::Prefs::Close();
    std::filesystem::remove_all(dataDir);
    return outcome;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_FOLDER [RINGS [trace]]\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    const int rings = argc > 2 ? std::stoi(argv[2]) : 12;
    const bool trace = argc > 3;
    // A traced recording shows the game's log beside the trace.
    engine::Log::SetConsoleEnabled(trace);
    std::filesystem::create_directories(out);
    int failed = 0;
    for (auto [mode, name] : {std::pair{2, "SmallCar"}, std::pair{5, "Plane"}, std::pair{3, "Truck"}}) {
        Outcome outcome = Record(MISSIONS_SOURCE_DIR "/content", mode, rings, trace);
        std::printf("%s: %d rings in %.1f s%s\n", name, outcome.rings, outcome.seconds, outcome.won ? ", won" : "");
        if (mode == 3 ? !outcome.won : outcome.rings < rings) {
            ++failed;
            continue;
        }
        std::ofstream(out + "/" + name + ".input") << outcome.script;
    }
    return failed == 0 ? 0 : 1;
}
