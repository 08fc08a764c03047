// The mode selection in the built game: from the title on a fresh data folder (diamonds set in the
// saved data beforehand), ALL MODES opens "ModeSelect", the crane tile its panel, whose unlock takes
// the diamonds, and the first crane level opens "ingame" through "Loading"; the career tile leads
// to career level 1 the same way. In the window the mode tiles, the career list and the crane
// panel are drawn where a player expects them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/prefs.h"
#include "tests/support/game_run_fixture.h"

using namespace engine;

namespace {

constexpr const char* kTiles = "Canvas/Screens/ModesPanel(Clone)/Tiles/Grid/ModeTile_";

class ModeSelectRunTest : public testing_support::GameRunFixture {
protected:
    void SaveDiamonds(int diamonds) {
        ASSERT_TRUE(Prefs::Open(DataDir()));
        Prefs::SetInt("UserData_diamond", diamonds);
        Prefs::Close();
    }
    // The mode selection in the window after `script`, as a screenshot.
    std::unique_ptr<Texture2D> Shot(const std::string& name, const std::string& script) {
        std::string arguments = "--scene ModeSelect --seconds 2 --screenshot " + Dir() + "/" + name + ".png";
        if (!script.empty()) arguments += " --input '" + Script(script) + "'";
        EXPECT_EQ(Run(arguments), 0) << Log();
        EXPECT_EQ(Log().find("[error]"), std::string::npos) << Log();
        return LoadShot(Dir() + "/" + name + ".png");
    }
};

TEST_F(ModeSelectRunTest, FromTheTitle_TheCraneTileUnlocksForDiamondsAndItsFirstLevelOpens) {
    SaveDiamonds(30);
    const std::string road = std::string("5.0 tap Canvas/ModesButton\n") +
                             "9.0 tap " + kTiles + "5\n" +
                             "9.8 tap Canvas/Screens/CraneModePanel(Clone)/Info/UnlockButton\n" +
                             "10.6 tap Canvas/Screens/CraneModePanel(Clone)/Pages/Grid/CraneIcon_0\n";
    const std::string log = RunHeadless(16, "", road);
    EXPECT_EQ(SceneOrder(log), "Spalsh_CG Cover ModeSelect ingame") << log;
    EXPECT_EQ(PrefInt("UserData_diamond"), 0);
    EXPECT_EQ(PrefInt("UserData_nowMode"), 6);
    EXPECT_EQ(PrefInt("Mode6_isunlcok"), 1);
    EXPECT_EQ(PrefString("Mode6_nowLevelData"), "ConstructionCrane_Level1");
}

TEST_F(ModeSelectRunTest, FromTheTitle_TheCareerTileLeadsToLevelOne) {
    const std::string road = std::string("5.0 tap Canvas/ModesButton\n") +
                             "9.0 tap " + kTiles + "0\n" +
                             "9.8 tap Canvas/Screens/CareerModePanel(Clone)/Levels/Grid/LevelIcon_0\n";
    const std::string log = RunHeadless(15, "", road);
    EXPECT_EQ(SceneOrder(log), "Spalsh_CG Cover ModeSelect ingame") << log;
    EXPECT_EQ(PrefInt("UserData_nowMode", 1), 1);
    EXPECT_EQ(PrefInt("UserData_diamond", 20), 20) << "nothing paid";
}

TEST_F(ModeSelectRunTest, WindowScreenshots_TilesCareerListAndCranePanel) {
    const Color32 tile{26, 42, 63, 255};
    const Color32 lockGold{242, 194, 48, 255};
    const Color32 green{46, 158, 79, 255};
    const Color32 heading{255, 180, 58, 255};

    auto modes = Shot("modes", "");
    ASSERT_NE(modes, nullptr);
    // Six tiles, 3 by 2, each a panel with its picture; the career picture is untinted sky blue at
    // its top, a locked one tinted (no red at all).
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 2; ++row) {
            int x = 300 + 340 * column, y = 290 + 256 * row;
            EXPECT_GT(Share(*modes, x - 150, y + 98, x + 150, y + 112, tile, 8), 0.5f) << "no tile frame at " << x << "," << y;
        }
    EXPECT_GT(modes->GetPixel(170, 190).r, 30) << "the career picture is not tinted";
    EXPECT_LT(modes->GetPixel(510, 190).r, 10) << "a locked picture is tinted";
    EXPECT_GT(Share(*modes, 500, 115, 780, 145, heading, 30), 0.1f) << "no SELECT MODE heading";

    auto career = Shot("career", std::string("0.8 tap ") + kTiles + "0\n");
    ASSERT_NE(career, nullptr);
    // 8 by 5 level icons: padlocks on every locked one, none on level 1.
    EXPECT_EQ(Count(*career, 140, 195, 175, 235, lockGold, 30), 0) << "level 1 shows a lock";
    EXPECT_GT(Count(*career, 278, 195, 313, 235, lockGold, 30), 100) << "level 2 shows no lock";
    EXPECT_GT(Count(*career, 1106, 595, 1141, 635, lockGold, 30), 100) << "level 40 shows no lock";
    EXPECT_GT(Count(*career, 140, 195, 175, 235, Color32{255, 255, 255, 255}, 10), 20) << "level 1 shows no number";

    // A locked mode's panel: the diamond price stands clear of the vehicle's wheels.
    auto smallCar = Shot("smallcar", std::string("0.8 tap ") + kTiles + "1\n");
    ASSERT_NE(smallCar, nullptr);
    EXPECT_LT(Share(*smallCar, 540, 378, 740, 400, green, 20), 0.1f) << "the price covers the wheels";
    EXPECT_GT(Share(*smallCar, 545, 240, 735, 284, green, 20), 0.5f) << "no price above the vehicle";

    auto crane = Shot("crane", std::string("0.8 tap ") + kTiles + "5\n");
    ASSERT_NE(crane, nullptr);
    EXPECT_GT(Share(*crane, 110, 585, 390, 635, green, 20), 0.5f) << "no unlock button";
    EXPECT_GT(Share(*crane, 380, 105, 900, 140, heading, 30), 0.1f) << "no heading";
}

}  // namespace
