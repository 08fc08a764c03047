/*
 * Turns a toggle's value into one of two directions of an actor's animation; without an actor the
 * toggle plays nothing.
 */
#include "framework/core/setting_button.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(SettingButton)
void SettingButton::Reflect(engine::TypeBuilder<SettingButton>& t) {
    t.Field("ToggleButtonActor", &SettingButton::ToggleButtonActor).Method("OnToggleSet", &SettingButton::OnToggleSet);
}

void SettingButton::OnToggleSet(bool value) {
    if (!ToggleButtonActor) return;
    if (value) ToggleButtonActor->PerformActing();
    else ToggleButtonActor->PerformReverseActing();
}
