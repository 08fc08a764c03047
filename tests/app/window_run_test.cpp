// The built game in its window (SDL's offscreen driver when there is no display): a timed run
// saves a 1280x720 screenshot of what a player would see, stepped at 1/60 s so that runs repeat,
// and an input script's tap reaches a button in the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/world.h"
#include "engine/render/image_conversion.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

class WindowRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LP_NUM_THREADS", "2", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
        dir_ = testing_support::MakeTempDir("missions-window");
    }
    void TearDown() override {
        std::error_code error;
        std::filesystem::remove_all(dir_, error);
    }

    // Runs the game with these arguments; the exit code.
    int Run(const std::string& arguments) {
        std::string command = std::string(MISSIONS_BINARY_DIR) + "/missions --data-dir " + dir_ + "/data --log " + dir_ +
                              "/game.log " + arguments + " > " + dir_ + "/console.txt 2>&1";
        return std::system(command.c_str());
    }
    std::string TestContent() const { return testing_support::SourceDir() + "/tests/app/content"; }
    std::string Log() const {
        std::ifstream in(dir_ + "/game.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static bool Near(Color32 a, Color32 b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    std::string dir_;
};

TEST_F(WindowRunTest, TimedRunSavesTheSplashAsThePlayerSeesIt) {
    ASSERT_EQ(Run("--seconds 3 --screenshot " + dir_ + "/shot.png"), 0) << Log();
    auto shot = ImageConversion::LoadFile(dir_ + "/shot.png");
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
    ASSERT_EQ(Run(arguments + dir_ + "/a.png"), 0) << Log();
    ASSERT_EQ(Run(arguments + dir_ + "/b.png"), 0) << Log();
    auto shot = ImageConversion::LoadFile(dir_ + "/a.png");
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->Width(), 1280);
    EXPECT_TRUE(Near(shot->GetPixel(60, 55), Color32{42, 88, 205, 255}, 12));  // the blue banner
    EXPECT_TRUE(Near(shot->GetPixel(700, 420), Color32{185, 25, 22, 255}, 25));  // the red crate's face
    Color32 sky = shot->GetPixel(640, 150);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(sky.b, 200);
    // The title's white glyphs and its yellow word sit in the banner.
    int white = 0, yellow = 0;
    for (int y = 10; y < 100; ++y)
        for (int x = 400; x < 880; ++x) {
            Color32 c = shot->GetPixel(x, y);
            if (c.r > 230 && c.g > 230 && c.b > 230) ++white;
            if (c.r > 230 && c.g > 180 && c.b < 100) ++yellow;
        }
    EXPECT_GT(white, 500);
    EXPECT_GT(yellow, 500);
    std::ifstream a(dir_ + "/a.png", std::ios::binary), b(dir_ + "/b.png", std::ios::binary);
    std::string first((std::istreambuf_iterator<char>(a)), {}), second((std::istreambuf_iterator<char>(b)), {});
    EXPECT_EQ(first, second) << "two runs of the same length differ";
}

TEST_F(WindowRunTest, ScriptedTapReachesTheButtonInTheWindow) {
    std::ofstream(dir_ + "/input.txt") << "0.3 tap Canvas/HideButton\n0.4 tap Canvas/NoSuchButton\n";
    ASSERT_EQ(Run("--content " + TestContent() + " --seconds 1 --screenshot " + dir_ + "/shot.png --input " + dir_ +
                  "/input.txt"),
              0)
        << Log();
    auto shot = ImageConversion::LoadFile(dir_ + "/shot.png");
    ASSERT_NE(shot, nullptr);
    // The banner is gone: the sky shows where it was.
    Color32 top = shot->GetPixel(60, 55);
    EXPECT_FALSE(Near(top, Color32{42, 88, 205, 255}, 12));
    EXPECT_GT(top.g, 150);
    EXPECT_NE(Log().find("Input script line 2: no object at Canvas/NoSuchButton; skipped"), std::string::npos);
}

}  // namespace

namespace {

// The follow camera sits behind the truck the player drives: its red body fills the middle of the
// frame, with the sky above and the dashboard over the picture.
TEST_F(WindowRunTest, TestDriveShowsTheTruckBehindTheFollowCamera) {
    ASSERT_EQ(Run("--scene TestDrive --seconds 2 --screenshot " + dir_ + "/drive.png"), 0) << Log();
    auto shot = ImageConversion::LoadFile(dir_ + "/drive.png");
    ASSERT_NE(shot, nullptr) << Log();
    int red = 0, samples = 0;
    for (int y = 420; y <= 480; y += 6)
        for (int x = 600; x <= 680; x += 8, ++samples)
            if (Near(shot->GetPixel(x, y), Color32{165, 41, 38, 255}, 30)) ++red;
    EXPECT_GT(red, samples * 3 / 4) << "no truck body in the middle of the frame";
    Color32 sky = shot->GetPixel(640, 150);
    EXPECT_GT(sky.b, sky.r);
}

}  // namespace
