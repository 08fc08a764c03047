/*
 * Switches the drive direction by setting the sign of the pedal's axisMultiplier and swapping
 * which of two buttons is shown; each reference is optional, and Awake calls OnUp, so forward is
 * the starting state.
 */
#include "vehicles/dir_ctrl.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(DirCtrl)
void DirCtrl::Reflect(engine::TypeBuilder<DirCtrl>& t) {
    t.Field("button", &DirCtrl::button)
        .Field("dButton", &DirCtrl::dButton)
        .Field("rButton", &DirCtrl::rButton)
        .Method("OnUp", &DirCtrl::OnUp)
        .Method("OnDown", &DirCtrl::OnDown);
}

void DirCtrl::OnUp() {
    if (button) button->axisMultiplier = 1;
    if (rButton) rButton->gameObject->SetActive(false);
    if (dButton) dButton->gameObject->SetActive(true);
}

void DirCtrl::OnDown() {
    if (rButton) rButton->gameObject->SetActive(true);
    if (dButton) dButton->gameObject->SetActive(false);
    if (button) button->axisMultiplier = -1;
}
