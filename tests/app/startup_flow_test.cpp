// End-to-end start-up of the built game, headless on the stepped clock: the logos, the held title
// scene, the first-start records, the later starts' list page time-out, a broken game-data file,
// a file-size limit, an unreachable data folder, a settings file nested too deep and the back key's exit dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/game_run_fixture.h"
#include "tests/support/scene_fixture.h"

namespace {

namespace fs = std::filesystem;

using StartUpFlowTest = testing_support::GameRunFixture;

TEST_F(StartUpFlowTest, FirstRun_ShowsTheLogosThenTheTitleScene) {
    std::string log = RunHeadless(12);
    size_t splash = log.find("scene activated: Spalsh_CG");
    size_t cover = log.find("scene activated: Cover");
    ASSERT_NE(splash, std::string::npos) << log;
    ASSERT_NE(cover, std::string::npos) << log;
    EXPECT_LT(splash, cover);
    EXPECT_EQ(Count(log, "Error initializing!"), 0u);
    EXPECT_EQ(PrefInt("hasStartUpBefore"), 1);
    EXPECT_EQ(PrefInt("splashscreen display times {0}"), 1);
    EXPECT_TRUE(fs::exists(DataDir() + "/analytics.jsonl"));
}

TEST_F(StartUpFlowTest, FirstRun_HoldsTheTitleSceneUntilTheLogosEnd) {
    EXPECT_EQ(Count(RunHeadless(2.4), "scene activated: Cover"), 0u);
    fs::remove_all(DataDir());
    EXPECT_EQ(Count(RunHeadless(2.7), "scene activated: Cover"), 1u);
}

TEST_F(StartUpFlowTest, LaterRuns_HoldTheTitleSceneUntilTheListPageTimesOut) {
    // A promotion server is set but nothing answers there: the list page waits its ten seconds.
    const std::string unreachable = "--set promotion.baseUrl=https://127.0.0.1:1";
    RunHeadless(3);
    ASSERT_EQ(PrefInt("hasStartUpBefore"), 1);
    EXPECT_EQ(Count(RunHeadless(9.8, unreachable), "scene activated: Cover"), 0u);
    EXPECT_EQ(Count(RunHeadless(12, unreachable), "scene activated: Cover"), 1u);
    EXPECT_EQ(PrefInt("splashscreen display times {0}"), 3);
}

TEST_F(StartUpFlowTest, LaterRuns_WithNoPromotionServer_OpenTheTitleSceneWithoutWaiting) {
    RunHeadless(3);
    std::string log = RunHeadless(3);
    EXPECT_EQ(Count(log, "scene activated: Cover"), 1u) << log;
    EXPECT_NE(log.find("no promotion server is set"), std::string::npos);
}

TEST_F(StartUpFlowTest, BrokenOrMissingGameData_IsReportedOnceAndTheTitleSceneStillOpens) {
    for (const char* broken : {"{ \"UserData\": [", ""}) {
        std::string content = Dir() + "/content";
        fs::remove_all(content);
        fs::remove_all(DataDir());
        fs::copy(testing_support::SourceDir() + "/content", content, fs::copy_options::recursive);
        if (*broken)
            std::ofstream(content + "/Resources/gde_data.json") << broken;
        else
            fs::remove(content + "/Resources/gde_data.json");
        std::string log = RunHeadless(4, "--content '" + content + "'");
        EXPECT_EQ(Count(log, "Error initializing!"), 1u) << (*broken ? "broken" : "missing");
        EXPECT_NE(log.find("scene activated: Cover"), std::string::npos);
        // Each failed fetch is reported, but not on every refresh of the screens: after the first few
        // the misses are summed up.
        EXPECT_GE(Count(log, "Null Item Of Target Key: (UserDataRecord).(UserData)"), 1u) << log;
        EXPECT_LE(Count(log, "Null Item Of Target Key: (UserDataRecord).(UserData)"), 5u) << log;
    }
}

TEST_F(StartUpFlowTest, FileSizeLimit_FailsTheWritesWithOneLineInsteadOfKillingTheGame) {
    // Past the limit the kernel sends SIGXFSZ, whose default ends the process on the spot.
    EXPECT_EQ(Run("--headless --seconds 6", "ulimit -f 8;"), 0);
    const std::string log = Log();
    EXPECT_EQ(Count(log, "prefs: cannot save to store"), 1u) << log;
    EXPECT_NE(log.find("scene activated: Cover"), std::string::npos) << log;
}

TEST_F(StartUpFlowTest, UnreachableDataFolder_RunsInMemoryAndOpensTheTitleScene) {
    // A name longer than the system allows: every call on it fails, and none may end the game.
    const std::string dataDir = Dir() + "/" + std::string(300, 'd');
    EXPECT_EQ(Run("--headless --seconds 4", "", dataDir), 0) << Log();
    const std::string log = Log();
    EXPECT_NE(log.find("kept in memory only"), std::string::npos) << log;
    EXPECT_NE(log.find("scene activated: Cover"), std::string::npos) << log;
}

TEST_F(StartUpFlowTest, DeepSettingsFileWithAMissingKey_IsSetAsideAndTheGameStarts) {
    // Every update that adds a setting writes the file back: a deep value must not crash it.
    fs::create_directories(DataDir());
    std::ofstream(DataDir() + "/settings.json") << "{\"deep\": " << std::string(50000, '[') << std::string(50000, ']') << "}";
    EXPECT_EQ(Run("--headless --seconds 4"), 0) << Log();
    const std::string log = Log();
    EXPECT_EQ(Count(log, "is refused (nested deeper than 16 levels); set aside as"), 1u) << log;
    EXPECT_NE(log.find("scene activated: Cover"), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(DataDir() + "/settings.json.broken"));
    EXPECT_EQ(fs::status(DataDir() + "/settings.json").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StartUpFlowTest, BackKeyOnTheTitleScene_OpensTheExitDialogWhoseYesQuits) {
    std::string log =
        RunHeadless(12, "", "3.5 key-down Escape\n3.6 key-up Escape\n4.5 tap ExitGame/Panel/YesButton\n");
    EXPECT_EQ(PrefInt("exit page display times {0}"), 1) << log;
    EXPECT_EQ(PrefInt("exit page exit tap times {0}"), 1) << log;
}

}  // namespace
