/*
 * Displays one level and starts it when pressed. SetLock and SetUnLock change the flag and the
 * visuals together, and OnClick relies on that flag alone. Whoever fills the icon must set level
 * before SetUnLock, which writes the number, and levelData before a press can pass it on.
 */
#include "menus/older/level_icon.h"

#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/core/reflection.h"
#include "menus/modes/mode_level_start.h"

ENGINE_REGISTER(LevelIcon)
void LevelIcon::Reflect(engine::TypeBuilder<LevelIcon>& t) {
    t.Field("levelText", &LevelIcon::levelText)
        .Field("lockimage", &LevelIcon::lockimage)
        .Field("level", &LevelIcon::level)
        .Field("starCount", &LevelIcon::starCount)
        .Field("islock", &LevelIcon::islock)
        .Field("isCompleted", &LevelIcon::isCompleted)
        .Field("starImage", &LevelIcon::starImage)
        .Field("starImages", &LevelIcon::starImages)
        .Field("bgImage", &LevelIcon::bgImage)
        .Method("SetLock", &LevelIcon::SetLock)
        .Method("SetUnLock", &LevelIcon::SetUnLock)
        .Method("OnClick", &LevelIcon::OnClick);
}

namespace {

void ScaleTo(engine::GameObject* object, float scale) {
    if (object) object->transform->SetLocalScale({scale, scale, scale});
}

}  // namespace

void LevelIcon::SetLock() {
    islock = true;
    if (lockimage) lockimage->SetActive(true);
    // Scale 0 makes the stars vanish while their object stays active; SetUnLock scales it back to
    // 1.
    ScaleTo(starImage.Get(), 0);
    if (levelText) levelText->SetEnabled(false);
}

void LevelIcon::SetUnLock() {
    islock = false;
    if (lockimage) lockimage->SetActive(false);
    ScaleTo(starImage.Get(), 1);
    if (levelText) {
        levelText->SetEnabled(true);
        levelText->SetText(std::to_string(level));
    }
}

void LevelIcon::ShowStars(int stars) {
    // With 2 stars and three marks, marks 0 and 1 show and 2 hides. Zero hides them all, and a
    // count above the list's size shows them all.
    for (size_t i = 0; i < starImages.size(); ++i)
        if (starImages[i]) starImages[i]->gameObject->SetActive(static_cast<int>(i) < stars);
}

void LevelIcon::OnClick() {
    engine::AudioManager::PlaySound("Menu_Click01", 1);
    // Comes after the sound, so a locked icon still clicks audibly.
    if (islock) return;
    StartModeLevel(level, levelData);
}
