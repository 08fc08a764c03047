// The free modes won in the built game, headless, through the player's controls only: the recorded
// input scripts of the level tests (ring runs, forklift) played from the moment the level scene
// opens on a fresh install with the mode chosen. The small car and the plane pass at least ten
// rings before the clock runs out, and the run's rings are saved toward their achievement when it
// ends; the forklift delivers both red boxes, its win panel opens and the reward is saved once.
// The same levels without input fail and save nothing.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>

#include "engine/core/prefs.h"
#include "engine/data/data_prefs.h"
#include "tests/support/game_run_fixture.h"

using namespace engine;

namespace {

struct ModeRun {
    const char* name;
    int mode;
    const char* script;  // from the source tree's top
    double shift;        // the level test starts its script this long after the level opened
    double seconds;      // stepped time the run is given
    double idleSeconds;  // and the run without input: past the level's clock
    const char* level;   // its level record
};

void PrintTo(const ModeRun& run, std::ostream* out) { *out << run.name; }

// The ring runs' seeds are those their recordings were made under.
constexpr ModeRun kRuns[] = {
    {"SmallCar", 2, "tests/levels/modes/mode_drives/SmallCar.input", 0.5, 240, 90, "SmallCar_Level1"},
    {"Plane", 5, "tests/levels/modes/mode_drives/Plane.input", 0.5, 200, 90, "Plane_Level1"},
    {"Forklift", 4, "tests/levels/forklift/forklift_level1.input", 0.6, 100, 250, "Forklift_Level1"},
};

class ModeWinsRunTest : public testing_support::GameRunFixture, public testing::WithParamInterface<ModeRun> {
protected:
    // A fresh install that has the mode open and chosen.
    void ChooseMode(int mode) {
        std::filesystem::create_directories(DataDir());
        ASSERT_TRUE(Prefs::Open(DataDir()));
        DataPrefs::WriteInt("UserData_nowMode", mode);
        DataPrefs::WriteBool("Mode" + std::to_string(mode) + "_isunlcok", true);
        Prefs::Close();
    }
    // The level scene for the run's seconds, with the script when given.
    std::string Play(const ModeRun& run, const std::string& script) {
        ChooseMode(run.mode);
        // The recordings were made on the level tests' stepped clock of 0.02 s frames.
        return RunHeadless(script.empty() ? run.idleSeconds : run.seconds,
                           "--scene ingame --set app.randomSeed=2027 --set app.headlessFrameSeconds=0.02", script);
    }
    static bool IsRingRun(const ModeRun& run) { return run.mode != 4; }
    // The achievement the run's rings count toward.
    static std::string RingAchievement(const ModeRun& run) { return run.mode == 5 ? "Achievement4" : "Achievement9"; }
    static std::string Ended(const ModeRun& run) { return std::string("the level ") + run.level + " ended: "; }
};

TEST_P(ModeWinsRunTest, TheRecordedDriveThroughTheControlsWinsAndTheRewardIsSaved) {
    const ModeRun& run = GetParam();
    const std::string script = RecordedScript(run.script, run.shift);
    ASSERT_FALSE(script.empty()) << "no recording at " << run.script;
    ASSERT_EQ(script.find(" console "), std::string::npos) << "controls only";
    const std::string log = Play(run, script);
    EXPECT_EQ(Count(log, "no object at"), 0u) << "a tap missed its button";
    EXPECT_EQ(Count(log, "unknown axis"), 0u);
    if (IsRingRun(run)) {
        const std::size_t rings = Count(log, "EnterTarget:");
        EXPECT_GE(rings, 10u) << log;
        EXPECT_EQ(Count(log, Ended(run) + "failed: time out"), 1u) << "the run ends on its clock\n" << log;
        // The run's rings counted toward the mode's achievement, the best small-car run kept.
        EXPECT_EQ(PrefFloat(RingAchievement(run) + "_nowValue", 0), static_cast<float>(rings));
        if (run.mode == 2) {
            EXPECT_EQ(PrefFloat("Achievement10_nowValue", 0), static_cast<float>(rings));
        }
    } else {
        EXPECT_EQ(Count(log, Ended(run) + "won with"), 1u) << log;
        const int money = PrefInt("UserData_money");
        EXPECT_GT(money, 2000 + 120) << "a star at least and the time left, paid into the saved money";
        EXPECT_EQ(PrefInt(std::string(run.level) + "_isCompleted", 0), 1);
        EXPECT_GE(PrefInt(std::string(run.level) + "_nowStars", 0), 1);
    }
}

TEST_P(ModeWinsRunTest, WithoutInputTheLevelFailsAndNothingIsSaved) {
    const ModeRun& run = GetParam();
    const std::string log = Play(run, "");
    EXPECT_EQ(Count(log, Ended(run) + "failed: time out"), 1u) << log;
    EXPECT_EQ(Count(log, "won with"), 0u);
    EXPECT_EQ(Count(log, "EnterTarget:"), 0u);
    EXPECT_EQ(PrefFloat(RingAchievement(run) + "_nowValue", 0), 0.0f);
    EXPECT_EQ(PrefInt("UserData_money", 2000), 2000) << "nothing paid";
    EXPECT_EQ(PrefInt(std::string(run.level) + "_isCompleted", 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeWinsRunTest, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<ModeRun>& info) { return std::string(info.param.name); });

}  // namespace
