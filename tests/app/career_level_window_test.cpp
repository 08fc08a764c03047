// The first career level in the game's window (SDL's offscreen driver when there is no display):
// the screenshot shows the level under a blue sky with the career display (the white clock and
// the gold star bar), the green guide arrow over the road and the minimap with the player's
// white icon in its middle and the yellow bay ahead of it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_run_fixture.h"

using namespace engine;

namespace {

using CareerLevelWindowTest = testing_support::GameRunFixture;

TEST_F(CareerLevelWindowTest, Level1ShowsTheClockStarBarGuideArrowAndMinimap) {
    ASSERT_EQ(Run("--scene ingame --seconds 3 --screenshot " + Dir() + "/level.png"), 0) << Log();
    auto shot = LoadShot(Dir() + "/level.png");
    ASSERT_NE(shot, nullptr) << Log();
    ASSERT_EQ(shot->Width(), 1280);
    ASSERT_EQ(shot->Height(), 720);

    Color32 sky = shot->GetPixel(640, 230);
    EXPECT_GT(sky.b, sky.r) << "a blue sky above the horizon";
    // The clock's white digits on its dark box, top middle.
    EXPECT_GT(Count(*shot, 560, 95, 720, 142, [](Color32 c) { return c.r > 230 && c.g > 230 && c.b > 230; }),
              300);
    EXPECT_GT(Count(*shot, 545, 78, 735, 145, [](Color32 c) { return c.r < 50 && c.g < 50 && c.b < 60; }),
              1500);
    // The star bar's three gold stars and the next threshold, under the clock.
    Color32 gold{255, 201, 60, 255};
    EXPECT_GT(Count(*shot, 520, 150, 760, 186, gold, 30), 600);
    // The guide arrow's pure green above the truck, pointing down the road at the bay.
    EXPECT_GT(Count(*shot, 480, 260, 800, 380, [](Color32 c) { return c.g > 200 && c.r < 90 && c.b < 90; }),
              400);
    // The minimap, top left: the player's white icon held in the middle, the yellow bay ahead.
    EXPECT_TRUE(Near(shot->GetPixel(136, 136), Color32{255, 255, 255, 255}, 20)) << "no player icon mid-map";
    EXPECT_GT(Count(*shot, 20, 20, 252, 136, [](Color32 c) { return c.r > 220 && c.g > 180 && c.b < 100; }),
              200);
    EXPECT_EQ(
        Count(*shot, 20, 136 + 14, 252, 252, [](Color32 c) { return c.r > 220 && c.g > 180 && c.b < 100; }),
        0)
        << "the bay lies ahead, not behind";
}

}  // namespace
