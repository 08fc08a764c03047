// The level and map panel in the built game: headless, a tap on level 1 stores it as the current
// level of the player and of the mode and opens "ingame" through the loading scene; in the window
// the panel is drawn as a player sees it. Both run a small scene that shows the shipped panel
// over the shipped content.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/prefs.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// The shown panel on the garage's canvas set-up; its tween plays the show at start.
constexpr const char* kPanelScene = R"({
  "name": "LevelPanelCheck",
  "objects": [
    { "name": "Main Camera", "tag": "MainCamera",
      "components": [ { "type": "Camera", "clearFlags": 2, "backgroundColor": "#1B2230" } ] },
    { "name": "Canvas", "tag": "Parent", "layer": "UI", "rect": {},
      "components": [ { "type": "Canvas" },
                      { "type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5 } ],
      "children": [
        { "prefab": "UI/LevelPanel", "overrides": { "": { "components": { "UITween": { "autoPlay": true } } } } } ] }
  ]
})";

class LevelPanelWindowTest : public testing_support::GameRunFixture {
protected:
    void SetUp() override {
        GameRunFixture::SetUp();
        MakeContent();
    }

    // The shipped content with the check scene added as the first build scene.
    void MakeContent() {
        const fs::path shipped = testing_support::SourceDir() + "/content";
        const fs::path content = Dir() + "/content";
        fs::create_directories(content / "scenes");
        for (auto& entry : fs::directory_iterator(shipped)) {
            const std::string name = entry.path().filename().string();
            if (name == "scenes" || name == "build.json") continue;
            fs::create_symlink(entry.path(), content / name);
        }
        for (auto& entry : fs::directory_iterator(shipped / "scenes"))
            fs::create_symlink(entry.path(), content / "scenes" / entry.path().filename());
        std::ofstream(content / "scenes" / "LevelPanelCheck.scene.json") << kPanelScene;
        std::ofstream(content / "build.json")
            << R"({ "scenes": ["LevelPanelCheck", "Cover", "ingame", "Garage", "Loading"] })";
    }
    int RunPanel(const std::string& arguments) {
        return Run("--content " + Dir() + "/content --scene LevelPanelCheck " + arguments);
    }
    static bool Bluish(Color32 c) { return c.b > 170 && c.b > c.r + 60; }
    static bool Greyish(Color32 c) { return std::abs(c.r - c.b) < 24 && c.r > 70 && c.r < 160; }
};

TEST_F(LevelPanelWindowTest, Headless_LevelOneStoresTheLevelAndOpensIngame) {
    // Earlier play left level 7 current.
    engine::Prefs::Open(DataDir());
    engine::Prefs::SetInt("UserData_nowlevel", 7);
    engine::Prefs::SetInt("Mode1_nowlevel", 7);
    engine::Prefs::Close();
    const std::string input = Script(
        "1.0 tap Canvas/LevelPanel/Window/Levels/Level2\n"
        "1.5 tap Canvas/LevelPanel/Window/Levels/Level1\n");
    ASSERT_EQ(RunPanel("--headless --seconds 6 --input " + input), 0) << Log();
    const std::string log = Log();
    EXPECT_EQ(log.find("no object at"), std::string::npos) << log;
    EXPECT_NE(log.find("scene activated: Loading"), std::string::npos) << log;
    EXPECT_NE(log.find("scene activated: ingame"), std::string::npos) << log;
    EXPECT_EQ(PrefInt("UserData_nowlevel"), 1);
    EXPECT_EQ(PrefInt("Mode1_nowlevel"), 1);
}

TEST_F(LevelPanelWindowTest, Window_PanelShowsMapsAndLevels) {
    ASSERT_EQ(RunPanel("--seconds 1 --screenshot " + Dir() + "/panel.png"), 0) << Log();
    auto shot = LoadShot(Dir() + "/panel.png");
    ASSERT_NE(shot, nullptr) << Log();
    ASSERT_EQ(shot->Width(), 1280);
    ASSERT_EQ(shot->Height(), 720);
    auto pixel = [&](int x, int yFromTop) { return shot->GetPixel(x, yFromTop); };

    EXPECT_TRUE(Near(pixel(870, 20), Color32{0x16, 0x26, 0x3A, 255}, 10)) << "the header band";
    // At its right the offer of every map, paid for in cash on its green button.
    EXPECT_TRUE(Near(pixel(1210, 30), Color32{0x2E, 0x9E, 0x4F, 255}, 12)) << "the unlock-all offer";
    EXPECT_TRUE(Near(pixel(640, 690), Color32{0x0E, 0x18, 0x26, 255}, 12)) << "the backdrop";
    // The first card is chosen: its yellow outline runs along the card's top edge.
    Color32 outline = pixel(220, 102);
    EXPECT_TRUE(outline.r > 200 && outline.g > 160 && outline.b < 120)
        << int(outline.r) << "," << int(outline.g);
    // Its map picture shows a sky; the locked harbour card is greyed.
    EXPECT_TRUE(Bluish(pixel(180, 120)));
    Color32 harbour = pixel(500 - 40, 120);
    EXPECT_LT(harbour.r, 160) << "a locked map's picture is tinted grey";
    // Level 1 is open (blue), level 2 locked (grey).
    EXPECT_TRUE(Bluish(pixel(322, 420)));
    EXPECT_TRUE(Greyish(pixel(462, 420)));
    // Texts are drawn: white glyphs in the title and on the level buttons.
    EXPECT_GT(Count(*shot, 480, 20, 800, 70, [](Color32 c) { return c.r > 220 && c.g > 220 && c.b > 220; }),
              400)
        << "the title";
}

}  // namespace
