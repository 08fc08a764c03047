// The two ring modes in the game's window (SDL's offscreen driver when there is no display): the
// plane in flight behind its chase camera with the next checkpoint ring and its trail of small
// rings ahead, and the small car on the city's ring road among traffic cars with its ring ahead.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/prefs.h"
#include "tests/support/game_run_fixture.h"

using namespace engine;

namespace {

class RingModesWindowTest : public testing_support::GameRunFixture {
protected:
    // The player's mode, as the mode panel stores it, before the level scene opens.
    void ChooseMode(int mode) {
        std::filesystem::create_directories(DataDir());
        Prefs::Open(DataDir());
        Prefs::SetInt("UserData_nowMode", mode);
        Prefs::Save();
        Prefs::Close();
    }
};

TEST_F(RingModesWindowTest, Plane_FliesBehindItsCameraWithTheNextRingAhead) {
    ChooseMode(5);
    std::string script = Script(
        "0.0 axis Vertical_Speed 1\n2.5 axis Vertical_Pitch -0.22\n4.5 axis Vertical_Pitch 0\n6.5 axis Vertical_Pitch 0.014\n");
    ASSERT_EQ(Run("--scene ingame --seconds 9 --input " + script + " --screenshot " + Dir() + "/plane.png"), 0) << Log();
    EXPECT_NE(Log().find("EnterTarget:Plane"), std::string::npos) << "the first ring was flown through";
    auto shot = LoadShot(Dir() + "/plane.png");
    ASSERT_NE(shot, nullptr) << Log();
    Color32 sky = shot->GetPixel(640, 200);
    EXPECT_GT(sky.b, sky.r) << "a blue sky above the horizon";
    // The white plane from behind, its red wing tips either side of the fuselage.
    EXPECT_GT(Count(*shot, 440, 400, 840, 600, [](Color32 c) { return c.r > 215 && c.g > 215 && c.b > 215; }), 3000);
    EXPECT_GT(Count(*shot, 440, 440, 520, 520, Color32{216, 51, 43, 255}, 60), 30);
    EXPECT_GT(Count(*shot, 760, 440, 840, 520, Color32{216, 51, 43, 255}, 60), 30);
    // The orange checkpoint ring and the cyan small rings ahead, over the horizon's middle.
    EXPECT_GT(Count(*shot, 560, 180, 720, 340, Color32{255, 178, 30, 255}, 60), 15);
    EXPECT_GT(Count(*shot, 560, 180, 720, 340, Color32{52, 208, 240, 255}, 60), 15);
    // The rings and stars counters of the display.
    EXPECT_GT(Count(*shot, 375, 95, 525, 145, Color32{255, 178, 30, 255}, 50), 100);
    EXPECT_GT(Count(*shot, 755, 95, 905, 145, Color32{52, 208, 240, 255}, 50), 100);
}

TEST_F(RingModesWindowTest, SmallCar_DrivesTheCityAmongTrafficWithItsRingAhead) {
    ChooseMode(2);
    std::string script = Script("1.0 axis Vertical 0.6\n");
    ASSERT_EQ(Run("--scene ingame --seconds 6 --input " + script + " --screenshot " + Dir() + "/car.png"), 0) << Log();
    auto shot = LoadShot(Dir() + "/car.png");
    ASSERT_NE(shot, nullptr) << Log();
    // Traffic cars in their three colours on the road ahead and beside the player.
    int blue = Count(*shot, 0, 250, 1280, 720, Color32{47, 111, 196, 255}, 40);
    int yellow = Count(*shot, 0, 250, 1280, 720, Color32{224, 176, 32, 255}, 40);
    int green = Count(*shot, 0, 250, 1280, 720, Color32{58, 163, 86, 255}, 40);
    EXPECT_GT(blue + yellow + green, 1500) << blue << " " << yellow << " " << green;
    // The dark street runs up the middle, and the orange ring stands on it far ahead.
    EXPECT_GT(Share(*shot, 560, 300, 720, 420, Color32{52, 55, 60, 255}, 40), 0.2f);
    EXPECT_GT(Count(*shot, 560, 240, 720, 320, Color32{255, 178, 30, 255}, 60), 10);
}

}  // namespace
