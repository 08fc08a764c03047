// The developer console in the game's window over a level: opened by its key, it runs the
// level interface's pause operation picked by path and name, and shows the component list of the
// object and the result, while the pause panel opens behind it; without the developer switch it stays shut.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_run_fixture.h"

using namespace engine;

namespace {

using DeveloperConsoleWindowTest = testing_support::GameRunFixture;

TEST_F(DeveloperConsoleWindowTest, ConsoleOverALevelRunsAnOperationAndShowsItsResult) {
    const std::string script = Script(
        "1.0 key-down F1\n"
        "1.1 key-up F1\n"
        "1.4 console LevelHUD/Nowhere | OpenPause\n"
        "1.5 console LevelHUD | CarParkUICtrl.OpenPause\n");
    ASSERT_EQ(Run("--set developer.console=true --scene ingame --seconds 2 --input " + script + " --screenshot " + Dir() +
                  "/console.png"),
              0)
        << Log();
    EXPECT_NE(Log().find("Developer console LevelHUD: CarParkUICtrl.OpenPause(): CarParkUICtrl.OpenPause done"),
              std::string::npos)
        << Log();
    EXPECT_NE(Log().find("Developer console LevelHUD/Nowhere: OpenPause(): No object at LevelHUD/Nowhere"),
              std::string::npos);
    auto shot = LoadShot(Dir() + "/console.png");
    ASSERT_NE(shot, nullptr) << Log();
    ASSERT_EQ(shot->Width(), 1280);
    // The console's dark panel covers the top left (a window from 16, 16, 560 x 420): the object's
    // components with their operations, the folded fields, the typed command, then the results,
    // newest first: the green run over the red miss.
    const Color32 panel{15, 15, 15, 255};
    EXPECT_GT(Share(*shot, 300, 390, 560, 430, panel, 20), 0.8f) << "no console panel at the top left";
    auto green = [](Color32 c) { return c.g > 200 && c.r < 160 && c.b < 160; };
    auto red = [](Color32 c) { return c.r > 220 && c.g < 160 && c.b < 140; };
    EXPECT_GT(Count(*shot, 20, 330, 300, 353, green), 100) << "no green result line";
    EXPECT_GT(Count(*shot, 20, 370, 300, 393, red), 100) << "no red line for the missing object below it";
    EXPECT_EQ(Count(*shot, 20, 370, 300, 393, green), 0);
    // The fields' header between the operations and the command (the theme's blue band).
    EXPECT_GT(Count(*shot, 60, 228, 560, 246, [](Color32 c) { return c.b > c.r + 40 && c.b > 70; }), 3000)
        << "no fields header";
    // Operation buttons beside the level interface's component (the theme's blue).
    EXPECT_GT(Count(*shot, 130, 140, 560, 178, [](Color32 c) { return c.b > c.r + 40 && c.b > 90; }), 500)
        << "no operation buttons";
    // The level is still seen beside it.
    EXPECT_LT(Share(*shot, 700, 300, 1200, 600, panel, 12), 0.5f);
}

TEST_F(DeveloperConsoleWindowTest, ConsoleIsOffForPlayers) {
    // Without the developer switch neither the key nor a script's console line reaches it.
    const std::string script = Script(
        "1.0 key-down F1\n"
        "1.1 key-up F1\n"
        "1.5 console LevelHUD | CarParkUICtrl.OpenPause\n");
    ASSERT_EQ(Run("--scene ingame --seconds 2 --input " + script + " --screenshot " + Dir() + "/off.png"), 0) << Log();
    EXPECT_EQ(Log().find("Developer console"), std::string::npos) << Log();
    EXPECT_NE(Log().find("Input script line 3: the developer console is off (setting developer.console); skipped"),
              std::string::npos)
        << Log();
    auto shot = LoadShot(Dir() + "/off.png");
    ASSERT_NE(shot, nullptr) << Log();
    EXPECT_LT(Share(*shot, 30, 390, 560, 430, Color32{15, 15, 15, 255}, 20), 0.5f) << "a console panel at the top left";
}

}  // namespace
