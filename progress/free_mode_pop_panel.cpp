/*
 * Asks the shared ModeInfo whether the free mode is open and switches the pop-up's two looks to
 * match. Awake calls GameStartSet before Start takes the first reading.
 */
#include "progress/free_mode_pop_panel.h"

#include "engine/core/reflection.h"
#include "framework/ui/ui_tween.h"
#include "progress/mode_info.h"

ENGINE_REGISTER(FreeModePopPanel)
void FreeModePopPanel::Reflect(engine::TypeBuilder<FreeModePopPanel>& t) {
    t.Field("LockFreemodeImage", &FreeModePopPanel::LockFreemodeImage)
        .Field("nomalFreemodeImage", &FreeModePopPanel::nomalFreemodeImage)
        .Method("CheckFreeModeIsUnlock", &FreeModePopPanel::CheckFreeModeIsUnlock)
        .Method("FreshStarNumber", &FreeModePopPanel::FreshStarNumber)
        .Method("HideFreePanel", &FreeModePopPanel::HideFreePanel);
}

void FreeModePopPanel::Awake() { ModeInfo::GetSington()->GameStartSet(); }

void FreeModePopPanel::Start() { CheckFreeModeIsUnlock(); }

void FreeModePopPanel::CheckFreeModeIsUnlock() {
    bool unlocked = ModeInfo::GetSington()->UnlockFreeMode();
    // The two images get opposite states from a single reading, so they are not both switched on;
    // either one may be unassigned.
    if (LockFreemodeImage) LockFreemodeImage->SetActive(!unlocked);
    if (nomalFreemodeImage) nomalFreemodeImage->SetActive(unlocked);
}

void FreeModePopPanel::HideFreePanel() { UITween::HideTween(kTweenName); }
