/*
 * Saves values of each kind through DataPrefs and reads them back, checking both the round trip
 * and the raw entries that Prefs holds for them. A read reports success by its return value and
 * delivers the value through a reference, so the tests preset that variable to tell a written
 * value from an untouched one. The tests share one process-wide store, which the fixture opens on
 * a temporary folder and closes before deleting the folder.
 */
#include "engine/data/data_prefs.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "tests/support/store_commits.h"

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
        // The process id keeps test processes that run side by side out of each other's folder.
        // Tests within one process reuse the path, so leftovers go before the store opens.
        dir_ = std::filesystem::temp_directory_path() / ("h-data-prefs-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // A fatal failure in SetUp makes googletest skip the test body; TearDown still runs.
        ASSERT_TRUE(Prefs::Open(dir_.string()));
    }
    void TearDown() override {
        Prefs::Close();
        std::filesystem::remove_all(dir_);
    }
    // Puts a close and a fresh open on the same folder between writing and reading.
    void Reopen() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(dir_.string()));
    }

    std::string Dir() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};

TEST_F(DataPrefsTest, DataPrefs_AColourIsSavedInOneStep) {
    // Its four channels are four keys: a kill between them would leave a colour no one chose.
    int commits = testing_support::StoreCommits(Dir());
    DataPrefs::WriteColor("k_colour", engine::Color(0.25f, 0.5f, 0.75f, 0.5f));
    // Only the difference counts, so commits made before the write, such as on opening, do not
    // matter.
    EXPECT_EQ(testing_support::StoreCommits(Dir()) - commits, 1);
}

TEST_F(DataPrefsTest, DataPrefs_EveryKindRoundTripsThroughReopenedStore) {
    DataPrefs::WriteBool("k_bool", true);
    DataPrefs::WriteInt("k_int", -12);
    DataPrefs::WriteFloat("k_float", 2.5f);
    DataPrefs::WriteString("k_string", "Truck2");
    // An embedded quote and an empty last element: both need the list's encoding to mark where
    // each string starts and ends.
    DataPrefs::WriteStringList("k_list", {"a", "b \"quoted\"", ""});
    DataPrefs::WriteColor("k_colour", engine::Color(0.25f, 0.5f, 0.75f, 0.5f));
    Reopen();

    bool flag = false;
    int number = 0;
    float real = 0;
    std::string text;
    std::vector<std::string> list;
    engine::Color colour;
    EXPECT_TRUE(DataPrefs::ReadBool("k_bool", flag));
    EXPECT_TRUE(DataPrefs::ReadInt("k_int", number));
    EXPECT_TRUE(DataPrefs::ReadFloat("k_float", real));
    EXPECT_TRUE(DataPrefs::ReadString("k_string", text));
    EXPECT_TRUE(DataPrefs::ReadStringList("k_list", list));
    EXPECT_TRUE(DataPrefs::ReadColor("k_colour", colour));
    EXPECT_TRUE(flag);
    EXPECT_EQ(number, -12);
    // Exact comparison is fine here: 2.5 and the colour's quarters have exact binary forms.
    EXPECT_EQ(real, 2.5f);
    EXPECT_EQ(text, "Truck2");
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b \"quoted\"", ""}));
    EXPECT_EQ(colour.r, 0.25f);
    EXPECT_EQ(colour.b, 0.75f);
    EXPECT_EQ(colour.a, 0.5f);
    // The saved forms other code may read directly.
    EXPECT_EQ(Prefs::GetInt("k_bool"), 1);
    EXPECT_EQ(Prefs::GetString("k_list"), R"(["a","b \"quoted\"",""])");
    EXPECT_EQ(Prefs::GetFloat("k_colour_g"), 0.5f);
}

TEST_F(DataPrefsTest, DataPrefs_NothingSavedOrAnotherKindKeepsTheValue) {
    bool flag = true;
    int number = 7;
    float real = 1.5f;
    std::string text = "held";
    std::vector<std::string> list = {"held"};
    engine::Color colour(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_FALSE(DataPrefs::ReadBool("missing", flag));
    EXPECT_FALSE(DataPrefs::ReadInt("missing", number));
    EXPECT_FALSE(DataPrefs::ReadFloat("missing", real));
    EXPECT_FALSE(DataPrefs::ReadString("missing", text));
    EXPECT_FALSE(DataPrefs::ReadStringList("missing", list));
    EXPECT_FALSE(DataPrefs::ReadColor("missing", colour));

    // Saved by other code in another kind: not this field's value.
    Prefs::SetString("other", "text");
    // "other" holds text for the three reads of a bool, an int and a float; "other_text" holds an
    // int for the read of a string. Only the kept values are checked, not what the reads return.
    DataPrefs::ReadBool("other", flag);
    DataPrefs::ReadInt("other", number);
    DataPrefs::ReadFloat("other", real);
    Prefs::SetInt("other_text", 3);
    DataPrefs::ReadString("other_text", text);
    EXPECT_TRUE(flag);
    EXPECT_EQ(number, 7);
    EXPECT_EQ(real, 1.5f);
    EXPECT_EQ(text, "held");
    EXPECT_EQ(list, std::vector<std::string>{"held"});
    EXPECT_EQ(colour.g, 0.2f);
}

TEST_F(DataPrefsTest, DataPrefs_BoolIsTrueOnlyForOne) {
    for (auto [saved, expected] :
         std::vector<std::pair<int, bool>>{{1, true}, {0, false}, {2, false}, {-1, false}}) {
        Prefs::SetInt("flag", saved);
        // Starts as the opposite of the expected result, so the read has to write it. For a saved
        // 2 it starts true and must become false, while the read still returns true because an int
        // was found.
        bool value = !expected;
        EXPECT_TRUE(DataPrefs::ReadBool("flag", value));
        EXPECT_EQ(value, expected) << saved;
    }
}

TEST_F(DataPrefsTest, DataPrefs_UnreadableListIsIgnoredWithLogLine) {
    // Broken JSON, wrong top-level kinds and arrays with a wrong element are refused alike. One
    // bad element rejects the whole list: ["a", null] leaves "held" in place, not "a".
    for (const char* text : {"not json", "[1, 2]", "{\"a\": \"b\"}", "\"a\"", "[\"a\", null]", ""}) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        Prefs::SetString("list", text);
        std::vector<std::string> list = {"held"};
        EXPECT_FALSE(DataPrefs::ReadStringList("list", list));
        EXPECT_EQ(list, std::vector<std::string>{"held"});
        EXPECT_EQ(log.Count("is not a JSON array of strings"), 1);
    }
    // An empty array is a valid saved list, so this read succeeds and clears the held element.
    Prefs::SetString("list", "[]");
    std::vector<std::string> list = {"held"};
    EXPECT_TRUE(DataPrefs::ReadStringList("list", list));
    EXPECT_TRUE(list.empty());
}

}  // namespace
