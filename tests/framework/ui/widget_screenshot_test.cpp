// A sample screen with a message box over it, drawn by the game's window for real (SDL's
// offscreen driver without a display) and read back from the screenshot. The game runs as its own
// process over a small content folder that borrows the game's resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/game_run_fixture.h"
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

using engine::Color32;
using WidgetScreenshotTest = testing_support::GameRunFixture;

TEST_F(WidgetScreenshotTest, SampleScreenWithAMessageBox_RendersReadably) {
    if (!fs::exists(Game())) GTEST_SKIP() << "the game executable is not built: " << Game();

    const fs::path content = fs::path(Dir()) / "content";
    fs::create_directories(content / "scenes");
    fs::create_directory_symlink(fs::path(testing_support::SourceDir()) / "content/Resources",
                                 content / "Resources");
    fs::copy_file(fs::path(testing_support::SourceDir()) / "content/layers.json", content / "layers.json");
    WriteFile(content / "build.json", R"({ "scenes": ["WidgetShot"] })");
    WriteFile(content / "scenes/WidgetShot.scene.json", kScene);
    const std::string input = Script("0.3 tap Canvas/OpenButton\n");
    const std::string shotFile = Dir() + "/shot.png";

    ASSERT_EQ(Run("--content '" + content.string() + "' --seconds 1.5 --input '" + input + "' --screenshot '" +
                  shotFile + "'"),
              0)
        << Log();

    std::istringstream log(Log());
    std::string line;
    while (std::getline(log, line)) EXPECT_EQ(line.rfind("[error]", 0), std::string::npos) << line;

    auto shot = LoadShot(shotFile);
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->Width(), 1280);
    ASSERT_EQ(shot->Height(), 720);
    // Pixels of a screen rectangle (from the top left) that are nearly white: drawn text.
    auto brightPixels = [&shot](int left, int top, int right, int bottom) {
        return Count(*shot, left, top, right, bottom,
                     [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; });
    };

    EXPECT_TRUE(Near(shot->GetPixel(320, 360), Color32{0x1E, 0x2B, 0x3C, 255}, 12)) << "the box's panel";
    EXPECT_TRUE(Near(shot->GetPixel(400, 470), Color32{0x2E, 0x9E, 0x5B, 255}, 12)) << "the yes button";
    EXPECT_TRUE(Near(shot->GetPixel(880, 470), Color32{0xC0, 0x46, 0x3A, 255}, 12)) << "the no button";
    EXPECT_GT(brightPixels(440, 255, 840, 335), 1500) << "the message is drawn in light text";
    EXPECT_GT(brightPixels(440, 465, 560, 515), 150) << "the yes label";
    EXPECT_EQ(brightPixels(290, 170, 900, 250), 0) << "no cancel button and no other text at the top";
    // The pushed main menu shows through the backdrop: its title is lighter than the dimmed background.
    Color32 background = shot->GetPixel(100, 650);
    EXPECT_GT(Count(*shot, 480, 115, 800, 116, [&](Color32 c) { return c.r > background.r + 20; }), 20)
        << "the menu's title under the message box";
}

}  // namespace
