/*
 * Shows one crane level and starts it when pressed, unless it is locked. Two looks are kept apart:
 * the background marks whether the icon is chosen, while SetLock governs the lock, the number and
 * the tint of the picture. An icon begins unchosen at Start and also observes "SetUnChoosed" on
 * the notification center, the name of its own reset method.
 */
#include "menus/modes/crane_mode_icon.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/reflection.h"
#include "framework/core/notification_center.h"
#include "menus/modes/mode_level_start.h"
#include "menus/modes/mode_panel_base.h"

ENGINE_REGISTER(CraneModeIcon)
void CraneModeIcon::Reflect(engine::TypeBuilder<CraneModeIcon>& t) {
    t.Field("levelText", &CraneModeIcon::levelText)
        .Field("lockimage", &CraneModeIcon::lockimage)
        .Field("level", &CraneModeIcon::level)
        .Field("starCount", &CraneModeIcon::starCount)
        .Field("islock", &CraneModeIcon::islock)
        .Field("starImage", &CraneModeIcon::starImage)
        .Field("choosedbgSprite", &CraneModeIcon::choosedbgSprite)
        .Field("nomalbgSprite", &CraneModeIcon::nomalbgSprite)
        .Field("bgImage", &CraneModeIcon::bgImage)
        .Field("clickButton", &CraneModeIcon::clickButton)
        .Field("preViewImage", &CraneModeIcon::preViewImage)
        .Method("OnClick", &CraneModeIcon::OnClick)
        .Method("SetUnChoosed", &CraneModeIcon::SetUnChoosed)
        .Method("SetChoosed", &CraneModeIcon::SetChoosed);
}

void CraneModeIcon::Start() {
    if (clickButton) {
        engine::Ref<CraneModeIcon> self(this);
        // The listener holds a Ref and tests it before the call, so a press does nothing once the
        // Ref is empty.
        clickButton->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
    // A choice made before Start runs is undone here.
    SetUnChoosed();
    NotificationCenter::DefaultCenter()->AddObserver(this, "SetUnChoosed");
}

// The flag changes even when the image or the sprite is absent; only the picture swap is skipped.
void CraneModeIcon::SetUnChoosed() {
    if (bgImage && nomalbgSprite) bgImage->SetSprite(nomalbgSprite.Get());
    choosed = false;
}

void CraneModeIcon::SetChoosed() {
    if (bgImage && choosedbgSprite) bgImage->SetSprite(choosedbgSprite.Get());
    choosed = true;
}

// Lock and completion are separate: an unlocked level that is not yet completed shows its number
// but keeps the grey picture. Set level first, as the number is written here.
void CraneModeIcon::SetLock(bool setLock, bool hasCompleted) {
    islock = setLock;
    if (lockimage) lockimage->SetActive(setLock);
    if (starImage) {
        float scale = setLock ? 0.0f : 1.0f;
        starImage->transform->SetLocalScale({scale, scale, scale});
    }
    if (levelText) {
        levelText->SetEnabled(!setLock);
        if (!setLock) levelText->SetText(std::to_string(level));
    }
    SetGray(!hasCompleted);
}

void CraneModeIcon::SetGray(bool isGray) {
    // The tint is borrowed from ModePanelBase, which this class does not derive from, so icons and
    // panels share one grey.
    if (preViewImage) preViewImage->SetColor(isGray ? ModePanelBase::kGrayTint : engine::Color::White());
}

void CraneModeIcon::OnClick() {
    engine::AudioManager::PlaySound("Menu_Click01", 1);
    // The click sound still plays for a locked level, but no purchase is offered here.
    if (islock) return;
    StartModeLevel(level, levelData);
}
