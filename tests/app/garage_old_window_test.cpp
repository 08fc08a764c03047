// The older garage in the game's window, in the crane free mode: the crane's show model stands in
// the middle in the orange of its icon, the wheel tab is chosen with its row of wheels, and the
// bars, arrows and play button are in their places.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/prefs.h"
#include "tests/support/game_run_fixture.h"

using namespace engine;

namespace {

using GarageOldWindowTest = testing_support::GameRunFixture;

TEST_F(GarageOldWindowTest, ScreenshotShowsTheCraneTheWheelRowAndTheButtons) {
    ASSERT_TRUE(Prefs::Open(DataDir()));
    Prefs::SetInt("UserData_nowMode", 6);
    Prefs::Close();
    ASSERT_EQ(Run("--scene GarageOld --seconds 2 --screenshot " + Dir() + "/garage_old.png"), 0) << Log();
    auto shot = LoadShot(Dir() + "/garage_old.png");
    ASSERT_NE(shot, nullptr) << Log();
    const Color32 green{46, 158, 79, 255};
    const Color32 yellow{242, 183, 5, 255};
    const Color32 speed{70, 180, 240, 255};
    EXPECT_GT(Share(*shot, 1030, 615, 1240, 690, green, 20), 0.5f) << "no play button at the bottom right";
    EXPECT_GT(Share(*shot, 570, 550, 710, 590, yellow, 25), 0.5f) << "the wheel tab is not marked chosen";
    EXPECT_GT(Count(*shot, 44, 164, 304, 178, speed, 25), 500) << "no speed bar";
    // The crane stands in the middle: the frame there is not the plain floor or sky.
    Color32 floor = shot->GetPixel(640, 140);
    EXPECT_LT(Share(*shot, 540, 220, 740, 420, floor, 10), 0.6f) << "nothing drawn in the middle";
    // In the orange of its icon, not a plain white truck.
    EXPECT_GT(Count(*shot, 400, 150, 880, 520, [](Color32 c) { return c.r > 160 && c.g > 60 && c.g < 150 && c.b < 80; }),
              3000)
        << "the crane is not orange";
    // Five wheel buttons in a row under the tabs.
    const Color32 cell{51, 64, 79, 255};
    EXPECT_GT(Count(*shot, 300, 615, 980, 690, cell, 6), 1000) << "no wheel row";
    EXPECT_EQ(Log().find("[error]"), std::string::npos) << Log();
}

}  // namespace
