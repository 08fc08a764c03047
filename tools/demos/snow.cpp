/*
 * Draws a column of buttons and passes the clicked one's effect to Choose, which leaves at most
 * that effect active. Start goes through the same path with null, so the scene opens without snow.
 */
#include "tools/demos/snow.h"

#include "engine/core/reflection.h"
#include "engine/render/gui.h"

ENGINE_REGISTER(Snow)
void Snow::Reflect(engine::TypeBuilder<Snow>& t) {
    t.Field("Blizzard", &Snow::Blizzard).Field("FastSnow", &Snow::FastSnow).Field("FluffySnow", &Snow::FluffySnow);
}

void Snow::Choose(engine::GameObject* effect) {
    // Unset references are skipped, so a null choice matches none and switches off all that are
    // set.
    for (auto* each : {Blizzard.Get(), FastSnow.Get(), FluffySnow.Get()})
        if (each) each->SetActive(each == effect);
}

void Snow::OnGUI() {
    const float width = 160, height = 36;
    if (engine::Gui::Button({10, 10, width, height}, "Blizzard")) Choose(Blizzard.Get());
    if (engine::Gui::Button({10, 10 + height, width, height}, "FastSnow")) Choose(FastSnow.Get());
    if (engine::Gui::Button({10, 10 + 2 * height, width, height}, "FluffySnow")) Choose(FluffySnow.Get());
    if (engine::Gui::Button({10, 10 + 3 * height, width, height}, "Close")) Choose(nullptr);
}
