/*
 * Exposes the marker's design size and its two empty operations to the engine's reflection;
 * nothing here changes the screen.
 */
#include "framework/core/set_screen.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(SetScreen)
void SetScreen::Reflect(engine::TypeBuilder<SetScreen>& t) {
    t.Field("scaleWidth", &SetScreen::scaleWidth)
        .Field("scaleHeight", &SetScreen::scaleHeight)
        .Method("SetResolutionTo800X480Ratio", &SetScreen::SetResolutionTo800X480Ratio)
        .Method("setDesignContentScale", &SetScreen::setDesignContentScale);
}
