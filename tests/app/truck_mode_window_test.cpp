// The truck mode in the game's window: the truck backing up to the blue trailers of the yard, one
// of them behind it with its hitch bay, the distance and the clock of the mode's display above;
// and, after the recorded haul to the depot, the win panel with the stars earned, the coins paid
// and the next step.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/prefs.h"
#include "tests/support/game_run_fixture.h"

using namespace engine;

namespace {

class TruckModeWindowTest : public testing_support::GameRunFixture {
protected:
    void ChooseTruckMode() {
        std::filesystem::create_directories(DataDir());
        Prefs::Open(DataDir());
        Prefs::SetInt("UserData_nowMode", 3);
        Prefs::Save();
        Prefs::Close();
    }
    // The recorded haul (its times count from half a second after the level opened, as the level
    // tests play it), moved onto the run's clock: the level scene opens as the run starts.
    static std::string RecordedHaul() { return RecordedScript("tests/levels/modes/mode_drives/Truck.input", 0.5); }
};

TEST_F(TruckModeWindowTest, Truck_BacksUpToTheTrailersWithTheDistanceShown) {
    ChooseTruckMode();
    std::string script = Script("0.5 axis Vertical -1\n3.85 axis Vertical 0\n3.9 axis Jump 1\n");
    ASSERT_EQ(Run("--scene ingame --seconds 6 --input " + script + " --screenshot " + Dir() + "/truck.png"),
              0)
        << Log();
    EXPECT_NE(Log().find("--------HideAllUnlockBodyNode"), std::string::npos) << "the truck mode runs";
    auto shot = LoadShot(Dir() + "/truck.png");
    ASSERT_NE(shot, nullptr) << Log();
    // The blue trailer right behind the truck, and the other one beside its bay on the left.
    auto blue = [](Color32 c) { return c.b > 150 && c.b > c.r + 80 && c.b > c.g + 40; };
    EXPECT_GT(Count(*shot, 560, 300, 720, 420, blue), 2000);
    EXPECT_GT(Count(*shot, 150, 300, 450, 450, blue), 1500);
    // The truck itself below them, its white roof lit by the sun.
    EXPECT_GT(Count(*shot, 560, 400, 720, 500, [](Color32 c) { return c.r > 215 && c.g > 215 && c.b > 215; }),
              3000);
    // The orange distance of the display.
    EXPECT_GT(Count(*shot, 340, 95, 520, 145, Color32{255, 178, 30, 255}, 50), 100);
}

TEST_F(TruckModeWindowTest, Truck_TheWinPanelShowsTheStarsTheCoinsPaidAndTheNextStep) {
    ChooseTruckMode();
    const std::string script = Script(RecordedHaul());
    // No advertisement in front of the panel.
    const std::string noAds = " --set ads.rewardedFill=false --set ads.interstitialFill=false";
    ASSERT_EQ(Run("--scene ingame --seconds 34" + noAds + " --input " + script + " --screenshot " + Dir() + "/win.png"), 0)
        << Log();
    EXPECT_NE(Log().find("the level Truck_Level1 ended: won with 3 stars"), std::string::npos) << Log();
    auto shot = LoadShot(Dir() + "/win.png");
    ASSERT_NE(shot, nullptr) << Log();
    // Three gold stars under the title, the coins paid below them in gold.
    const Color32 gold{255, 201, 60, 255};
    for (int x : {550, 640, 730}) EXPECT_GT(Count(*shot, x - 40, 258, x + 40, 338, gold, 40), 600) << "star at " << x;
    EXPECT_GT(Count(*shot, 520, 340, 760, 378, gold, 40), 400) << "the coins line";
    // Its three buttons, each with a white label: the garage (the next step), retry and menu.
    struct Button {
        int x0, y0, x1, y1;
        Color32 colour;
    };
    for (const Button& b : {Button{370, 430, 630, 490, {46, 158, 91, 255}}, Button{650, 430, 910, 490, {61, 111, 182, 255}},
                            Button{510, 500, 770, 560, {86, 96, 110, 255}}}) {
        EXPECT_GT(Share(*shot, b.x0, b.y0, b.x1, b.y1, b.colour, 30), 0.5f) << b.x0 << "," << b.y0;
        EXPECT_GT(Count(*shot, b.x0, b.y0, b.x1, b.y1, [](Color32 c) { return c.r > 230 && c.g > 230 && c.b > 230; }),
                  150)
            << "a label on the button at " << b.x0 << "," << b.y0;
    }
}

}  // namespace
