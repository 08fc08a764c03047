// The title in the game's window (SDL's offscreen driver when there is no display): the screenshot
// shows the sky, the title, the wallet and the two mode buttons where a player expects them, and
// a tap on the locked Challenge button slides in the free-mode pop-up over a dimmed title.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/game_run_fixture.h"

using namespace engine;

namespace {

class TitleWindowTest : public testing_support::GameRunFixture {
protected:
    // Runs the title for 1.5 s of stepped time, with an input script when given; the screenshot.
    std::unique_ptr<Texture2D> Shot(const std::string& script = "") {
        std::string arguments = "--scene Cover --seconds 1.5 --screenshot " + Dir() + "/shot.png";
        if (!script.empty()) arguments += " --input " + Script(script);
        EXPECT_EQ(Run(arguments), 0) << Log();
        return LoadShot(Dir() + "/shot.png");
    }
};

TEST_F(TitleWindowTest, TitleShowsSkyTitleWalletAndBothModeButtons) {
    auto shot = Shot();
    ASSERT_NE(shot, nullptr) << Log();
    ASSERT_EQ(shot->Width(), 1280);
    ASSERT_EQ(shot->Height(), 720);
    Color32 sky = shot->GetPixel(640, 10);
    EXPECT_GT(sky.b, sky.r + 60) << "a blue sky at the top";
    // The orange title letters across the top middle.
    EXPECT_GT(Count(*shot, 330, 80, 950, 190, Color32{255, 180, 58, 255}, 20), 5000);
    // The wallet's gold counter in the top right corner.
    EXPECT_GT(Count(*shot, 1030, 24, 1250, 80, Color32{255, 224, 138, 255}, 40), 100);
    // The Pro button's orange face left of the middle, the locked Challenge button's grey right of it.
    EXPECT_GT(Count(*shot, 212, 340, 608, 455, Color32{242, 140, 40, 255}, 12), 15000);
    EXPECT_GT(Count(*shot, 672, 340, 1068, 455, Color32{107, 118, 132, 255}, 14), 12000);
    // White labels on both buttons.
    EXPECT_GT(Count(*shot, 340, 350, 600, 410, Color32{255, 255, 255, 255}, 10), 400);
    EXPECT_GT(Count(*shot, 800, 350, 1060, 410, Color32{230, 234, 240, 255}, 16), 400);
    // The road along the bottom.
    EXPECT_TRUE(Near(shot->GetPixel(640, 650), Color32{58, 63, 74, 255}, 10));
    EXPECT_EQ(Log().find("[warning]"), std::string::npos) << Log();
}

TEST_F(TitleWindowTest, TapOnTheLockedChallenge_SlidesInTheFreeModePopup) {
    auto shot = Shot("0.3 tap Canvas/ChallengeLockedButton\n");
    ASSERT_NE(shot, nullptr) << Log();
    // The pop-up's window in the middle, its OK and buy buttons below, the title dimmed around it.
    EXPECT_TRUE(Near(shot->GetPixel(640, 360), Color32{30, 43, 60, 255}, 8));
    EXPECT_GT(Count(*shot, 400, 490, 620, 554, Color32{242, 140, 40, 255}, 12), 8000);
    EXPECT_GT(Count(*shot, 660, 490, 880, 554, Color32{46, 158, 91, 255}, 12), 6000);
    Color32 sky = shot->GetPixel(640, 10);
    EXPECT_LT(sky.b, 120) << "the title behind the pop-up is dimmed";
}

}  // namespace
