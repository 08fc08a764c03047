// The construction-crane free mode won by a player through the crane's controls, once in every
// distinct yard of the story levels it starts on: the recorded input script of the yard
// (crane_tasks/LevelN.input, written by the record_crane_tasks tool, its first line naming the
// random seed that makes the free mode start on that level) is played through the engine's input
// script from the moment the level opens. It taps the crane switch, works the sticks until both
// containers stand in their slots, and taps NEXT TASK on the reward screen: "ContainOK" twice, 1000
// coins paid once, and the next task comes in. Each container is carried as a player swings it,
// low and with the arm drawn in, where the ground reaches every side of its limit box: no side
// is in the way then. Without input the same level is never won.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/math/random.h"
#include "framework/data/main.h"
#include "framework/data/mode_data_record.h"
#include "framework/data/user_data_record.h"
#include "levels/car_park_game_rule.h"
#include "levels/cargo/container_area.h"
#include "levels/crane/crane_mode.h"
#include "tests/support/game_data_scene_fixture.h"

namespace {

constexpr double kFrame = 0.02;

std::string Folder() { return testing_support::SourceDir() + "/tests/levels/crane/crane_tasks"; }

// The story levels that have a recorded script.
std::vector<int> RecordedLevels() {
    std::vector<int> levels;
    const std::regex name("Level([0-9]+)\\.input");
    std::error_code error;
    for (auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
        std::smatch match;
        std::string file = entry.path().filename().string();
        if (std::regex_match(file, match, name)) levels.push_back(std::stoi(match[1]));
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

std::string ScriptText(int level) {
    std::ifstream in(Folder() + "/Level" + std::to_string(level) + ".input");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The seed named on the script's first line, 0 when there is none.
std::uint32_t SeedOf(const std::string& script) {
    std::smatch match;
    static const std::regex seed("random seed ([0-9]+)");
    return std::regex_search(script, match, seed) ? static_cast<std::uint32_t>(std::stoul(match[1])) : 0;
}

class CraneTaskRunTest : public testing_support::GameDataSceneFixture, public testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        for (const char* axis : {"CraneHorizontal", "CraneArmVertical", "CraneStretchVertical", "CraneCordVertical"})
            engine::Input::ClearAxisOverride(axis);
        GameDataSceneFixture::TearDown();
    }
    // A fresh install with the mode open and chosen, started under the seed as the recorder does.
    void Open(std::uint32_t seed) {
        engine::Settings::Set("weather.forcePreset", 1);
        Main::Sington()->GetModeData(6)->SetIsunlcok(true);
        Main::Sington()->SetNowMode(6);
        moneyBefore = Main::Sington()->GetUserData()->GetMoney();
        engine::Random::InitState(seed);
        LoadScene("ingame");
        Step(3, kFrame);
    }
    // The story level the task was made from ("Level27"), "" when none is loaded.
    std::string Level() const {
        CarParkGameRule* rule = CarParkGameRule::single.Get();
        if (!rule || !rule->levelRoot) return "";
        const std::string name = rule->levelRoot->Name();
        return name.substr(0, name.find('('));
    }
    int Money() const { return Main::Sington()->GetUserData()->GetMoney(); }

    // Steps `seconds`, noting the first task's slots as they stand when the task ends.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (!taskSeen && (firstTask = engine::FindObjectOfType<CraneMode>())) taskSeen = true;
            if (firstTask && firstTask->startCheck && firstTask->isActive) {
                started = true;
                filledAtEnd = 0;
                for (ContainerArea* area : firstTask->GetComponentsInChildren<ContainerArea>(true))
                    filledAtEnd += !area->isEmpty;
                slots = firstTask->areaNumber;
            }
            if (started && (!firstTask || !firstTask->isActive)) completed = true;
            Step(1, kFrame);
        }
    }

    int moneyBefore = 0;
    engine::Ref<CraneMode> firstTask;  // none again once the next task has replaced it
    bool taskSeen = false;
    bool started = false;
    bool completed = false;
    int filledAtEnd = 0;
    int slots = 0;
};

