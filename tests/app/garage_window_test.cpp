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

TEST_F(GarageWindowTest, VehicleList_ASwipeShowsTheNextVehicleBigWithItsLock_AndTheGarageShowsItLocked) {
    // The daily bonus window comes up 2 s in: X closes it, then the list opens and is swiped.
    ASSERT_EQ(Run("--scene Garage --seconds 5 --input " +
                  Script("2.6 tap-at 1097 202\n3.0 tap Canvas/AllVehiclesButton\n3.4 drag Canvas/CarListView -330 0 0.4\n") +
                  " --screenshot " + Dir() + "/list.png"),
              0)
        << Log();
    auto shot = LoadShot(Dir() + "/list.png");
    ASSERT_NE(shot, nullptr) << Log();
    const Color32 panel{14, 22, 35, 255};
    const Color32 face{43, 58, 82, 255};
    auto gold = [](Color32 c) { return c.r > 200 && c.g > 150 && c.b < 90; };
    // The list covers the left column: its title, the second vehicle's tile centred in the view
    // with its picture and lock, and nothing of the garage's column showing through.
    EXPECT_GT(Count(*shot, 36, 122, 200, 156, gold), 150) << "no list title";
    EXPECT_GT(Share(*shot, 50, 184, 68, 380, face, 6), 0.9f) << "the tile's left edge is not where a settled page puts it";
    EXPECT_GT(Share(*shot, 282, 300, 298, 380, face, 6), 0.9f) << "the tile's right edge is not where a settled page puts it";
    EXPECT_LT(Share(*shot, 80, 240, 270, 350, face, 6), 0.6f) << "no vehicle picture on the tile";
    EXPECT_GT(Count(*shot, 256, 190, 292, 226, gold), 80) << "no lock on the tile";
    EXPECT_GT(Share(*shot, 30, 400, 320, 440, panel, 3), 0.97f) << "the garage's column shows through the list";
    // The garage shows the same locked vehicle: the lock display stands in place of PLAY.
    EXPECT_GT(Count(*shot, 1010, 474, 1250, 514, gold), 200) << "the garage does not show the vehicle locked";
    EXPECT_LT(Share(*shot, 1010, 610, 1240, 690, Color32{46, 158, 79, 255}, 20), 0.2f) << "PLAY is offered for a locked vehicle";
    EXPECT_EQ(Log().find("[error]"), std::string::npos) << Log();
}

}  // namespace
