// The forklift free mode in the game's window, started from saved data that has the mode chosen:
// the player drives the forklift toward the boxes. The screenshot shows the clock, the box counters
// in their colours with the areas' countdowns, the boxes and the forklift, with the fork lever's
// labelled buttons at the right edge, clear of the fork's working area.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/prefs.h"
#include "engine/data/data_prefs.h"
#include "tests/support/game_run_fixture.h"

using namespace engine;

namespace {

using ForkliftModeWindowTest = testing_support::GameRunFixture;

constexpr const char* kDrive = R"(
1.0  axis Vertical 0.4     # toward the boxes
2.5  axis Vertical 0
)";

TEST_F(ForkliftModeWindowTest, ForkliftModeShowsTheAreasTheBoxesAndTheCounters) {
    ASSERT_TRUE(Prefs::Open(DataDir()));
    DataPrefs::WriteInt("UserData_nowMode", 4);
    DataPrefs::WriteBool("Mode4_isunlcok", true);
    Prefs::Close();
    ASSERT_EQ(Run("--scene ingame --seconds 4 --input " + Script(kDrive) + " --screenshot " + Dir() + "/forklift_mode.png"), 0)
        << Log();
    EXPECT_EQ(Log().find("no object at"), std::string::npos) << Log();
    auto shot = LoadShot(Dir() + "/forklift_mode.png");
    ASSERT_NE(shot, nullptr) << Log();
    ASSERT_EQ(shot->Width(), 1280);
    // Blue boxes on the left of the yard, green ones on the right.
    EXPECT_GT(Count(*shot, 360, 420, 500, 560, [](Color32 c) { return c.b > 150 && c.r < 90 && c.g < 130; }), 2500) << "no blue boxes";
    EXPECT_GT(Count(*shot, 780, 420, 920, 560, [](Color32 c) { return c.g > 110 && c.r < 90 && c.b < 90; }), 2500) << "no green boxes";
    // The yellow forklift in the middle.
    EXPECT_GT(Count(*shot, 560, 400, 720, 660, [](Color32 c) { return c.r > 180 && c.g > 140 && c.b < 90; }), 1500) << "no forklift";
    // The red area's countdown under the red count.
    EXPECT_GT(Count(*shot, 762, 153, 858, 179, [](Color32 c) { return c.r > 200 && c.g < 140 && c.b < 120; }), 60) << "no red countdown";
    // The fork lever's buttons, labelled, at the right edge above the horn; none of them over the
    // fork and the boxes in the middle of the view.
    auto label = [](Color32 c) { return c.r > 245 && c.g > 245 && c.b > 245; };
    EXPECT_GT(Count(*shot, 1112, 207, 1228, 293, label), 40) << "no FORK UP label";
    EXPECT_GT(Count(*shot, 1112, 307, 1228, 393, label), 40) << "no FORK DN label";
    EXPECT_LT(Count(*shot, 692, 300, 800, 640, label), 10) << "a control over the fork's working area";
}

}  // namespace
