/*
 * Registers the crane display, which reflects no members of its own.
 */
#include "levels/ui/crane_mode_in_game_ui.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(CraneModeInGameUI)
void CraneModeInGameUI::Reflect(engine::TypeBuilder<CraneModeInGameUI>& t) { (void)t; }
