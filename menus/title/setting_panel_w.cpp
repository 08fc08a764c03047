/*
 * Registers the two screens and gives the settings screen its way into the garage.
 */
#include "menus/title/setting_panel_w.h"

#include "catalogue/sr_scenes.h"
#include "engine/core/reflection.h"
#include "framework/core/loading.h"
#include "framework/data/main.h"
#include "menus/title/cover.h"

ENGINE_REGISTER(SettingPanelW)
void SettingPanelW::Reflect(engine::TypeBuilder<SettingPanelW>& t) {
    t.Method("OnProMode", &SettingPanelW::OnProMode);
}

ENGINE_REGISTER(SidePanelW)
void SidePanelW::Reflect(engine::TypeBuilder<SidePanelW>&) {}

void SettingPanelW::OnProMode() {
    // Set before the load starts, so the career mode is already current when the garage scene
    // comes up.
    Main::Sington()->SetNowMode(Cover::kCareerMode);
    Loading::LoadScene(SRScenes::Garage().Name(), SRScenes::Loading().Name());
}
