/*
 * Switches lamps by comparing their index with the level.
 */
#include "menus/garage_old/speed_and_handle_level.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(SpeedAndHandleLevel)
void SpeedAndHandleLevel::Reflect(engine::TypeBuilder<SpeedAndHandleLevel>& t) {
    t.Field("lightLevels", &SpeedAndHandleLevel::lightLevels);
}

void SpeedAndHandleLevel::SetLevel(int level) {
    // Level 3 lights indexes 0 to 2; zero or less lights none.
    for (size_t i = 0; i < lightLevels.size(); ++i)
        if (lightLevels[i]) lightLevels[i]->SetActive(static_cast<int>(i) < level);
}
