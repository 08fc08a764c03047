/*
 * Runs the static GameDataAccess lookups against the small in-memory game data and checks both the
 * records that come back and the log lines written on the way. The fixture has already started the
 * data and emptied the log, so the lookup tests count just their own lines. The start tests call
 * ResetDataManager first, because a start that was already tried makes later ones do nothing.
 * Saved preferences matter throughout: values stored under "<key>_<field>" are laid over what a
 * record reads from the file.
 */
#include "framework/data/game_data_access.h"
#include "engine/core/prefs.h"
#include "framework/data/car_record.h"
#include "framework/data/level_data_record.h"
#include "framework/data/user_data_record.h"
#include "tests/framework/data/game_data_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using GameDataAccessTest = GameDataTest;

// CareerMode_Level2 stands before CareerMode_Level1 in the test data on purpose: a sorted result
// would fail here.
TEST_F(GameDataAccessTest, GameDataAccess_KeysOfSchemaInFileOrder) {
    EXPECT_EQ(
        GameDataAccess::GetKeysList("LevelData"),
        (std::vector<std::string>{"CareerMode_Level2", "CareerMode_Level1", "ConstructionCrane_Level1"}));
    EXPECT_EQ(GameDataAccess::GetKeysList<CarRecord>(), (std::vector<std::string>{"Truck1", "Truck2"}));

    // The overload taking records reads the key out of each one, so both routes must give the same
    // order.
    auto levels = GameDataAccess::GetDataList<LevelDataRecord>();
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(GameDataAccess::GetKeysList(levels), GameDataAccess::GetKeysList("LevelData"));

    // An unknown schema gives an empty list, said once in the log, rather than nothing to walk.
    EXPECT_TRUE(GameDataAccess::GetKeysList("NoSuchSchema").empty());
    EXPECT_EQ(log.Count("NoSuchSchema"), 1);
}

// The two fetch forms differ on a missing key: the one with an out parameter returns false but
// still fills in a usable record, the one without returns nullptr.
TEST_F(GameDataAccessTest, GameDataAccess_FetchOfMissingKeyHandsOutNullStateRecord) {
    engine::Prefs::SetFloat("level3_Time", 77.0f);  // saved under the asked key: overlaid
    engine::Prefs::SetInt("_levelNumber", 9);       // saved under no key: never read

    std::shared_ptr<LevelDataRecord> record;
    EXPECT_FALSE(GameDataAccess::TryGetCustom<LevelDataRecord>("level3", record));
    ASSERT_NE(record, nullptr);
    // Key stays empty although the record remembers the asked key for reading saved values, which
    // is why the 77 below comes through.
    EXPECT_EQ(record->Key, "");
    EXPECT_TRUE(GameDataAccess::IsNullOrEmpty(record));
    EXPECT_FLOAT_EQ(record->GetTime(), 77.0f);
    // With an empty Key a careless lookup would form "_levelNumber" and read 9; the default 0
    // shows it does not.
    EXPECT_EQ(record->GetLevelNumber(), 0);
    EXPECT_EQ(log.Count("Null Item Of Target Key: (LevelDataRecord).(level3)"), 1);

    EXPECT_EQ(GameDataAccess::TryGetCustom<LevelDataRecord>("level3"), nullptr);
    auto found = GameDataAccess::TryGetCustom<LevelDataRecord>("CareerMode_Level1");
    ASSERT_NE(found, nullptr);
    EXPECT_FALSE(GameDataAccess::IsNullOrEmpty(found));
}

TEST_F(GameDataAccessTest, GameDataAccess_ExistKeyLogsMissingKey) {
    EXPECT_TRUE(GameDataAccess::ExistKey("Truck1"));
    EXPECT_TRUE(log.Entries().empty());
    // Every failed fetch is logged; a screen that asks every frame gets a summary after the first few.
    struct Check {
        // Total of failed asks so far, not the number added by this row.
        int asked;
        int lines;
        // The "further" counts whose summary lines must have appeared by then.
        std::vector<std::string> summaries;
    };
    // The first five failures get a line each, then silence until a summary. At 14 asks there are
    // nine further ones and no summary; 15 is 5 + 10 and brings the "10" line; 105 is 5 + 100 and
    // adds the "100" line.
    const Check checks[] = {{1, 1, {}}, {5, 5, {}}, {14, 5, {}}, {15, 5, {"10"}}, {105, 5, {"10", "100"}}};
    int asked = 0;
    for (const Check& check : checks) {
        // The counter runs on from row to row and the log is not cleared, so the rows must stay in
        // ascending order.
        for (; asked < check.asked; ++asked) {
            EXPECT_FALSE(GameDataAccess::ExistKey("CareerMode_Level41"));
            EXPECT_EQ(GameDataAccess::TryGetCustom<LevelDataRecord>("level3"), nullptr);
        }
        SCOPED_TRACE(check.asked);
        EXPECT_EQ(log.Count("Null Item Of Target Key:CareerMode_Level41"), check.lines);
        EXPECT_EQ(log.Count("Null Item Of Target Key: (LevelDataRecord).(level3)"), check.lines);
        // Two lookups fail per round and each keeps its own count, hence the factor: after 105
        // rounds there are four summaries in total.
        EXPECT_EQ(log.Count("more times, not found"), 2 * static_cast<int>(check.summaries.size()));
        for (const std::string& further : check.summaries) {
            EXPECT_EQ(log.Count("Game data: CareerMode_Level41 asked for " + further + " more times, not found"), 1);
            EXPECT_EQ(log.Count("Game data: LevelDataRecord.level3 asked for " + further + " more times, not found"), 1);
        }
    }
}

