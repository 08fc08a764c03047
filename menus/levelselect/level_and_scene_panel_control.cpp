/*
 * Pairs a shown flag with the panel's tweens, and publishes the controller through a static
 * reference.
 */
#include "menus/levelselect/level_and_scene_panel_control.h"

#include "engine/core/reflection.h"
#include "framework/ui/ui_tween.h"

ENGINE_REGISTER(LevelAndScenePanelControl)
void LevelAndScenePanelControl::Reflect(engine::TypeBuilder<LevelAndScenePanelControl>& t) {
    t.Field("isShow", &LevelAndScenePanelControl::isShow)
        .Method("Show", &LevelAndScenePanelControl::Show)
        .Method("Hide", &LevelAndScenePanelControl::Hide)
        .Method("SetHide", &LevelAndScenePanelControl::SetHide);
}

void LevelAndScenePanelControl::Start() {
    // A controller that starts later replaces the earlier one.
    _instance = this;
    isShow = false;
}

void LevelAndScenePanelControl::Show() {
    // The flag changes when the tween is requested, not when it ends.
    isShow = true;
    UITween::ShowTween(kTweenId);
}

void LevelAndScenePanelControl::Hide() {
    isShow = false;
    UITween::HideTween(kTweenId);
}
