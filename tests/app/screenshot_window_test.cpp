// The screenshot module in the window, through the developer scene's buttons: the preview of a
// new shot over the scene, and the gallery page after two shots were kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/game_run_fixture.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

class ScreenshotWindowTest : public testing_support::GameRunFixture {
protected:
    std::unique_ptr<Texture2D> RunDemo(const std::string& script, double seconds, const std::string& shot) {
        const std::string input = Script(script);
        EXPECT_EQ(Run("--scene ScreenshotDemo --seconds " + std::to_string(seconds) + " --input " + input +
                      " --screenshot " + Dir() + "/" + shot),
                  0)
            << Log();
        return LoadShot(Dir() + "/" + shot);
    }
    static bool Sky(Color32 c) { return c.b > 180 && c.b > c.r + 50; }
    int SavedShots() const {
        int count = 0;
        for (auto& entry : fs::directory_iterator(DataDir() + "/Missions")) count += entry.is_regular_file() ? 1 : 0;
        return count;
    }
};

TEST_F(ScreenshotWindowTest, PreviewShowsTheNewShotInItsFrameWithKeepAndDiscard) {
    auto shot = RunDemo("1.0 tap Canvas/ShotButton\n", 2.2, "preview.png");
    ASSERT_NE(shot, nullptr) << Log();
    EXPECT_EQ(SavedShots(), 1);
    EXPECT_NE(Log().find("Save Screenshot " + DataDir() + "/Missions/"), std::string::npos) << Log();
    // The white frame round the shot, the shot's own sky inside it, the darkened scene outside.
    EXPECT_TRUE(Near(shot->GetPixel(236, 320), Color32{0xF4, 0xF6, 0xF8, 255}, 12));
    EXPECT_TRUE(Sky(shot->GetPixel(640, 160)));
    EXPECT_FALSE(Sky(shot->GetPixel(100, 160))) << "the scene behind the preview is dimmed";
    // The two buttons under it.
    Color32 keep = shot->GetPixel(408, 596), discard = shot->GetPixel(668, 596);
    EXPECT_TRUE(keep.g > 130 && keep.g > keep.r + 60) << int(keep.r) << "," << int(keep.g);
    EXPECT_TRUE(discard.r > 150 && discard.r > discard.g + 80) << int(discard.r) << "," << int(discard.g);
}

TEST_F(ScreenshotWindowTest, GalleryShowsTheNewestShotWithItsNeighboursAndIndex) {
    auto shot = RunDemo(
        "1.0 tap Canvas/ShotButton\n"
        "1.6 tap MobileScreenshotManager/MobileScreenshotAutoShow/KeepButton\n"
        "3.4 tap Canvas/ShotButton\n"
        "4.0 tap MobileScreenshotManager/MobileScreenshotAutoShow/KeepButton\n"
        "6.0 tap Canvas/GalleryButton\n",
        7.5, "gallery.png");
    ASSERT_NE(shot, nullptr) << Log();
    EXPECT_EQ(SavedShots(), 2);
    EXPECT_EQ(Count(Log(), "EndShowAnimation"), 2u);
    // The gallery's backdrop, the current page's sky and the looping neighbours at both edges.
    EXPECT_TRUE(Near(shot->GetPixel(640, 680), Color32{0x0E, 0x16, 0x21, 255}, 10));
    EXPECT_TRUE(Sky(shot->GetPixel(640, 200)));
    EXPECT_TRUE(Sky(shot->GetPixel(150, 250)));
    EXPECT_TRUE(Sky(shot->GetPixel(1130, 250)));
    // The index text "1 / 2" in white at the top.
    EXPECT_GT(Count(*shot, 580, 30, 700, 80, [](Color32 c) { return c.r > 220 && c.g > 220 && c.b > 220; }), 60);
}

}  // namespace
