#include "framework/data/main_records.h"

#include "framework/data/game_data_access.h"
#include "framework/data/spend_cash_hooks.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// The fetch that never hands out none: a missing key gives the null-state record.
template <typename T>
std::shared_ptr<T> Fetch(const std::string& key) {
    std::shared_ptr<T> record;
    GameDataAccess::TryGetCustom<T>(key, record);
    return record;
}

}  // namespace

std::shared_ptr<UserDataRecord> MainRecords::GetUserData() {
    if (GameDataAccess::IsNullOrEmpty(_userData)) _userData = Fetch<UserDataRecord>("UserData");
    return _userData;
}

std::shared_ptr<ModeDataRecord> MainRecords::GetNowModeData(bool forceRefresh) {
    if (forceRefresh || GameDataAccess::IsNullOrEmpty(_nowMode))
        _nowMode = Fetch<ModeDataRecord>("Mode" + std::to_string(GetNowMode()));
    return _nowMode;
}

int MainRecords::GetNowMode() {
    return GetUserData()->GetNowMode();
}

void MainRecords::SetNowMode(int value) {
    GetUserData()->SetNowMode(value);
    GetNowModeData(true);
}

std::shared_ptr<ModeDataRecord> MainRecords::GetModeData(int ModeIndex) const {
    return Fetch<ModeDataRecord>("Mode" + std::to_string(ModeIndex));
}

std::shared_ptr<LevelDataRecord> MainRecords::GetNowModeLevelData(const std::string& key) const {
    return Fetch<LevelDataRecord>(key);
}

std::shared_ptr<LevelDataRecord> MainRecords::GetNowLevelData(int levelIndex) {
    // Level keys are built from the mode, like every other level look-up; no key of the form
    // "level" + n exists in the game data.
    return Fetch<LevelDataRecord>(GetNowModeData()->GetModeName() + "_Level" + std::to_string(levelIndex));
}

std::shared_ptr<ShopRecord> MainRecords::GetShopData(const std::string& key) const {
    return Fetch<ShopRecord>(key);
}

std::shared_ptr<AchievementRecord> MainRecords::GetAchievementData(const std::string& key) const {
    return Fetch<AchievementRecord>(key);
}

std::shared_ptr<AchievementStageRecord> MainRecords::GetAchievementStageData(const std::string& key) const {
    return Fetch<AchievementStageRecord>(key);
}

std::vector<std::string> MainRecords::GetKeysBySchema(const std::string& schemaName) const {
    return GameDataAccess::GetKeysList(schemaName);
}

void MainRecords::SpendCash(int number) {
    auto user = GetUserData();
    // Below zero is allowed; past the range of int it saturates instead of wrapping.
    std::int64_t money = static_cast<std::int64_t>(user->GetMoney()) - number;
    money = std::clamp<std::int64_t>(money, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    user->SetMoney(static_cast<int>(money));
    if (number >= 1) {
        if (SpendCashHooks::countSpentCash) SpendCashHooks::countSpentCash(number);
    } else if (SpendCashHooks::postCashScale) {
        SpendCashHooks::postCashScale(owner_);
    }
}
