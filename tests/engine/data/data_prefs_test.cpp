#include "engine/data/data_prefs.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::DataPrefs;
using engine::Prefs;

class DataPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("h-data-prefs-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        ASSERT_TRUE(Prefs::Open(dir_.string()));
    }
    void TearDown() override {
        Prefs::Close();
        std::filesystem::remove_all(dir_);
    }
    void Reopen() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(dir_.string()));
    }

private:
    std::filesystem::path dir_;
};

TEST_F(DataPrefsTest, DataPrefs_EveryKindRoundTripsThroughReopenedStore) {
    DataPrefs::WriteBool("k_bool", true);
    DataPrefs::WriteInt("k_int", -12);
    DataPrefs::WriteFloat("k_float", 2.5f);
    DataPrefs::WriteString("k_string", "Truck2");
    DataPrefs::WriteStringList("k_list", {"a", "b \"quoted\"", ""});
    DataPrefs::WriteColor("k_colour", engine::Color(0.25f, 0.5f, 0.75f, 0.5f));
    Reopen();

    EXPECT_EQ(DataPrefs::ReadBool("k_bool"), true);
    EXPECT_EQ(DataPrefs::ReadInt("k_int"), -12);
    EXPECT_EQ(DataPrefs::ReadFloat("k_float"), 2.5f);
    EXPECT_EQ(DataPrefs::ReadString("k_string"), "Truck2");
    EXPECT_EQ(DataPrefs::ReadStringList("k_list"), (std::vector<std::string>{"a", "b \"quoted\"", ""}));
    auto colour = DataPrefs::ReadColor("k_colour");
    ASSERT_TRUE(colour.has_value());
    EXPECT_EQ(colour->r, 0.25f);
    EXPECT_EQ(colour->b, 0.75f);
    EXPECT_EQ(colour->a, 0.5f);
    // The saved forms other code may read directly.
    EXPECT_EQ(Prefs::GetInt("k_bool"), 1);
    EXPECT_EQ(Prefs::GetString("k_list"), R"(["a","b \"quoted\"",""])");
    EXPECT_EQ(Prefs::GetFloat("k_colour_g"), 0.5f);
}

TEST_F(DataPrefsTest, DataPrefs_NothingSavedReadsNone) {
    EXPECT_FALSE(DataPrefs::ReadBool("missing"));
    EXPECT_FALSE(DataPrefs::ReadInt("missing"));
    EXPECT_FALSE(DataPrefs::ReadFloat("missing"));
    EXPECT_FALSE(DataPrefs::ReadString("missing"));
    EXPECT_FALSE(DataPrefs::ReadStringList("missing"));
    EXPECT_FALSE(DataPrefs::ReadColor("missing"));
    DataPrefs::WriteBool("off", false);
    EXPECT_EQ(DataPrefs::ReadBool("off"), false);  // saved false is not "nothing saved"
}

TEST_F(DataPrefsTest, DataPrefs_BoolIsTrueOnlyForOne) {
    for (auto [saved, expected] : std::vector<std::pair<int, bool>>{{1, true}, {0, false}, {2, false}, {-1, false}}) {
        Prefs::SetInt("flag", saved);
        EXPECT_EQ(DataPrefs::ReadBool("flag"), expected) << saved;
    }
}

TEST_F(DataPrefsTest, DataPrefs_UnreadableListIsIgnoredWithLogLine) {
    for (const char* text : {"not json", "[1, 2]", "{\"a\": \"b\"}", "\"a\"", "[\"a\", null]", ""}) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        Prefs::SetString("list", text);
        EXPECT_FALSE(DataPrefs::ReadStringList("list"));
        EXPECT_EQ(log.Count("is not a JSON array of strings"), 1);
    }
    Prefs::SetString("list", "[]");
    EXPECT_EQ(DataPrefs::ReadStringList("list"), std::vector<std::string>{});
}

}  // namespace
