/*
 * Gives the mode screens and tiles one shared tint and one route onto the widget stack, PushOver,
 * which GoShop uses as well.
 */
#include "menus/modes/mode_panel_base.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/ui/image.h"
#include "framework/ui/widget_manager.h"

ENGINE_REGISTER(ModePanelBase)
void ModePanelBase::Reflect(engine::TypeBuilder<ModePanelBase>& t) {
    t.Method("GoShop", &ModePanelBase::GoShop);
}

void ModePanelBase::SetGray(engine::Image* image, bool isGray) {
    if (!image) return;
    // Ungreying sets plain white, so a different colour the image had before is not restored.
    image->SetColor(isGray ? kGrayTint : engine::Color::White());
}

void ModePanelBase::GoShop() { PushOver(Orbix::Widget::WidgetName::ShopPanle, this); }

Orbix::Widget::Widget* ModePanelBase::PushOver(Orbix::Widget::WidgetName id, const engine::Object* context) {
    auto* manager = Orbix::Widget::WidgetManager::Instance();
    // Callers must expect null: without a manager this only logs a warning.
    if (!manager) {
        engine::Log::Warning("Mode screens: no widget stack in this scene to push " + Orbix::Widget::ToString(id),
                             context);
        return nullptr;
    }
    return manager->Push(id, true, true, false, false, true);
}
