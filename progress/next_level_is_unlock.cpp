#include "progress/next_level_is_unlock.h"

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
    // Past a mode's last level the record is an empty, locked one; the level-20 rule below decides then.
    if (main->GetNowLevelData(main->GetNowModeData()->GetNowlevel() + 1)->GetIsunlcok()) gameObject->SetActive(false);
    if (auto user = main->GetUserData(); user && user->GetNowlevel() == kLastShownLevel) gameObject->SetActive(false);
}
