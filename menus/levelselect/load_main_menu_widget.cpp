/*
 * Makes a single attempt, in Start, to put the main menu on the widget stack. Without a widget
 * manager at that moment it logs a warning and does not retry.
 */
#include "menus/levelselect/load_main_menu_widget.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/ui/widget_manager.h"

ENGINE_REGISTER(LoadMainMenuWidget)
void LoadMainMenuWidget::Reflect(engine::TypeBuilder<LoadMainMenuWidget>&) {}

void LoadMainMenuWidget::Start() {
    auto* widgets = Orbix::Widget::WidgetManager::Instance();
    if (!widgets) {
        engine::Log::Warning("LoadMainMenuWidget: no widget manager in the scene; the main menu is not shown", this);
        return;
    }
    widgets->Push(Orbix::Widget::WidgetName::MainMenu, true, true, false, false, true);
}
