// The first career level in the game's window (SDL's offscreen driver when there is no display):
// the screenshot shows the level under a blue sky with the career display (the white clock and
// the gold star bar), the green guide arrow over the road and the minimap with the player's
// white icon in its middle and the yellow bay ahead of it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/world.h"
#include "engine/render/image_conversion.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

class CareerLevelWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LP_NUM_THREADS", "2", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
        dir_ = testing_support::MakeTempDir("missions-career-window");
    }
    void TearDown() override {
        std::error_code error;
        std::filesystem::remove_all(dir_, error);
    }
    int Run(const std::string& arguments) {
        std::string command = std::string(MISSIONS_BINARY_DIR) + "/missions --data-dir " + dir_ + "/data --log " + dir_ +
                              "/game.log " + arguments + " > " + dir_ + "/console.txt 2>&1";
        return std::system(command.c_str());
    }
    std::string Log() const {
        std::ifstream in(dir_ + "/game.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Pixels of the rectangle [x0, x1) x [y0, y1) (from the top left) that pass `test`.
    static int Count(const Texture2D& shot, int x0, int y0, int x1, int y1, const std::function<bool(Color32)>& test) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (test(shot.GetPixel(x, y))) ++count;
        return count;
    }
    static bool Near(Color32 a, Color32 b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    std::string dir_;
};

TEST_F(CareerLevelWindowTest, Level1ShowsTheClockStarBarGuideArrowAndMinimap) {
    ASSERT_EQ(Run("--scene ingame --seconds 3 --screenshot " + dir_ + "/level.png"), 0) << Log();
    auto shot = ImageConversion::LoadFile(dir_ + "/level.png");
    ASSERT_NE(shot, nullptr) << Log();
    ASSERT_EQ(shot->Width(), 1280);
    ASSERT_EQ(shot->Height(), 720);

    Color32 sky = shot->GetPixel(640, 230);
    EXPECT_GT(sky.b, sky.r) << "a blue sky above the horizon";
    // The clock's white digits on its dark box, top middle.
    EXPECT_GT(Count(*shot, 560, 95, 720, 142, [](Color32 c) { return c.r > 230 && c.g > 230 && c.b > 230; }), 300);
    EXPECT_GT(Count(*shot, 545, 78, 735, 145, [](Color32 c) { return c.r < 50 && c.g < 50 && c.b < 60; }), 1500);
    // The star bar's three gold stars and the next threshold, under the clock.
    Color32 gold{255, 201, 60, 255};
    EXPECT_GT(Count(*shot, 520, 150, 760, 186, [&](Color32 c) { return Near(c, gold, 30); }), 600);
    // The guide arrow's pure green above the truck, pointing down the road at the bay.
    EXPECT_GT(Count(*shot, 480, 260, 800, 380, [](Color32 c) { return c.g > 200 && c.r < 90 && c.b < 90; }), 400);
    // The minimap, top left: the player's white icon held in the middle, the yellow bay ahead.
    EXPECT_TRUE(Near(shot->GetPixel(136, 136), Color32{255, 255, 255, 255}, 20)) << "no player icon mid-map";
    EXPECT_GT(Count(*shot, 20, 20, 252, 136, [](Color32 c) { return c.r > 220 && c.g > 180 && c.b < 100; }), 200);
    EXPECT_EQ(Count(*shot, 20, 136 + 14, 252, 252, [](Color32 c) { return c.r > 220 && c.g > 180 && c.b < 100; }), 0)
        << "the bay lies ahead, not behind";
}

}  // namespace
