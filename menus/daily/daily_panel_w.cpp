/*
 * Registers two UIW subclasses that expose no fields or methods of their own.
 */
#include "menus/daily/daily_panel_w.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(DailyPanelW)
void DailyPanelW::Reflect(engine::TypeBuilder<DailyPanelW>&) {}

ENGINE_REGISTER(DailyW)
void DailyW::Reflect(engine::TypeBuilder<DailyW>&) {}
