/*
 * Hides its object when the current mode's next level is already unlocked or the user's level is
 * 20; nothing here turns it back on.
 */
#include "menus/state/next_level_is_unlock.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/data/level_data_record.h"
#include "framework/data/main.h"
#include "framework/data/mode_data_record.h"
#include "framework/data/user_data_record.h"

namespace {
constexpr int kLastShownLevel = 20;
}

ENGINE_REGISTER(NextLevelIsUnlock)
void NextLevelIsUnlock::Reflect(engine::TypeBuilder<NextLevelIsUnlock>& t) {
    t.Method("CheckShow", &NextLevelIsUnlock::CheckShow);
}

void NextLevelIsUnlock::Start() { CheckShow(); }

void NextLevelIsUnlock::CheckShow() {
    Main* main = Main::Sington();
    if (auto mode = main->GetNowModeData(false)) {
        // A current level of 4 gives a key ending in "_Level5".
        std::string key = mode->GetModeName() + "_Level" + std::to_string(mode->GetNowlevel() + 1);
        // Past a mode's last level there is no record; the level-20 rule below decides then.
        if (auto next = main->GetNowModeLevelData(key); next && next->GetIsunlcok()) gameObject->SetActive(false);
    }
    // This reads the user record's level, not the mode's, and runs even when there is no mode
    // record.
    if (auto user = main->GetUserData(); user && user->GetNowlevel() == kLastShownLevel) gameObject->SetActive(false);
}
