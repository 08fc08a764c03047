/*
 * Pushes the mode selection onto the widget stack when the scene starts and requests the cover
 * scene on OnBack. Without a widget manager Start does nothing and logs nothing.
 */
#include "menus/modes/mode_select_canvas.h"

#include "catalogue/sr_scenes.h"
#include "engine/core/reflection.h"
#include "framework/core/change_scene.h"
#include "framework/ui/widget_manager.h"

ENGINE_REGISTER(ModeSelectCanvas)
void ModeSelectCanvas::Reflect(engine::TypeBuilder<ModeSelectCanvas>& t) {
    t.Method("OnBack", &ModeSelectCanvas::OnBack);
}

void ModeSelectCanvas::Start() {
    if (auto* manager = Orbix::Widget::WidgetManager::Instance())
        manager->Push(Orbix::Widget::WidgetName::ModesPanel, false, false, false, false, true);
}

void ModeSelectCanvas::OnBack() { ChangeScene::StartChange(SRScenes::Cover().Name(), 2); }
