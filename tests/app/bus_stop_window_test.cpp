// A bus level in the game's window, driven by its recorded script: the truck stands at the first
// stop, the passengers wait under the shelter and the first of them walks to the cab, a crowd
// stands beyond the stop with passers-by pacing the pavement; the passenger counter and the door
// signs are on the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/prefs.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

class BusStopWindowTest : public testing_support::GameRunFixture {};

TEST_F(BusStopWindowTest, Bus_StandsAtTheStopWhilePassengersWalkIn) {
    std::filesystem::create_directories(DataDir());
    Prefs::Open(DataDir());
    Prefs::SetInt("UserData_nowlevel", 13);
    Prefs::SetInt("Mode1_nowlevel", 13);
    Prefs::SetString("Mode1_nowLevelData", "CareerMode_Level13");
    Prefs::Save();
    Prefs::Close();
    std::string script = testing_support::SourceDir() + "/tests/levels/content/career_drives/Level13.input";
    ASSERT_EQ(
        Run("--scene ingame --seconds 11.5 --input '" + script + "' --screenshot " + Dir() + "/bus.png"), 0)
        << Log();
    auto shot = LoadShot(Dir() + "/bus.png");
    ASSERT_NE(shot, nullptr) << Log();
    // The shelter's blue roof on the kerb to the right of the truck.
    EXPECT_GT(Count(*shot, 940, 430, 1280, 600, Color32{47, 111, 208, 255}, 60), 1500);
    // Faces of the passengers by the shelter, in the three skin tones.
    int faces = Count(*shot, 760, 420, 1280, 720, Color32{241, 200, 165, 255}, 30) +
                Count(*shot, 760, 420, 1280, 720, Color32{198, 142, 99, 255}, 30) +
                Count(*shot, 760, 420, 1280, 720, Color32{141, 90, 59, 255}, 30);
    EXPECT_GT(faces, 10);
    // The crowd on the yard ahead, right of the road: figures and their shadows stand out from the
    // plain grey ground.
    Color32 ground = shot->GetPixel(800, 440);
    auto figure = [ground](Color32 c) {
        return std::abs(c.r - ground.r) + std::abs(c.g - ground.g) + std::abs(c.b - ground.b) > 90;
    };
    int crowd = Count(*shot, 820, 330, 1110, 400, figure);
    EXPECT_GT(crowd, 300);
    // The counter beside the clock, and the front door's sign folded away while they board.
    EXPECT_GT(Count(*shot, 760, 95, 930, 145, Color32{255, 178, 30, 255}, 50), 100);
    EXPECT_GT(Count(*shot, 325, 115, 525, 148, Color32{46, 158, 91, 255}, 40), 1500)
        << "the back door's sign";
    EXPECT_LT(Count(*shot, 325, 77, 525, 110, Color32{46, 158, 91, 255}, 40), 100) << "the front door's sign";
}

}  // namespace
