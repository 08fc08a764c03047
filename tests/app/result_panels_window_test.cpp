// The panels that end a level and the older level map, in the game's window as a player sees
// them: the fail panel reads cleanly over the big "CRASHED!" behind it, the rate prompt after a
// win covers the whole win panel, and the older map's grid of icons fits the screen clear of its
// buttons and task box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/prefs.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

using ResultPanelsWindowTest = testing_support::GameRunFixture;

const Color32 kPanel{0x1E, 0x2B, 0x3C, 255};

bool LockGold(Color32 c) { return c.r > 200 && c.g > 150 && c.b < 90; }

TEST_F(ResultPanelsWindowTest, Crashed_TheFailPanelHidesTheBigInfoTextBehindIt) {
    // Backwards out of the yard: "CRASHED!", then the fail panel over it.
    ASSERT_EQ(Run("--scene ingame --seconds 16 --input " + Script("1.0 axis Vertical -1\n") + " --screenshot " +
                  Dir() + "/crashed.png"),
              0)
        << Log();
    auto shot = LoadShot(Dir() + "/crashed.png");
    ASSERT_NE(shot, nullptr) << Log();
    ASSERT_EQ(shot->Width(), 1280);
    ASSERT_EQ(shot->Height(), 720);
    EXPECT_GT(Count(*shot, 440, 160, 840, 205, [](Color32 c) { return c.r > 220 && c.g < 140; }), 800)
        << "no \"MISSION FAILED\" title";
    EXPECT_GT(Count(*shot, 520, 290, 760, 330, [](Color32 c) { return c.r > 220 && c.g > 220 && c.b > 220; }), 300)
        << "no message";
    // Between the title and the message lies the big info text, under the panel: the panel there
    // is its own plain colour, with not even a faint shape of the text in it.
    EXPECT_EQ(Count(*shot, 340, 212, 940, 285, [](Color32 c) { return !Near(c, kPanel, 1); }), 0)
        << "the info text shows through the panel";
}

TEST_F(ResultPanelsWindowTest, RatePrompt_CoversTheWholeWinPanel) {
    // Two levels won before: this win is the third, when the prompt asks.
    std::filesystem::create_directories(DataDir());
    ASSERT_TRUE(Prefs::Open(DataDir()));
    Prefs::SetString("Rateme_nowLevel", "CareerMode_Level7,CareerMode_Level8");
    Prefs::Close();
    const std::string drive = testing_support::SourceDir() + "/tests/levels/content/career_drives/Level1.input";
    ASSERT_EQ(Run("--scene ingame --seconds 18 --input '" + drive + "' --screenshot " + Dir() + "/rate.png"), 0)
        << Log();
    auto shot = LoadShot(Dir() + "/rate.png");
    ASSERT_NE(shot, nullptr) << Log();
    ASSERT_NE(Log().find("ShowRateMeDialogWithCheck : False canShowDialgoNow : True"), std::string::npos) << Log();
    EXPECT_TRUE(Near(shot->GetPixel(500, 490), Color32{0x2E, 0x9E, 0x5B, 255}, 12)) << "no yes button";
    EXPECT_TRUE(Near(shot->GetPixel(780, 490), Color32{0xC0, 0x46, 0x3A, 255}, 12)) << "no no button";
    // The win panel's "LEVEL COMPLETE!" title and its bottom edge lie under the prompt's box.
    EXPECT_GT(Share(*shot, 340, 120, 940, 240, kPanel, 3), 0.97f) << "the win panel's title sticks out above the box";
    EXPECT_GT(Share(*shot, 340, 560, 940, 600, kPanel, 3), 0.97f) << "the win panel sticks out below the box";
}

TEST_F(ResultPanelsWindowTest, OlderLevelMap_TheGridFitsTheScreenClearOfTheButtons) {
    ASSERT_EQ(Run("--scene LevelSelect --seconds 3 --screenshot " + Dir() + "/map.png"), 0) << Log();
    auto shot = LoadShot(Dir() + "/map.png");
    ASSERT_NE(shot, nullptr) << Log();
    ASSERT_EQ(shot->Width(), 1280);
    ASSERT_EQ(shot->Height(), 720);
    // Level 1, the current one, opens the grid at the top left, under the back button.
    EXPECT_GT(Count(*shot, 50, 115, 100, 165, [](Color32 c) { return c.r > 230 && c.g > 230 && c.b > 230; }), 80)
        << "level 1's number is not at the top left";
    // The locked levels of the first and of the last whole row, each with its lock.
    for (int column = 1; column < 8; ++column)
        for (int y : {148, 564}) {
            const int x = 76 + 108 * column;
            EXPECT_GT(Count(*shot, x - 24, y - 24, x + 24, y + 24, LockGold), 40) << "no lock at " << x << ", " << y;
        }
    // Nothing of the grid right of it (the task box above), below it or under the garage button.
    EXPECT_EQ(Count(*shot, 890, 175, 1280, 720, LockGold), 0) << "icons beside the grid";
    EXPECT_EQ(Count(*shot, 0, 615, 1280, 720, LockGold), 0) << "icons below the grid";
    EXPECT_GT(Share(*shot, 1062, 632, 1250, 646, Color32{46, 158, 79, 255}, 20), 0.9f) << "the garage button is covered";
    EXPECT_EQ(Log().find("[error]"), std::string::npos) << Log();
}

TEST_F(ResultPanelsWindowTest, OlderLevelMap_AFingerDragBringsTheLastRowsIntoSight) {
    // Level 1 is current: the map opens on its first five rows; the finger pulls it up.
    ASSERT_EQ(Run("--scene LevelSelect --seconds 4 --input " + Script("2.0 drag Canvas/MapView 0 -500 0.5\n") +
                  " --screenshot " + Dir() + "/dragged.png"),
              0)
        << Log();
    auto shot = LoadShot(Dir() + "/dragged.png");
    ASSERT_NE(shot, nullptr) << Log();
    // The bottom whole row of the view is now the map's last: open levels, numbers and no locks
    // (before the drag it is the fifth row, all locked).
    EXPECT_EQ(Count(*shot, 28, 520, 880, 612, LockGold), 0) << "the fifth row is still at the bottom";
    EXPECT_GT(Count(*shot, 28, 540, 880, 590, [](Color32 c) { return c.r > 230 && c.g > 230 && c.b > 230; }), 600)
        << "no level numbers in the last row";
    // The first row has gone up out of the view: nothing of it over the back button.
    EXPECT_GT(Share(*shot, 30, 30, 128, 44, Color32{0xF2, 0x8C, 0x28, 255}, 20), 0.9f) << "the back button is covered";
    EXPECT_EQ(Log().find("[error]"), std::string::npos) << Log();
}

}  // namespace
