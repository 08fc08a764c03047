// A sample screen with a message box over it, drawn by the game's window for real (SDL's
// offscreen driver without a display) and read back from the screenshot. The game runs as its own
// process over a small content folder that borrows the game's resources.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/image_conversion.h"
#include "tests/support/scene_fixture.h"

namespace {

namespace fs = std::filesystem;

// The "Parent" canvas, the manager, a button that pushes MainMenu and shows a message box laid
// out as a yes/no question.
constexpr const char* kScene = R"({
  "name": "WidgetShot",
  "objects": [
    { "name": "Main Camera", "tag": "MainCamera",
      "components": [ { "type": "Camera", "clearFlags": 2, "backgroundColor": "#202830" } ] },
    { "name": "Canvas", "tag": "Parent", "layer": "UI",
      "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [ { "type": "Canvas" },
                      { "type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720],
                        "matchWidthOrHeight": 0.5 } ],
      "children": [
        { "name": "OpenButton", "rect": { "sizeDelta": [200, 80] },
          "components": [ { "type": "Image" },
                          { "type": "Button",
                            "onClick": [ { "target": { "ref": "box" }, "method": "SetActive", "argument": true } ] },
                          { "type": "WidgetButton", "widgetData": { "id": 0 } } ] } ] },
    { "name": "WidgetManager", "components": [ { "type": "WidgetManager" } ] },
    { "id": "box", "prefab": "MessageBox",
      "overrides": {
        "MessageRoot/Message": { "components": { "Text": { "text": "Not enough cash!\nDo you want to buy some?" } } },
        "MessageRoot/YesButton/Label": { "components": { "Text": { "text": "<b>YES</b>" } } },
        "MessageRoot/NoButton/Label": { "components": { "Text": { "text": "<b>NO</b>" } } },
        "MessageRoot/OkButton": { "active": false },
        "MessageRoot/CancelButton": { "active": false } } }
  ]
})";

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
}

struct Rgb {
    int r, g, b;
};

// Textures keep their rows from the top, as image files do.
Rgb At(const engine::Texture2D& shot, int x, int yFromTop) {
    engine::Color32 c = shot.GetPixel(x, yFromTop);
    return {c.r, c.g, c.b};
}

bool Near(Rgb a, Rgb b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Pixels of a screen rectangle (from the top left) that are nearly white: drawn text.
int BrightPixels(const engine::Texture2D& shot, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            Rgb c = At(shot, x, y);
            if (c.r > 200 && c.g > 200 && c.b > 200) ++count;
        }
    return count;
}

using WidgetScreenshotTest = testing_support::SceneFixture;

TEST_F(WidgetScreenshotTest, SampleScreenWithAMessageBox_RendersReadably) {
    fs::path game = fs::path(MISSIONS_BINARY_DIR) / "missions";
    if (!fs::exists(game)) GTEST_SKIP() << "the game executable is not built: " << game;

    fs::path dir = testing_support::MakeTempDir("widget-shot");
    fs::create_directories(dir / "scenes");
    fs::create_directory_symlink(fs::path(testing_support::SourceDir()) / "content/Resources", dir / "Resources");
    fs::copy_file(fs::path(testing_support::SourceDir()) / "content/layers.json", dir / "layers.json");
    WriteFile(dir / "build.json", R"({ "scenes": ["WidgetShot"] })");
    WriteFile(dir / "scenes/WidgetShot.scene.json", kScene);
    WriteFile(dir / "input.txt", "0.3 tap Canvas/OpenButton\n");

    // The software GL driver keeps a few allocations to the end of the process, which a sanitizer
    // build would report as leaks of the game; this test is about what the screen shows.
    std::string command = "LP_NUM_THREADS=2 ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 '" + game.string() + "' --content '" + dir.string() +
                          "' --data-dir '" + (dir / "data").string() + "' --seconds 1.5 --input '" +
                          (dir / "input.txt").string() + "' --screenshot '" + (dir / "shot.png").string() +
                          "' --log '" + (dir / "log.txt").string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::ifstream logFile(dir / "log.txt");
    std::string line;
    while (std::getline(logFile, line)) EXPECT_EQ(line.rfind("[error]", 0), std::string::npos) << line;

    auto shot = engine::ImageConversion::LoadFile((dir / "shot.png").string());
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->Width(), 1280);
    ASSERT_EQ(shot->Height(), 720);

    EXPECT_TRUE(Near(At(*shot, 320, 360), {0x1E, 0x2B, 0x3C})) << "the box's panel";
    EXPECT_TRUE(Near(At(*shot, 400, 470), {0x2E, 0x9E, 0x5B})) << "the yes button";
    EXPECT_TRUE(Near(At(*shot, 880, 470), {0xC0, 0x46, 0x3A})) << "the no button";
    EXPECT_GT(BrightPixels(*shot, 440, 255, 840, 335), 1500) << "the message is drawn in light text";
    EXPECT_GT(BrightPixels(*shot, 440, 465, 560, 515), 150) << "the yes label";
    EXPECT_EQ(BrightPixels(*shot, 290, 170, 900, 250), 0) << "no cancel button and no other text at the top";
    // The pushed main menu shows through the backdrop: its title is lighter than the dimmed background.
    Rgb background = At(*shot, 100, 650);
    int lighter = 0;
    for (int x = 480; x < 800; ++x) {
        Rgb c = At(*shot, x, 115);
        if (c.r > background.r + 20) ++lighter;
    }
    EXPECT_GT(lighter, 20) << "the menu's title under the message box";

    std::error_code error;
    fs::remove_all(dir, error);
}

}  // namespace
