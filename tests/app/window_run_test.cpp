// The built game in its window (SDL's offscreen driver when there is no display): a timed run
// saves a 1280x720 screenshot of what a player would see, stepped at 1/60 s so that runs repeat,
// and an input script's tap reaches a button in the window.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/game_run_fixture.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

class WindowRunTest : public testing_support::GameRunFixture {
protected:
    std::string TestContent() const { return testing_support::SourceDir() + "/tests/app/content"; }
};

TEST_F(WindowRunTest, TimedRunSavesTheSplashAsThePlayerSeesIt) {
    ASSERT_EQ(Run("--seconds 3 --screenshot " + Dir() + "/shot.png"), 0) << Log();
    auto shot = LoadShot(Dir() + "/shot.png");
    ASSERT_NE(shot, nullptr) << Log();
    EXPECT_EQ(shot->Width(), 1280);
    EXPECT_EQ(shot->Height(), 720);
    // Not a blank frame: a good part of it differs from the corner's colour.
    Color32 corner = shot->GetPixel(0, 0);
    int different = 0;
    for (int y = 0; y < 720; y += 4)
        for (int x = 0; x < 1280; x += 4)
            if (!Near(shot->GetPixel(x, y), corner, 8)) ++different;
    EXPECT_GT(different, 500) << "the splash screenshot is blank";
    EXPECT_NE(Log().find("Screenshot saved to"), std::string::npos);
}

TEST_F(WindowRunTest, SceneShowsItsObjectsAndTextsAndRepeatsExactly) {
    const std::string arguments = "--content " + TestContent() + " --seconds 0.5 --screenshot ";
    ASSERT_EQ(Run(arguments + Dir() + "/a.png"), 0) << Log();
    ASSERT_EQ(Run(arguments + Dir() + "/b.png"), 0) << Log();
    auto shot = LoadShot(Dir() + "/a.png");
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->Width(), 1280);
    EXPECT_TRUE(Near(shot->GetPixel(60, 55), Color32{42, 88, 205, 255}, 12));    // the blue banner
    EXPECT_TRUE(Near(shot->GetPixel(700, 420), Color32{185, 25, 22, 255}, 25));  // the red crate's face
    Color32 sky = shot->GetPixel(640, 150);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(sky.b, 200);
    // The title's white glyphs and its yellow word sit in the banner.
    EXPECT_GT(Count(*shot, 400, 10, 880, 100, [](Color32 c) { return c.r > 230 && c.g > 230 && c.b > 230; }),
              500);
    EXPECT_GT(Count(*shot, 400, 10, 880, 100, [](Color32 c) { return c.r > 230 && c.g > 180 && c.b < 100; }),
              500);
    std::ifstream a(Dir() + "/a.png", std::ios::binary), b(Dir() + "/b.png", std::ios::binary);
    std::string first((std::istreambuf_iterator<char>(a)), {}),
        second((std::istreambuf_iterator<char>(b)), {});
    EXPECT_EQ(first, second) << "two runs of the same length differ";
}

TEST_F(WindowRunTest, ScriptedTapReachesTheButtonInTheWindow) {
    const std::string input = Script("0.3 tap Canvas/HideButton\n0.4 tap Canvas/NoSuchButton\n");
    ASSERT_EQ(Run("--content " + TestContent() + " --seconds 1 --screenshot " + Dir() + "/shot.png --input " +
                  input),
              0)
        << Log();
    auto shot = LoadShot(Dir() + "/shot.png");
    ASSERT_NE(shot, nullptr);
    // The banner is gone: the sky shows where it was.
    Color32 top = shot->GetPixel(60, 55);
    EXPECT_FALSE(Near(top, Color32{42, 88, 205, 255}, 12));
    EXPECT_GT(top.g, 150);
    EXPECT_NE(Log().find("Input script line 2: no object at Canvas/NoSuchButton; skipped"),
              std::string::npos);
}

// The follow camera sits behind the truck the player drives: the grey rear doors of its cargo box
// fill the middle of the frame, with the sky above and the dashboard over the picture.
TEST_F(WindowRunTest, TestDriveShowsTheTruckBehindTheFollowCamera) {
    ASSERT_EQ(Run("--scene TestDrive --seconds 2 --screenshot " + Dir() + "/drive.png"), 0) << Log();
    auto shot = LoadShot(Dir() + "/drive.png");
    ASSERT_NE(shot, nullptr) << Log();
    int doors = 0, samples = 0;
    for (int y = 500; y <= 600; y += 10)
        for (int x = 580; x <= 700; x += 8, ++samples)
            if (Near(shot->GetPixel(x, y), Color32{114, 118, 126, 255}, 20)) ++doors;
    EXPECT_GT(doors, samples * 3 / 4) << "no truck in the middle of the frame";
    Color32 sky = shot->GetPixel(640, 150);
    EXPECT_GT(sky.b, sky.r);
}

}  // namespace
