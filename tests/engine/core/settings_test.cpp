/*
 * Checks that declared settings come through a missing, partial, broken, too deeply nested or
 * unreachable JSON file, and that reads return a value of the declared kind and range. The usual
 * path is to write settings.json, call Load on its folder, then compare what the getters return
 * with what Load wrote back. Settings is static state shared by the whole process, so the fixture
 * resets it before and after a test and works in a temporary folder. Where a message should appear
 * once, a LogCapture is opened before the calls that may log it.
 */
#include "engine/core/settings.h"

#include "engine/core/log.h"
#include "tests/support/scene_fixture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::Settings;
using nlohmann::json;

// These objects are not handed to Settings anywhere below; constructing them is what declares the
// keys. The type of the default also sets the kind of value a key accepts.
const engine::SettingDefault kHost{"test.host", "", "address of a test server"};
const engine::SettingDefault kFill{"test.fill", 0.5, "share of requests filled"};
const engine::SettingDefault kOn{"test.on", true, "a switch"};

class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() {
        folder_ = testing_support::MakeTempDir("settings_test");
        Settings::Reset();
    }
    // Takes the error_code form of remove_all because an exception leaving a destructor would end
    // the whole test run.
    ~SettingsTest() override {
        Settings::Reset();
        std::error_code error;
        fs::remove_all(folder_, error);
    }
    fs::path File() const { return folder_ / "settings.json"; }
    // With exceptions off, a missing or malformed file gives a discarded value, which is not an
    // object, so a test fails on its expectation and not on a throw.
    json ReadFile() const {
        std::ifstream in(File());
        return json::parse(in, nullptr, false);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // reads it.
    void WriteFile(const std::string& text) const { std::ofstream(File()) << text; }

    fs::path folder_;
};

TEST_F(SettingsTest, Settings_FirstLoadWritesEveryDefault) {
    Settings::Load(folder_.string());
    json saved = ReadFile();
    EXPECT_EQ(saved["test.host"], "");
    EXPECT_DOUBLE_EQ(saved["test.fill"].get<double>(), 0.5);
    EXPECT_EQ(saved["test.on"], true);
    EXPECT_DOUBLE_EQ(Settings::GetFloat("test.fill"), 0.5);
    EXPECT_TRUE(Settings::GetBool("test.on"));
}

TEST_F(SettingsTest, Settings_KeepsThePlayersValuesAndAddsNewKeys) {
    WriteFile(R"({"test.host": "https://127.0.0.1:8443", "someone.else": 7})");
    Settings::Load(folder_.string());
    EXPECT_EQ(Settings::GetString("test.host"), "https://127.0.0.1:8443");
    json saved = ReadFile();
    EXPECT_EQ(saved["test.host"], "https://127.0.0.1:8443");
    EXPECT_FALSE(saved.contains("someone.else"));  // only declared keys are written back
    EXPECT_EQ(saved["test.on"], true);
}

TEST_F(SettingsTest, Settings_FileIsReadableByThePlayerAlone) {
    WriteFile(R"({"test.host": "x"})");
    // Opens the file to everyone first, so the check shows that Load narrows the rights of a file
    // that already exists.
    fs::permissions(File(), fs::perms::all);
    Settings::Load(folder_.string());
    EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Settings::GetString("test.host"), "x");
}

TEST_F(SettingsTest, Settings_DeeplyNestedFileIsSetAsideWithoutCrashing) {
    // A missing declared key makes Load write the file back; deep values must neither be written
    // (indent grows with depth) nor walked recursively.
    for (int depth : {Settings::kMaxFileDepth + 1, 20000, 50000}) {
        SCOPED_TRACE(depth);
        WriteFile(R"({"test.host": "kept?", "deep": )" + std::string(depth, '[') + std::string(depth, ']') + "}");
        LogCapture log;
        Settings::Reset();
        Settings::Load(folder_.string());
        EXPECT_EQ(log.Count("is refused (nested deeper than 16 levels); set aside as"), 1);
        EXPECT_TRUE(fs::exists(folder_ / "settings.json.broken"));
        // The refusal covers the whole file: even the valid, shallow key beside the deep one falls
        // back to its default.
        EXPECT_EQ(Settings::GetString("test.host"), "");
        EXPECT_LT(fs::file_size(File()), 4096u);
        EXPECT_FALSE(fs::exists(folder_ / "settings.json.tmp"));
    }
    // Exactly at the limit: with the 16 levels named in the message, 15 arrays inside the outer
    // object nest 16 deep, and the file is accepted.
    WriteFile(R"({"test.host": "kept", "shallow": )" + std::string(Settings::kMaxFileDepth - 1, '[') +
              std::string(Settings::kMaxFileDepth - 1, ']') + "}");
    Settings::Reset();
    Settings::Load(folder_.string());
    EXPECT_EQ(Settings::GetString("test.host"), "kept");
}

