// The machine test scene in the game's window, worked from its input script as a player would:
// the crane switch unfolds the crane, the slewing stick swings the spreader over the red
// container, the cord stick lowers it until the spreader takes the container, lifts it and swings
// it round. The screenshot shows the unfolded yellow crane holding the red container in the air.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_run_fixture.h"

using namespace engine;

namespace {

using MachineWindowTest = testing_support::GameRunFixture;

constexpr const char* kCraneWork = R"(
1.5  tap CraneDashboard(Clone)/ChangeControl   # unfold
5.5  axis CraneHorizontal 1                     # swing over the red container
8.5  axis CraneHorizontal 0
8.6  axis CraneCordVertical -1                  # lower until the spreader takes it
12.0 axis CraneCordVertical 0
12.5 axis CraneCordVertical 1                   # lift it
14.5 axis CraneCordVertical 0
14.6 axis CraneHorizontal -1                    # and swing it round
15.8 axis CraneHorizontal 0
)";

TEST_F(MachineWindowTest, UnfoldedCraneHoldsAContainerAboveTheYard) {
    std::string script = Script(kCraneWork);
    ASSERT_EQ(Run("--scene MachineTest --seconds 18 --input " + script + " --screenshot " + Dir() + "/crane.png"), 0)
        << Log();
    EXPECT_EQ(Log().find("no object at"), std::string::npos) << Log();
    auto shot = LoadShot(Dir() + "/crane.png");
    ASSERT_NE(shot, nullptr) << Log();
    ASSERT_EQ(shot->Width(), 1280);

    // The crane sticks replace the driving controls.
    EXPECT_GT(Count(*shot, 140, 415, 260, 505, [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 1500)
        << "no BOOM UP stick";
    // The yellow boom and housing stand up in the middle of the view.
    int yellow = Count(*shot, 450, 250, 900, 700, [](Color32 c) { return c.r > 180 && c.g > 140 && c.b < 90; });
    EXPECT_GT(yellow, 12000) << "no crane in view";
    EXPECT_GT(Count(*shot, 600, 250, 720, 420, [](Color32 c) { return c.r > 180 && c.g > 140 && c.b < 90; }), 800)
        << "the boom does not rise";
    // The red container hangs from it, above the yard (its red sides over the grey ground).
    EXPECT_GT(Count(*shot, 480, 330, 800, 520, [](Color32 c) { return c.r > 2 * c.g + 10 && c.r > 2 * c.b + 10; }), 3000)
        << "no container under the spreader";
}

}  // namespace
