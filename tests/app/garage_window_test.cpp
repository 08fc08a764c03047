// The garage in the game's window (SDL's offscreen driver without a display): the screenshot a
// player sees shows the show model in the middle, the top bar, the chosen tab, the carousel's
// centre frame and the play button in their places.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/image_conversion.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

class GarageWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("LP_NUM_THREADS", "2", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
        dir_ = testing_support::MakeTempDir("missions-garage-window");
    }
    void TearDown() override {
        std::error_code error;
        std::filesystem::remove_all(dir_, error);
    }
    std::string Log() const {
        std::ifstream in(dir_ + "/game.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static bool Near(Color32 a, Color32 b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    // Share of the sampled pixels of the box that are near the colour.
    static float Share(const Texture2D& shot, int x0, int y0, int x1, int y1, Color32 colour, int tolerance) {
        int near = 0, samples = 0;
        for (int y = y0; y < y1; y += 3)
            for (int x = x0; x < x1; x += 3, ++samples)
                if (Near(shot.GetPixel(x, y), colour, tolerance)) ++near;
        return samples ? static_cast<float>(near) / static_cast<float>(samples) : 0;
    }

    std::string dir_;
};

TEST_F(GarageWindowTest, GarageScreenshotShowsTheModelAndTheMenuInPlace) {
    std::string command = std::string(MISSIONS_BINARY_DIR) + "/missions --scene Garage --seconds 1.5 --data-dir " + dir_ +
                          "/data --log " + dir_ + "/game.log --screenshot " + dir_ + "/garage.png > " + dir_ +
                          "/console.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << Log();
    auto shot = ImageConversion::LoadFile(dir_ + "/garage.png");
    ASSERT_NE(shot, nullptr) << Log();
    ASSERT_EQ(shot->Width(), 1280);
    ASSERT_EQ(shot->Height(), 720);
    const Color32 green{46, 158, 79, 255};
    const Color32 yellow{242, 183, 5, 255};
    const Color32 topBar{14, 22, 35, 255};
    // Boxes in screen pixels from the top left.
    auto box = [&shot](int x0, int y0, int x1, int y1, Color32 colour, int tolerance) {
        return Share(*shot, x0, y0, x1, y1, colour, tolerance);
    };
    EXPECT_GT(box(1010, 610, 1240, 690, green, 20), 0.5f) << "no play button at the bottom right";
    EXPECT_GT(box(360, 545, 488, 585, yellow, 25), 0.5f) << "the vehicles tab is not marked chosen";
    EXPECT_GT(box(586, 596, 692, 602, yellow, 25), 0.5f) << "no centre frame over the carousel";
    EXPECT_GT(box(640, 4, 1000, 30, topBar, 30), 0.5f) << "no top bar strip";
    // The show model stands in the middle: the frame there is not the plain backdrop.
    Color32 backdrop = shot->GetPixel(640, 140);
    EXPECT_LT(box(540, 220, 740, 420, backdrop, 10), 0.5f) << "nothing drawn in the middle of the garage";
    EXPECT_EQ(Log().find("[error]"), std::string::npos) << Log();
}

}  // namespace
