/*
 * Switches a set of objects by the current mode's key, at start and whenever SetMode is called:
 * off for "Mode1", on for "Mode6". Another key, or no mode, leaves them as they are.
 */
#include "progress/set_mode_ui.h"

#include "engine/core/reflection.h"
#include "framework/data/main.h"
#include "framework/data/mode_data_record.h"

ENGINE_REGISTER(SetModeUI)
void SetModeUI::Reflect(engine::TypeBuilder<SetModeUI>& t) {
    t.Field("CraneModeobj", &SetModeUI::CraneModeobj).Method("SetMode", &SetModeUI::SetMode);
}

void SetModeUI::Start() { SetMode(); }

void SetModeUI::SetMode() {
    auto mode = Main::Sington()->GetNowModeData(false);
    if (!mode) return;
    bool shown;
    if (mode->Key == "Mode1") shown = false;
    else if (mode->Key == "Mode6") shown = true;
    else return;
    for (auto& object : CraneModeobj)
        if (object) object->SetActive(shown);
}
