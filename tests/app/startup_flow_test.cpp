// End-to-end start-up of the built game, headless on the stepped clock: the logos, the held title
// scene, the first-start records, the later starts' list page time-out, a broken game-data file
// and the back key's exit dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/prefs.h"
#include "tests/support/scene_fixture.h"

namespace {

namespace fs = std::filesystem;

class StartUpFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = testing_support::MakeTempDir("missions-startup");
        dataDir = root + "/data";
    }
    void TearDown() override {
        engine::Prefs::Close();
        std::error_code error;
        fs::remove_all(root, error);
    }

    // Runs the game for `seconds` of stepped time; returns its log.
    std::string RunGame(double seconds, const std::string& extra = "") {
        std::string logFile = root + "/run" + std::to_string(++runs) + ".log";
        std::ostringstream command;
        command << "'" << MISSIONS_BINARY_DIR << "/missions' --headless --seconds " << seconds << " --data-dir '" << dataDir
                << "' --log '" << logFile << "' " << extra << " > /dev/null 2>&1";
        int code = std::system(command.str().c_str());
        EXPECT_EQ(code, 0) << command.str();
        std::ifstream in(logFile);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int Pref(const std::string& key) {
        engine::Prefs::Open(dataDir);
        int value = engine::Prefs::GetInt(key, -1);
        engine::Prefs::Close();
        return value;
    }
    static size_t Count(const std::string& text, const std::string& what) {
        size_t count = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
        return count;
    }

    std::string root;
    std::string dataDir;
    int runs = 0;
};

TEST_F(StartUpFlowTest, FirstRun_ShowsTheLogosThenTheTitleScene) {
    std::string log = RunGame(12);
    size_t splash = log.find("scene activated: Spalsh_CG");
    size_t cover = log.find("scene activated: Cover");
    ASSERT_NE(splash, std::string::npos) << log;
    ASSERT_NE(cover, std::string::npos) << log;
    EXPECT_LT(splash, cover);
    EXPECT_EQ(Count(log, "Error initializing!"), 0u);
    EXPECT_EQ(Pref("hasStartUpBefore"), 1);
    EXPECT_EQ(Pref("splashscreen display times {0}"), 1);
    EXPECT_TRUE(fs::exists(dataDir + "/analytics.jsonl"));
}

TEST_F(StartUpFlowTest, FirstRun_HoldsTheTitleSceneUntilTheLogosEnd) {
    EXPECT_EQ(Count(RunGame(2.4), "scene activated: Cover"), 0u);
    fs::remove_all(dataDir);
    EXPECT_EQ(Count(RunGame(2.7), "scene activated: Cover"), 1u);
}

TEST_F(StartUpFlowTest, LaterRuns_HoldTheTitleSceneUntilTheListPageTimesOut) {
    RunGame(3);
    ASSERT_EQ(Pref("hasStartUpBefore"), 1);
    EXPECT_EQ(Count(RunGame(9.8), "scene activated: Cover"), 0u);
    EXPECT_EQ(Count(RunGame(12), "scene activated: Cover"), 1u);
    EXPECT_EQ(Pref("splashscreen display times {0}"), 3);
}

TEST_F(StartUpFlowTest, BrokenOrMissingGameData_IsReportedOnceAndTheTitleSceneStillOpens) {
    for (const char* broken : {"{ \"UserData\": [", ""}) {
        std::string content = root + "/content";
        fs::remove_all(content);
        fs::remove_all(dataDir);
        fs::copy(testing_support::SourceDir() + "/content", content, fs::copy_options::recursive);
        if (*broken) std::ofstream(content + "/Resources/gde_data.json") << broken;
        else fs::remove(content + "/Resources/gde_data.json");
        std::string log = RunGame(4, "--content '" + content + "'");
        EXPECT_EQ(Count(log, "Error initializing!"), 1u) << (*broken ? "broken" : "missing");
        EXPECT_NE(log.find("scene activated: Cover"), std::string::npos);
    }
}

TEST_F(StartUpFlowTest, BackKeyOnTheTitleScene_OpensTheExitDialogWhoseYesQuits) {
    std::string script = root + "/exit.input";
    std::ofstream(script) << "3.5 key-down Escape\n3.6 key-up Escape\n4.5 tap ExitGame/Panel/YesButton\n";
    std::string log = RunGame(12, "--input '" + script + "'");
    EXPECT_EQ(Pref("exit page display times {0}"), 1) << log;
    EXPECT_EQ(Pref("exit page exit tap times {0}"), 1) << log;
}

}  // namespace
