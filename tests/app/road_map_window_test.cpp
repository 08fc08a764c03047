// The road-map level in the game's window: the truck on the rebuilt road of tiles, on the start
// tile's gravel apron (a spline patch), with grass and trees beside it and the sky above.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_run_fixture.h"

using namespace engine;

namespace {

class RoadMapWindowTest : public testing_support::GameRunFixture {};

TEST_F(RoadMapWindowTest, RoadMapDriveShowsTheTruckOnTheRebuiltRoad) {
    ASSERT_EQ(Run("--scene RoadMapDrive --seconds 2 --screenshot " + Dir() + "/road.png"), 0) << Log();
    auto shot = LoadShot(Dir() + "/road.png");
    ASSERT_NE(shot, nullptr) << Log();
    auto asphalt = [](Color32 c) { return c.r < 90 && c.g < 90 && c.b < 95 && c.r > 30 && c.b + 2 >= c.r; };
    auto grass = [](Color32 c) { return c.g > c.r + 10 && c.g > c.b + 10; };
    EXPECT_GT(Count(*shot, 420, 450, 500, 520, asphalt), 80 * 70 / 2) << "no road left of the truck";
    EXPECT_GT(Count(*shot, 760, 440, 830, 480, asphalt), 70 * 40 / 2) << "no road right of the truck";
    auto gravel = [](Color32 c) { return c.r > c.b + 6 && c.g > c.b && c.r < c.g + 20 && c.r > 80 && c.r < 200; };
    EXPECT_GT(Count(*shot, 1000, 300, 1100, 360, grass), 100 * 60 / 2) << "no grass beside the road";
    EXPECT_GT(Count(*shot, 930, 390, 1090, 460, gravel), 160 * 70 / 2) << "no gravel apron round the start";
    EXPECT_GT(Share(*shot, 580, 500, 700, 600, Color32{114, 118, 126, 255}, 20), 0.6f) << "no truck ahead of the camera";
    Color32 sky = shot->GetPixel(640, 150);
    EXPECT_GT(sky.b, sky.r);
}

}  // namespace
