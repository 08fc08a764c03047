#include "engine/core/settings.h"

#include "engine/core/log.h"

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

const engine::SettingDefault kHost{"test.host", "", "address of a test server"};
const engine::SettingDefault kFill{"test.fill", 0.5, "share of requests filled"};
const engine::SettingDefault kOn{"test.on", true, "a switch"};

class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() {
        std::string pattern = (fs::temp_directory_path() / "settings_test_XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        Settings::Reset();
    }
    ~SettingsTest() override {
        Settings::Reset();
        std::error_code error;
        fs::remove_all(folder_, error);
    }
    fs::path File() const { return folder_ / "settings.json"; }
    json ReadFile() const {
        std::ifstream in(File());
        return json::parse(in, nullptr, false);
    }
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
    EXPECT_EQ(saved["someone.else"], 7);
    EXPECT_EQ(saved["test.on"], true);
}

TEST_F(SettingsTest, Settings_OverridesWinAndAreNotSaved) {
    WriteFile(R"({"test.fill": 0.25})");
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
    EXPECT_TRUE(Settings::GetBool("test.on"));
    EXPECT_EQ(log.Count("'test.fill' is not a number"), 1);
    EXPECT_EQ(log.Count("'test.on' is not true or false"), 1);
}

TEST_F(SettingsTest, Settings_UndeclaredKeyLogsOnceAndReadsEmpty) {
    LogCapture log;
    EXPECT_EQ(Settings::GetString("test.nobody"), "");
    EXPECT_EQ(Settings::GetInt("test.nobody"), 0);
    EXPECT_EQ(log.Count("'test.nobody' is not declared"), 1);
}

}  // namespace
