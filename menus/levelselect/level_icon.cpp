/*
 * Draws a level button from the level, starCount and islock values it holds, and starts that level
 * on a press. The fields have to be filled before setLock or setUnlock, because those calls do the
 * drawing.
 */
#include "menus/levelselect/level_icon.h"

#include <string>

#include "catalogue/sr_scenes.h"
#include "engine/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/core/loading.h"
#include "framework/data/main.h"

ENGINE_REGISTER(_LevelIcon)
void _LevelIcon::Reflect(engine::TypeBuilder<_LevelIcon>& t) {
    t.Field("levelText", &_LevelIcon::levelText)
        .Field("lockImage", &_LevelIcon::lockImage)
        .Field("stars", &_LevelIcon::stars)
        .Field("level", &_LevelIcon::level)
        .Field("starCount", &_LevelIcon::starCount)
        .Field("islock", &_LevelIcon::islock)
        .Method("setLock", &_LevelIcon::setLock)
        .Method("setUnlock", &_LevelIcon::setUnlock)
        .Method("OnClick", &_LevelIcon::OnClick);
}

void _LevelIcon::ShowNumber() {
    if (levelText) levelText->SetText(std::to_string(level));
}

void _LevelIcon::setLock() {
    islock = true;
    if (lockImage) lockImage->gameObject->SetActive(true);
    ShowNumber();
}

void _LevelIcon::setUnlock() {
    islock = false;
    if (lockImage) lockImage->gameObject->SetActive(false);
    ShowNumber();
    // A starCount of 2 with three images enables indexes 0 and 1 and disables index 2, which also
    // clears stars left from another map.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetEnabled(static_cast<int>(i) < starCount);
}

void _LevelIcon::OnClick() {
    engine::AudioManager::PlaySound("Menu_Click01", 1);
    if (islock) return;
    Main* main = Main::Sington();
    // The level is stored in both the user data and the current mode's data before the scene
    // change begins.
    main->GetUserData()->SetNowlevel(level);
    main->GetNowModeData()->SetNowlevel(level);
    Loading::LoadScene(SRScenes::ingame().Name(), SRScenes::Loading().Name());
}
