/*
 * Fills the career list once, at Start: it collects the career level keys, has the maker build one
 * tile per key, and copies each record found into the icon on its tile. Tiles and records are
 * paired by index alone, so levelList must keep the order of the keys. UnlockAll relies on the
 * same pairing when it collects the keys again later.
 */
#include "menus/modes/career_mode_panel.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "menus/modes/career_mode_icon.h"
#include "menus/modes/level_keys.h"

ENGINE_REGISTER(CareerModePanel)
void CareerModePanel::Reflect(engine::TypeBuilder<CareerModePanel>& t) {
    t.Field("maker", &CareerModePanel::maker)
        .Field("introInfo", &CareerModePanel::introInfo)
        .Method("UnlockAll", &CareerModePanel::UnlockAll)
        .Method("FreshCareerModeLevelPosition", &CareerModePanel::FreshCareerModeLevelPosition);
}

// Gives null for an index past the list or an empty tile, so callers test the result instead of
// the index.
CareerModeIcon* CareerModePanel::Icon(size_t index) const {
    if (index >= levelList.size() || !levelList[index]) return nullptr;
    return levelList[index]->GetComponent<CareerModeIcon>();
}

void CareerModePanel::Start() {
    if (auto mode = Main::Sington()->GetModeData(1); introInfo && mode) introInfo->SetText(mode->GetInfo());
    const std::vector<std::string> keys = LevelKeysContaining("CareerMode");
    levelList.clear();
    if (!maker) {
        engine::Log::Warning("CareerModePanel: no icon grid; no levels listed", this);
        return;
    }
    for (auto& tile : maker->MakeList(static_cast<int>(keys.size()))) levelList.emplace_back(tile);
    for (size_t i = 0; i < keys.size(); ++i) {
        CareerModeIcon* icon = Icon(i);
        auto record = GameDataAccess::TryGetCustom<LevelDataRecord>(keys[i]);
        // Skipping leaves i in step, so a missing record or icon does not shift the later levels
        // onto other tiles.
        if (!icon || !record) continue;
        // The number and the stars go in before SetLock, which draws both for an unlocked level.
        icon->level = record->GetLevelNumber();
        icon->starCount = record->GetNowStars();
        icon->SetLock(!record->GetIsunlcok());
        icon->levelData = record;
        icon->islock = !record->GetIsunlcok();
        icon->price = record->GetUnlockMoney();
        if (icon->priceText) icon->priceText->SetText(std::to_string(icon->price));
        if (icon->levelBG)
            if (auto* sprite = engine::Resources::Load<engine::Sprite>("Icon/CareerModeLevelIcon/" + record->GetViewPath()))
                icon->levelBG->SetSprite(sprite);
    }
    Invoke("FreshCareerModeLevelPosition", 1.0f);
}

void CareerModePanel::UnlockAll() {
    engine::Log::Info("UnlockAll", this);
    const std::vector<std::string> keys = LevelKeysContaining("CareerMode");
    engine::Prefs::Transaction scope;
    // Stops at the shorter of the two lists, since the keys are collected afresh and the tiles
    // date from Start.
    for (size_t i = 0; i < levelList.size() && i < keys.size(); ++i) {
        if (auto record = GameDataAccess::TryGetCustom<LevelDataRecord>(keys[i])) record->SetIsunlcok(true);
        if (CareerModeIcon* icon = Icon(i)) {
            // The icon's own record is set as well as the one looked up, so both show the unlock
            // whether or not they are the same object.
            if (icon->levelData) icon->levelData->SetIsunlcok(true);
            icon->islock = false;
            icon->SetLock(false);
        }
    }
}
