// The level scene opened over a game-data file cut short: every record is missing, the game runs
// on defaults, and the level still offers what a player needs to leave it (the pause button and
// its panel), with each missing record reported once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "framework/data/game_data_access.h"
#include "levels/car_park_game_rule.h"
#include "tests/support/scene_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// The shipped content, linked into a temporary folder, with its game-data file cut mid-record.
class BrokenGameDataLevelTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        GameDataAccess::ResetDataManager();
        SceneFixture::SetUp();
        content_ = testing_support::MakeTempDir("broken_game_data");
        const fs::path source = testing_support::SourceDir() + "/content";
        for (const auto& entry : fs::directory_iterator(source))
            if (entry.path().filename() != "Resources") fs::create_directory_symlink(entry.path(), content_ / entry.path().filename());
        fs::create_directory(content_ / "Resources");
        for (const auto& entry : fs::directory_iterator(source / "Resources"))
            if (entry.path().filename() != "gde_data.json") {
                if (entry.is_directory()) fs::create_directory_symlink(entry.path(), content_ / "Resources" / entry.path().filename());
                else fs::create_symlink(entry.path(), content_ / "Resources" / entry.path().filename());
            }
        std::ifstream whole(source / "Resources/gde_data.json");
        std::string text((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
        std::ofstream(content_ / "Resources/gde_data.json") << text.substr(0, text.size() / 3);
        MakeWorld(content_.string());
    }
    void TearDown() override {
        SceneFixture::TearDown();
        GameDataAccess::ResetDataManager();
        std::error_code error;
        fs::remove_all(content_, error);
    }
    static GameObject* Find(const std::string& path) {
        size_t slash = path.find('/');
        GameObject* root = GameObject::Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        engine::Transform* found = root->transform->Find(path.substr(slash + 1));
        return found ? found->gameObject : nullptr;
    }

    fs::path content_;
};

TEST_F(BrokenGameDataLevelTest, TheLevelOpensWithItsPauseButtonAndReportsTheMissingRecordWithoutAFlood) {
    LoadScene("ingame");
    StepSeconds(3);
    GameObject* pause = nullptr;
    for (auto* button : engine::FindObjectsOfType<engine::Button>())
        if (button->gameObject->Name() == "PauseButton" && button->gameObject->ActiveInHierarchy()) pause = button->gameObject;
    ASSERT_NE(pause, nullptr) << "no pause button shows";
    pause->GetComponent<engine::Button>()->Press();
    StepSeconds(1);
    GameObject* panel = Find("Mode1_Career/HUD/PausePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ActiveInHierarchy()) << "the pause panel opens";
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "and the level stands still";
    // Each failed fetch is reported; a screen that asks every frame is summed up after the first few.
    EXPECT_GE(Logged().Count("Null Item Of Target Key: (UserDataRecord).(UserData)"), 1);
    EXPECT_LE(Logged().Count("Null Item Of Target Key: (UserDataRecord).(UserData)"), 5);
    EXPECT_EQ(Logged().Count("no in-level display for mode 0; the career's is shown"), 1);
}

}  // namespace
