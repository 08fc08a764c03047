#pragma once
#include "framework/data/achievement_record.h"
#include "framework/data/achievement_stage_record.h"
#include "framework/data/level_data_record.h"
#include "framework/data/mode_data_record.h"
#include "framework/data/shop_record.h"
#include "framework/data/user_data_record.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
}

// The data side of the data-access singleton Main: the two records nearly every screen needs (the
// player's and the current mode's), kept for the whole run, look-ups of the other records by key,
// and the booking of money spent or won. Every look-up hands out a record object, a null-state one
// (GameDataAccess::IsNullOrEmpty) when the key is not in the game data, never none.
class MainRecords {
public:
    // `owner` is the component that posts bus messages as the sender; may be none.
    explicit MainRecords(engine::Component* owner = nullptr) : owner_(owner) {}
    virtual ~MainRecords() = default;

    // The cached player record "UserData"; fetched when the cache is empty or null-state.
    std::shared_ptr<UserDataRecord> GetUserData();
    // The cached current-mode record ("Mode" + nowMode); fetched when forced or when the cache is
    // empty or null-state.
    std::shared_ptr<ModeDataRecord> GetNowModeData(bool forceRefresh = false);
    // The player record's nowMode. Setting saves it and refetches the current-mode record.
    int GetNowMode();
    void SetNowMode(int value);

    // New fetches.
    std::shared_ptr<ModeDataRecord> GetModeData(int ModeIndex) const;
    std::shared_ptr<LevelDataRecord> GetNowModeLevelData(const std::string& key) const;
    // The current mode's level with that number: modeName + "_Level" + levelIndex.
    std::shared_ptr<LevelDataRecord> GetNowLevelData(int levelIndex);
    std::shared_ptr<ShopRecord> GetShopData(const std::string& key) const;
    std::shared_ptr<AchievementRecord> GetAchievementData(const std::string& key) const;
    std::shared_ptr<AchievementStageRecord> GetAchievementStageData(const std::string& key) const;
    std::vector<std::string> GetKeysBySchema(const std::string& schemaName) const;

    // Subtracts number from the player's money (no balance check; callers check first). An amount
    // of 1 or more counts toward the spend-cash achievement; 0 or less, a payment to the player,
    // posts "DoCashScale" (SpendCashHooks).
    void SpendCash(int number);

protected:
    std::shared_ptr<UserDataRecord> _userData;
    std::shared_ptr<ModeDataRecord> _nowMode;

private:
    engine::Component* owner_;
};
