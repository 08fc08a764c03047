// The garage in the game's window (SDL's offscreen driver without a display): the screenshot a
// player sees shows the show model in the middle, the top bar, the chosen tab, the carousel's
// centre frame and the play button in their places.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_run_fixture.h"

using namespace engine;

namespace {

using GarageWindowTest = testing_support::GameRunFixture;

TEST_F(GarageWindowTest, GarageScreenshotShowsTheModelAndTheMenuInPlace) {
    ASSERT_EQ(Run("--scene Garage --seconds 1.5 --screenshot " + Dir() + "/garage.png"), 0) << Log();
    auto shot = LoadShot(Dir() + "/garage.png");
    ASSERT_NE(shot, nullptr) << Log();
    ASSERT_EQ(shot->Width(), 1280);
    ASSERT_EQ(shot->Height(), 720);
    const Color32 green{46, 158, 79, 255};
    const Color32 yellow{242, 183, 5, 255};
    const Color32 topBar{14, 22, 35, 255};
    // Boxes in screen pixels from the top left.
    auto box = [&shot](int x0, int y0, int x1, int y1, Color32 colour, int tolerance) {
        return Share(*shot, x0, y0, x1, y1, colour, tolerance);
    };
    EXPECT_GT(box(1010, 610, 1240, 690, green, 20), 0.5f) << "no play button at the bottom right";
    EXPECT_GT(box(360, 467, 488, 507, yellow, 25), 0.5f) << "the vehicles tab is not marked chosen";
    EXPECT_GT(box(586, 518, 692, 524, yellow, 25), 0.5f) << "no centre frame over the carousel";
    EXPECT_GT(box(640, 4, 1000, 30, topBar, 30), 0.5f) << "no top bar strip";
    // The show model stands in the middle: the frame there is not the plain backdrop.
    Color32 backdrop = shot->GetPixel(640, 140);
    EXPECT_LT(box(540, 220, 740, 420, backdrop, 10), 0.5f) << "nothing drawn in the middle of the garage";
    EXPECT_EQ(Log().find("[error]"), std::string::npos) << Log();
}

}  // namespace
