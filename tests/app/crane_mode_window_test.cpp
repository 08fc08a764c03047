// The construction-crane free mode in the game's window, started from saved data that has the mode
// bought and chosen: the crane truck stands in its yard with the first target slot marked, and the
// player unfolds the crane and swings the boom. The screenshot shows the clock, the fuel gauge and
// the unfolded crane over the concrete yard.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/prefs.h"
#include "engine/data/data_prefs.h"
#include "tests/support/game_run_fixture.h"

using namespace engine;

namespace {

using CraneModeWindowTest = testing_support::GameRunFixture;

constexpr const char* kUnfold = R"(
2.0  tap CraneDashboard(Clone)/ChangeControl   # unfold
6.5  axis CraneHorizontal 1                     # swing toward the slot
7.5  axis CraneHorizontal 0
)";

TEST_F(CraneModeWindowTest, CraneFreeModeShowsTheYardTheClockAndTheFuel) {
    ASSERT_TRUE(Prefs::Open(DataDir()));
    DataPrefs::WriteInt("UserData_nowMode", 6);
    DataPrefs::WriteBool("Mode6_isunlcok", true);
    Prefs::Close();
    ASSERT_EQ(Run("--scene ingame --seconds 12 --input " + Script(kUnfold) + " --screenshot " + Dir() + "/crane_mode.png"), 0)
        << Log();
    EXPECT_EQ(Log().find("no object at"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("TileMapLoader"), std::string::npos) << "the yard is built\n" << Log();
    auto shot = LoadShot(Dir() + "/crane_mode.png");
    ASSERT_NE(shot, nullptr) << Log();
    ASSERT_EQ(shot->Width(), 1280);
    // The fuel gauge's amber bar under the clock, full.
    EXPECT_GT(Count(*shot, 575, 172, 750, 188, [](Color32 c) { return c.r > 200 && c.g > 140 && c.g < 200 && c.b < 90; }), 800)
        << "no fuel bar";
    // The yellow crane stands in the view.
    EXPECT_GT(Count(*shot, 300, 150, 980, 700, [](Color32 c) { return c.r > 180 && c.g > 140 && c.b < 90; }), 3000)
        << "no crane in view";
    // The crane switch wears its green working face with its white label.
    EXPECT_GT(Share(*shot, 1105, 305, 1235, 355, Color32{40, 150, 90, 255}, 40), 0.3f) << "no working face on the switch";
    EXPECT_GT(Count(*shot, 1105, 305, 1235, 355, [](Color32 c) { return c.r > 220 && c.g > 220 && c.b > 220; }), 40)
        << "the switch has no label";
}

TEST_F(CraneModeWindowTest, CraneSwitchIsReadableBeforeItsFirstUse) {
    ASSERT_TRUE(Prefs::Open(DataDir()));
    DataPrefs::WriteInt("UserData_nowMode", 6);
    DataPrefs::WriteBool("Mode6_isunlcok", true);
    Prefs::Close();
    ASSERT_EQ(Run("--scene ingame --seconds 2.5 --screenshot " + Dir() + "/crane_drive.png"), 0) << Log();
    auto shot = LoadShot(Dir() + "/crane_drive.png");
    ASSERT_NE(shot, nullptr) << Log();
    ASSERT_EQ(shot->Width(), 1280);
    // Its orange driving face, not a blank white box, and the white "CRANE" on it.
    EXPECT_GT(Share(*shot, 1105, 305, 1235, 355, Color32{201, 138, 18, 255}, 40), 0.3f) << "no face on the switch";
    EXPECT_GT(Count(*shot, 1105, 305, 1235, 355, [](Color32 c) { return c.r > 220 && c.g > 220 && c.b > 220; }), 40)
        << "the switch has no label";
    EXPECT_LT(Count(*shot, 1105, 305, 1235, 355, [](Color32 c) { return c.r > 220 && c.g > 220 && c.b > 220; }), 2500)
        << "a blank white box";
}

TEST_F(CraneModeWindowTest, CargoPreview_ShowsTheLevelsCargoAtTheTopRight_WhileDrivingAndAtTheCrane) {
    ASSERT_TRUE(Prefs::Open(DataDir()));
    DataPrefs::WriteInt("UserData_nowMode", 6);
    DataPrefs::WriteBool("Mode6_isunlcok", true);
    Prefs::Close();
    const Color32 backdrop{0xF4, 0xC9, 0x8A, 255};
    auto container = [](Color32 c) { return c.r > 120 && c.g < 70 && c.b < 70; };
    auto expectPreview = [&](const std::string& file, const char* when) {
        auto shot = LoadShot(Dir() + "/" + file);
        ASSERT_NE(shot, nullptr) << Log();
        // The picture: the preview camera's backdrop with the first level's red container on it.
        EXPECT_GT(Share(*shot, 808, 110, 1032, 188, backdrop, 12), 0.6f) << "no preview picture " << when;
        EXPECT_GT(Count(*shot, 808, 110, 1032, 188, container), 200) << "no container in the preview " << when;
        EXPECT_GT(Count(*shot, 880, 84, 960, 102, [](Color32 c) { return c.b > 170 && c.r > 130; }), 20) << "no caption " << when;
    };
    // Driving.
    ASSERT_EQ(Run("--scene ingame --seconds 3 --screenshot " + Dir() + "/drive.png"), 0) << Log();
    expectPreview("drive.png", "while driving");
    // At the crane, beside its help button.
    ASSERT_EQ(Run("--scene ingame --seconds 8 --input " + Script(kUnfold) + " --screenshot " + Dir() + "/crane.png"), 0)
        << Log();
    expectPreview("crane.png", "at the crane");
    EXPECT_EQ(Log().find("[error]"), std::string::npos) << Log();
}

}  // namespace