TEST(CraneTaskScripts, EveryDistinctYardOfTheCraneStartLevelsHasARecordedScript) {
    // Levels with the same map text are the same yard; one script for each yard.
    std::set<std::string> yards, recorded;
    std::vector<int> levels = RecordedLevels();
    for (int n = 20; n <= 39; ++n) {
        std::ifstream in(testing_support::SourceDir() + "/content/Resources/Level/STORYLINE/Level" + std::to_string(n) +
                         ".prefab.json");
        std::stringstream text;
        text << in.rdbuf();
        std::smatch match;
        static const std::regex map("\"myLatestMap\": \"([^\"]*)\"");
        std::string content = text.str();
        ASSERT_TRUE(std::regex_search(content, match, map)) << "Level" << n;
        yards.insert(match[1]);
        if (std::find(levels.begin(), levels.end(), n) != levels.end()) recorded.insert(match[1]);
    }
    EXPECT_GE(yards.size(), 2u);
    EXPECT_EQ(recorded.size(), yards.size()) << "a yard without a recorded task";
    EXPECT_EQ(levels.size(), yards.size()) << "one script a yard";
}

TEST_P(CraneTaskRunTest, RecordedScriptSetsBothContainersPaysOnceAndBringsTheNextTask) {
    const int level = GetParam();
    const std::string script = ScriptText(level);
    const std::uint32_t seed = SeedOf(script);
    ASSERT_NE(seed, 0u) << "the script names no seed";
    Open(seed);
    ASSERT_EQ(Level(), "Level" + std::to_string(level)) << "the seed starts another level";
    engine::InputScript player;
    auto actions = engine::InputScript::Parse(script, "Level" + std::to_string(level));
    ASSERT_FALSE(actions.empty());
    const double opened = engine::Time::realtimeSinceStartup;
    double last = 0;
    for (auto& action : actions) {
        EXPECT_NE(action.kind, engine::InputScriptAction::Kind::Console) << "controls only";
        last = std::max(last, action.seconds);
        action.seconds += opened;
    }
    player.Play(std::move(actions));
    Run(last + 3);

    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(Logged().Count("no object at"), 0) << "a tap missed its button";
    EXPECT_TRUE(completed) << "the task was not won";
    EXPECT_EQ(slots, 2);
    EXPECT_EQ(filledAtEnd, 2) << "both containers stand in their slots";
    EXPECT_EQ(Logged().Count("ContainOK"), 2);
    EXPECT_EQ(Money(), moneyBefore + 1000) << "1000 coins, paid once";
    // NEXT TASK brought another task in place of the first.
    EXPECT_EQ(firstTask.Get(), nullptr) << "the first task is still there";
    auto* next = engine::FindObjectOfType<CraneMode>();
    ASSERT_NE(next, nullptr) << "no next task";
    EXPECT_TRUE(next->isActive);
    EXPECT_EQ(Level().rfind("Level", 0), 0u) << Level();
    Run(3);
    EXPECT_EQ(Money(), moneyBefore + 1000) << "paid once";
}

TEST_P(CraneTaskRunTest, WithoutInputTheTaskIsNeverWon) {
    const int level = GetParam();
    const std::string script = ScriptText(level);
    Open(SeedOf(script));
    ASSERT_EQ(Level(), "Level" + std::to_string(level));
    auto actions = engine::InputScript::Parse(script, "Level" + std::to_string(level));
    Run(actions.empty() ? 60 : actions.back().seconds + 3);
    EXPECT_TRUE(started);
    EXPECT_FALSE(completed);
    EXPECT_EQ(filledAtEnd, 0);
    EXPECT_EQ(Logged().Count("ContainOK"), 0);
    EXPECT_EQ(Money(), moneyBefore);
    EXPECT_NE(firstTask.Get(), nullptr) << "the task is still up";
}

INSTANTIATE_TEST_SUITE_P(Yards, CraneTaskRunTest, testing::ValuesIn(RecordedLevels()),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
