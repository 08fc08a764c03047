// The truck mode in the game's window: the truck backing up to the blue trailers of the yard, one
// of them behind it with its hitch bay, the distance and the clock of the mode's display above.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/prefs.h"
#include "tests/support/game_run_fixture.h"

using namespace engine;

namespace {

class TruckModeWindowTest : public testing_support::GameRunFixture {};

TEST_F(TruckModeWindowTest, Truck_BacksUpToTheTrailersWithTheDistanceShown) {
    std::filesystem::create_directories(DataDir());
    Prefs::Open(DataDir());
    Prefs::SetInt("UserData_nowMode", 3);
    Prefs::Save();
    Prefs::Close();
    std::string script = Script("0.5 axis Vertical -1\n3.85 axis Vertical 0\n3.9 axis Jump 1\n");
    ASSERT_EQ(Run("--scene ingame --seconds 6 --input " + script + " --screenshot " + Dir() + "/truck.png"),
              0)
        << Log();
    EXPECT_NE(Log().find("--------HideAllUnlockBodyNode"), std::string::npos) << "the truck mode runs";
    auto shot = LoadShot(Dir() + "/truck.png");
    ASSERT_NE(shot, nullptr) << Log();
    // The blue trailer right behind the truck, and the other one beside its bay on the left.
    auto blue = [](Color32 c) { return c.b > 150 && c.b > c.r + 80 && c.b > c.g + 40; };
    EXPECT_GT(Count(*shot, 560, 300, 720, 420, blue), 2000);
    EXPECT_GT(Count(*shot, 150, 300, 450, 450, blue), 1500);
    // The truck itself below them, its white roof lit by the sun.
    EXPECT_GT(Count(*shot, 560, 400, 720, 500, [](Color32 c) { return c.r > 215 && c.g > 215 && c.b > 215; }),
              3000);
    // The orange distance of the display.
    EXPECT_GT(Count(*shot, 340, 95, 520, 145, Color32{255, 178, 30, 255}, 50), 100);
}

}  // namespace
