/*
 * Writes the level number and record into the current mode's record within one Prefs transaction;
 * StartModeLevel does this first, so the choice is stored before the level scene is requested.
 */
#include "menus/modes/mode_level_start.h"

#include "catalogue/sr_scenes.h"
#include "engine/core/prefs.h"
#include "framework/core/loading.h"
#include "framework/data/main.h"

void StoreModeLevel(int level, const std::shared_ptr<LevelDataRecord>& levelData) {
    auto mode = Main::Sington()->GetNowModeData();
    engine::Prefs::Transaction scope;
    mode->SetNowlevel(level);
    mode->SetNowLevelData(levelData);
}

void StartModeLevel(int level, const std::shared_ptr<LevelDataRecord>& levelData) {
    StoreModeLevel(level, levelData);
    Loading::LoadScene(SRScenes::ingame().Name(), SRScenes::Loading().Name());
}
