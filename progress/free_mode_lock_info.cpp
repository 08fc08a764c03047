/*
 * Adds up the stars of the first level records, shows the sum beside the player record's threshold
 * and tests one against the other. A passed test is remembered in the preferences, so later tests
 * return before any level is read.
 */
#include "progress/free_mode_lock_info.h"

#include <algorithm>
#include <string>

#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "framework/data/main.h"
#include "framework/data/user_data_record.h"

ENGINE_REGISTER(FreeModeLockInfo)
void FreeModeLockInfo::Reflect(engine::TypeBuilder<FreeModeLockInfo>& t) {
    t.Field("destStarNumber", &FreeModeLockInfo::destStarNumber)
        .Field("nowStarNumber", &FreeModeLockInfo::nowStarNumber)
        .Method("SetStarNumberShow", &FreeModeLockInfo::SetStarNumberShow);
}

void FreeModeLockInfo::Start() { SetStarNumberShow(); }

void FreeModeLockInfo::SetStarNumberShow() {
    auto user = Main::Sington()->GetUserData();
    std::string threshold = std::to_string(user ? user->GetFreeModeUnockStarNumber() : 0);
    std::string stars = std::to_string(GetCareerModeStarNumber());
    for (auto& text : destStarNumber)
        if (text) text->SetText(threshold);
    for (auto& text : nowStarNumber)
        if (text) text->SetText(stars);
}

std::vector<std::shared_ptr<LevelDataRecord>> FreeModeLockInfo::GetCareerLevels() {
    Main* main = Main::Sington();
    std::vector<std::string> keys = main->GetKeysBySchema(LevelDataRecord::kSchema);
    // With 12 keys this takes 12, with 50 it takes 30; keys without a record are skipped below, so
    // the list can be shorter still.
    size_t count = std::min(keys.size(), static_cast<size_t>(kCareerLevelCount));
    std::vector<std::shared_ptr<LevelDataRecord>> levels;
    for (size_t i = 0; i < count; ++i)
        if (auto level = main->GetNowModeLevelData(keys[i])) levels.push_back(std::move(level));
    return levels;
}

int FreeModeLockInfo::GetCareerModeStarNumber() {
    int sum = 0;
    for (const auto& level : GetCareerLevels()) sum += level->GetNowStars();
    return sum;
}

bool FreeModeLockInfo::FreeModelock() {
    // A preference that was not stored yet reads as 1, which means the stars still have to be
    // counted.
    if (engine::Prefs::GetInt(kLockPrefsKey, 1) == 0) return false;
    auto user = Main::Sington()->GetUserData();
    int threshold = user ? user->GetFreeModeUnockStarNumber() : 0;
    // Reaching the threshold is enough: with 45 required, 44 stars keep the mode locked and 45
    // open it.
    if (GetCareerModeStarNumber() < threshold) return true;
    if (engine::Prefs::GetInt(kLockPrefsKey, 1) == 1) engine::Prefs::SetInt(kLockPrefsKey, 0);
    return false;
}
