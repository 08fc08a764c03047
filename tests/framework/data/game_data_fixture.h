/*
 * Gives the data tests a common ground: a JSON text used as game data, and a gtest fixture that
 * opens a private preference store, starts GameDataAccess from that text and captures the log. The
 * store and the game data are static state shared by the whole process, so SetUp resets them
 * before a test and TearDown releases them after it. A derived fixture that overrides these must
 * call the base SetUp first and the base TearDown last.
 */
#pragma once
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "framework/data/game_data_access.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>

// A small game-data file with every field kind, references that resolve and some that do not.
inline constexpr std::string_view kTestGameData = R"({
  // Kept small: each item shows one case the record tests rely on.
  "_gdeSchemas": {
    "UserData": {"money": "int", "tokenKey": "int", "nowMode": "int", "gameOil": "float", "nowcar": "string"},
    "ModeData": {"isunlcok": "bool", "number": "int", "modeName": "string", "nowCar": "Car",
                 "nowLevelData": "LevelData", "Car_list": "Car[]"},
    "LevelData": {"isunlcok": "bool", "levelNumber": "int", "Time": "float", "g1st": "float",
                  "belongscene": "string"},
    "Car": {"isunlcok": "bool", "money": "int", "speed": "float", "unlockType": "UnlockType",
            "nowpaint": "Item", "oldpaint": "Item", "paint_list": "Item[]"},
    "Item": {"isunlcok": "bool", "money": "int", "paintcolor": "color"},
    "Achievement": {"nowValue": "float", "nowStage": "string", "stage_list": "string[]"},
    "AchievementStage": {"haveGet": "bool", "reward": "int", "totalValue": "float"},
    "Shop": {"compare": "float"},
    "UnlockType": {"TypeName": "string"},
    "SceneData": {"isunlcok": "bool", "money": "int", "unlockType": "UnlockType"}
  },
  "UserData": {"_gdeSchema": "UserData", "money": 100, "tokenKey": 3, "nowMode": 1, "gameOil": 1.0,
               "nowcar": "Truck1"},
  "Mode1": {"_gdeSchema": "ModeData", "isunlcok": true, "number": 1, "modeName": "CareerMode",
            "nowCar": "Truck1", "nowLevelData": "CareerMode_Level1", "Car_list": ["Truck1", "Truck2"]},
  "Mode6": {"_gdeSchema": "ModeData", "number": 6, "modeName": "ConstructionCrane", "nowCar": "Truck2",
            "nowLevelData": "ConstructionCrane_Level1", "Car_list": ["Truck2"]},
  "CareerMode_Level2": {"_gdeSchema": "LevelData", "levelNumber": 2, "Time": 150, "belongscene": "scene1"},
  "CareerMode_Level1": {"_gdeSchema": "LevelData", "isunlcok": true, "levelNumber": 1, "Time": 120.5,
                        "g1st": 12},
  "ConstructionCrane_Level1": {"_gdeSchema": "LevelData", "isunlcok": true, "levelNumber": 1, "Time": 300},
  "Truck1": {"_gdeSchema": "Car", "isunlcok": true, "money": 0, "speed": 1.0, "unlockType": "Gift",
             "nowpaint": "car1_Paint1", "oldpaint": "car1_Paint1",
             "paint_list": ["car1_Paint1", "car1_Paint2", "car1_Paint3"]},
  "Truck2": {"_gdeSchema": "Car", "money": 3000, "unlockType": "Coin", "nowpaint": "car9_Paint1",
             "paint_list": ["car1_Paint1", "car9_Paint1", "car1_Paint2"]},
  "car1_Paint1": {"_gdeSchema": "Item", "isunlcok": true, "paintcolor": {"r": 1, "g": 1, "b": 1, "a": 1}},
  "car1_Paint2": {"_gdeSchema": "Item", "money": 300, "paintcolor": {"r": 1, "g": 0, "b": 0}},
  "car1_Paint3": {"_gdeSchema": "Item", "money": 600},
  "Achievement11": {"_gdeSchema": "Achievement", "nowValue": 0, "nowStage": "achievement11_stage1",
                    "stage_list": ["achievement11_stage1", "achievement11_stage2"]},
  "achievement11_stage1": {"_gdeSchema": "AchievementStage", "reward": 500, "totalValue": 5000},
  "cash1": {"_gdeSchema": "Shop", "compare": 150.7},
  "Gift": {"_gdeSchema": "UnlockType", "TypeName": "Gift"},
  "Coin": {"_gdeSchema": "UnlockType", "TypeName": "Coin"},
  "scene1": {"_gdeSchema": "SceneData", "isunlcok": true, "unlockType": "Gift"}
})";

// Each test gets a fresh preference store in its own temp folder and the game data started once
// from kTestGameData; log lines are captured.
class GameDataTest : public ::testing::Test {
protected:
    // If opening the store fails, the ASSERT leaves SetUp early; gtest then skips the test body
    // but still runs TearDown.
    void SetUp() override {
        // The process id keeps test programs running side by side apart, the counter the tests
        // within one: the third test of process 4321 uses "h-data-4321-2".
        static std::atomic<int> counter{0};
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("h-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a crashed earlier run may have left a folder of the same name
        // with old saves in it.
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        ASSERT_TRUE(engine::Prefs::Open(dataDir_.string()));
        // The start is tried once per reset; without this, data left started by an earlier test
        // would make the next call do nothing.
        GameDataAccess::ResetDataManager();
        GameDataAccess::InitDataManagerFromText(kTestGameData);
        // Drops lines written by the start, so that a test counts what it caused itself.
        log.Clear();
    }

    void TearDown() override {
        // The store is closed before the folder it lives in is deleted.
        engine::Prefs::Close();
        GameDataAccess::ResetDataManager();
        std::filesystem::remove_all(dataDir_);
    }

    // Closes and reopens the store, as a new run of the game would find it.
    void ReopenPrefs() {
        // The folder stays, so values must have reached the disk to be found again. The game data
        // is not restarted. A failed ASSERT here returns from this helper, not from the calling
        // test.
        engine::Prefs::Close();
        ASSERT_TRUE(engine::Prefs::Open(dataDir_.string()));
    }

    // Belongs to the fixture object, which gtest creates anew for each test, so captured lines do
    // not carry over.
    engine::LogCapture log;

private:
    // Set in SetUp; ReopenPrefs needs it to find the same store again.
    std::filesystem::path dataDir_;
};