TEST_F(GameDataAccessTest, GameDataAccess_DataListLeavesOutMissingKeys) {
    // The result follows the order of the request, not of the file, and closes the gap left by
    // Truck9.
    auto cars =
        GameDataAccess::GetDataList<CarRecord>(std::vector<std::string>{"Truck2", "Truck9", "Truck1"});
    EXPECT_EQ(GameDataAccess::GetKeysList(cars), (std::vector<std::string>{"Truck2", "Truck1"}));
    EXPECT_EQ(log.Count("Null Item Of Target Key: (CarRecord).(Truck9)"), 1);
}

TEST_F(GameDataAccessTest, GameDataAccess_ElementIndexSkipsNullEntries) {
    // Slot 1 is a record in null state and slot 2 holds no record at all; both count as null when
    // the list is searched.
    std::vector<std::shared_ptr<CarRecord>> list = {GameDataAccess::TryGetCustom<CarRecord>("Truck1"),
                                                    std::make_shared<CarRecord>(), nullptr,
                                                    GameDataAccess::TryGetCustom<CarRecord>("Truck2")};
    // Skipped entries keep their place in the count, so the answer is 3 and not 1.
    EXPECT_EQ(GameDataAccess::GetElementIndex(list, std::string("Truck2")), 3);
    EXPECT_EQ(log.Count("Error : list[1] is null!"), 1);
    EXPECT_EQ(log.Count("Error : list[2] is null!"), 1);
    EXPECT_EQ(log.Count("is null!"), 2);

    log.Clear();
    EXPECT_EQ(GameDataAccess::GetElementIndex(list, std::string("Truck1")), 0);
    EXPECT_TRUE(log.Entries().empty());  // found before the null entries
    // An empty key must not match the null-state record in slot 1, whose Key is empty too.
    EXPECT_EQ(GameDataAccess::GetElementIndex(list, std::string("")), -1);
    EXPECT_TRUE(log.Contains("Data Key is null"));
    EXPECT_EQ(GameDataAccess::GetElementIndex(list, list[1]), -1);  // a null-state record has no key

    std::shared_ptr<CarRecord> found;
    EXPECT_TRUE(GameDataAccess::TryGetCustom(list, "Truck2", found));
    EXPECT_EQ(found, list[3]);
    // A failed search in a list clears the out parameter, which still held Truck2, unlike the
    // fetch by key that hands out a null-state record.
    EXPECT_FALSE(GameDataAccess::TryGetCustom(list, "Truck7", found));
    EXPECT_EQ(found, nullptr);
}

// The start is tried once, whatever its source and outcome.
class GameDataStartTest : public GameDataTest {};

TEST_F(GameDataStartTest, GameDataAccess_BrokenDataLogsOnceAndKeepsSavedProgress) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*start)();
    };
    const Case kCases[] = {
        {"malformed", [] { GameDataAccess::InitDataManagerFromText("{\"UserData\": {"); }},
        {"missing file", [] { GameDataAccess::InitDataManagerFromFile("/nonexistent/gde_data.json"); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::SetInt("UserData_money", 777);
        // The fixture has already used up the one start; without this reset the broken source
        // would be ignored. The preference store is separate and keeps the 777.
        GameDataAccess::ResetDataManager();
        log.Clear();

        c.start();
        EXPECT_FALSE(GameDataAccess::InitDataFlag());
        GameDataAccess::InitDataManager();  // not retried
        // Even valid data is refused after a failed start, so the dictionary stays unloaded and
        // the error is logged a single time.
        GameDataAccess::InitDataManagerFromText(kTestGameData);
        EXPECT_EQ(log.Count("Error initializing!"), 1);
        EXPECT_FALSE(GameDataAccess::GetDataDictionary().IsLoaded());

        std::shared_ptr<UserDataRecord> user;
        EXPECT_FALSE(GameDataAccess::TryGetCustom<UserDataRecord>("UserData", user));
        EXPECT_EQ(user->GetMoney(), 777);  // the player's progress is still shown
        user->SetMoney(10);                // and a null-state record saves nothing
        EXPECT_EQ(engine::Prefs::GetInt("UserData_money"), 777);
        // "_money" is the name a save under the empty Key would have used.
        EXPECT_FALSE(engine::Prefs::HasKey("_money"));
        EXPECT_TRUE(GameDataAccess::GetKeysList("UserData").empty());
    }
}

TEST_F(GameDataStartTest, GameDataAccess_StartsOnceOnFirstUse) {
    GameDataAccess::ResetDataManager();
    // True means no start has been tried yet; asking does not start anything.
    EXPECT_TRUE(GameDataAccess::InitDataFlag());
    GameDataAccess::InitDataManagerFromText(kTestGameData);
    EXPECT_FALSE(GameDataAccess::InitDataFlag());
    GameDataAccess::InitDataManagerFromText("{ broken");  // ignored: already started
    EXPECT_TRUE(GameDataAccess::ExistKey("UserData"));
    EXPECT_FALSE(log.Contains("Error initializing!"));
}

}  // namespace
