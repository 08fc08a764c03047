/*
 * Shows the "Help" tween each time the component is enabled, and its two button handlers each
 * start a scene change, to the title or to "LevelSelect".
 */
#include "menus/title/help_ctrl.h"

#include "catalogue/sr_scenes.h"
#include "engine/core/reflection.h"
#include "framework/core/change_scene.h"
#include "framework/ui/ui_tween.h"

ENGINE_REGISTER(HelpCtrl)
void HelpCtrl::Reflect(engine::TypeBuilder<HelpCtrl>& t) {
    t.Method("OnBack", &HelpCtrl::OnBack).Method("OnPlay", &HelpCtrl::OnPlay);
}

void HelpCtrl::OnEnable() {
    UITween::ShowTween("Help");
}
void HelpCtrl::OnBack() {
    ChangeScene::StartChange(SRScenes::Cover().Name(), 2);
}
void HelpCtrl::OnPlay() {
    ChangeScene::StartChange("LevelSelect", 2);
}