TEST_F(SettingsTest, Settings_UnreachableFolderRunsOnTheDefaults) {
    // A name longer than the system allows, and a folder below one without search permission.
    const std::string tooLong = (folder_ / std::string(300, 'n')).string();
    fs::create_directories(folder_ / "locked");
    fs::permissions(folder_ / "locked", fs::perms::owner_read | fs::perms::owner_write);
    for (const std::string& dir : {tooLong, (folder_ / "locked" / "data").string()}) {
        SCOPED_TRACE(dir);
        Settings::Reset();
        EXPECT_NO_THROW(Settings::Load(dir));
        EXPECT_TRUE(Settings::GetBool("test.on"));
    }
    // Gives search permission back before the fixture deletes the folder.
    fs::permissions(folder_ / "locked", fs::perms::owner_all);
}

TEST_F(SettingsTest, Settings_NumbersAreHeldToTheirRangeWithOneLine) {
    static const engine::SettingDefault kCount{"test.count", 10, "how many", {1, 100}};
    static const engine::SettingDefault kShare{"test.share", 0.5, "a share", {0, 1}};
    // lines is the number of messages expected, one per key out of range. 7 for a share in 0 to 1
    // reads as 1. 1e30 does not fit an int64_t, so it has to be held to 100 before it is
    // converted. 100.0 is a whole number inside the range and reads as 100 without a message.
    struct Case {
        std::string file;
        int64_t count;
        double share;
        int lines;
    } cases[] = {
        {R"({"test.count": 50, "test.share": 0.25})", 50, 0.25, 0},
        {R"({"test.count": -1, "test.share": 7})", 1, 1.0, 2},
        {R"({"test.count": 1e30, "test.share": -0.5})", 100, 0.0, 2},
        {R"({"test.count": 100.0, "test.share": 1})", 100, 1.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WriteFile(c.file);
        Settings::Reset();
        Settings::Load(folder_.string());
        // Opened after Load, so it counts what the reads log; reading both keys twice shows that a
        // repeat adds no line.
        LogCapture log;
        EXPECT_EQ(Settings::GetInt("test.count"), c.count);
        EXPECT_EQ(Settings::GetInt("test.count"), c.count);
        EXPECT_DOUBLE_EQ(Settings::GetFloat("test.share"), c.share);
        EXPECT_DOUBLE_EQ(Settings::GetFloat("test.share"), c.share);
        EXPECT_EQ(log.Count("; using "), c.lines);
    }
}

TEST_F(SettingsTest, Settings_OverridesWinAndAreNotSaved) {
    WriteFile(R"({"test.fill": 0.25})");
    // Set before Load to show that the file's 0.25 does not replace it. The text "1" reads as a
    // number, while text that is not JSON is taken as a plain string.
    Settings::Override("test.fill", "1");
    Settings::Override("test.host", "not json, a plain text");
    Settings::Load(folder_.string());
    EXPECT_DOUBLE_EQ(Settings::GetFloat("test.fill"), 1.0);
    EXPECT_EQ(Settings::GetString("test.host"), "not json, a plain text");
    EXPECT_DOUBLE_EQ(ReadFile()["test.fill"].get<double>(), 0.25);
}

TEST_F(SettingsTest, Settings_BrokenFileIsSetAsideAndDefaultsUsed) {
    WriteFile("{ this is not json");
    LogCapture log;
    Settings::Load(folder_.string());
    EXPECT_TRUE(log.Contains("is not a JSON object"));
    EXPECT_TRUE(fs::exists(folder_ / "settings.json.broken"));
    EXPECT_DOUBLE_EQ(Settings::GetFloat("test.fill"), 0.5);
    EXPECT_TRUE(ReadFile().is_object());
}

TEST_F(SettingsTest, Settings_ValueOfAnotherKindReadsTheDefaultAndLogsOnce) {
    WriteFile(R"({"test.fill": "lots", "test.on": 3})");
    Settings::Load(folder_.string());
    LogCapture log;
    EXPECT_DOUBLE_EQ(Settings::GetFloat("test.fill"), 0.5);
    EXPECT_DOUBLE_EQ(Settings::GetFloat("test.fill"), 0.5);
    // The default is true, and a 3 taken as true would look the same, so it is the log count below
    // that tells the two apart.
    EXPECT_TRUE(Settings::GetBool("test.on"));
    EXPECT_EQ(log.Count("'test.fill' is not a number"), 1);
    EXPECT_EQ(log.Count("'test.on' is not true or false"), 1);
}

TEST_F(SettingsTest, Settings_UndeclaredKeyLogsOnceAndReadsEmpty) {
    LogCapture log;
    EXPECT_EQ(Settings::GetString("test.nobody"), "");
    // A second getter of another kind on the same key adds no line, so the message is held to one
    // per key, not one per getter.
    EXPECT_EQ(Settings::GetInt("test.nobody"), 0);
    EXPECT_EQ(log.Count("'test.nobody' is not declared"), 1);
}

}  // namespace
