/*
 * Registers the dashboard type and exposes its camera button as a field.
 */
#include "vehicles/aircraft/plane_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(PlaneUI)
void PlaneUI::Reflect(engine::TypeBuilder<PlaneUI>& t) { t.Field("cameraButton", &PlaneUI::cameraButton); }
