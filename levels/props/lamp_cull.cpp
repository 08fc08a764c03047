/*
 * Ties a projector's state to the visibility callbacks of one renderer. Enabling registers a watch
 * on that renderer, the callbacks then switch `light`, and disabling removes the watch.
 */
#include "levels/props/lamp_cull.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/render/renderer.h"

ENGINE_REGISTER(LampCull)
void LampCull::Reflect(engine::TypeBuilder<LampCull>& t) { t.Field("light", &LampCull::light); }

void LampCull::OnEnable() {
    auto* lamp = GetComponent<engine::Renderer>();
    // The object's own renderer wins; a child's is used only when there is none.
    if (!lamp) lamp = GetComponentInChildren<engine::Renderer>();
    if (!lamp) {
        engine::Log::Warning("LampCull: no renderer on the lamp; its light stays off", gameObject);
        return;
    }
    engine::CameraVisibility::Watch(lamp, this, this);
}

void LampCull::OnDisable() { engine::CameraVisibility::Unwatch(this); }

void LampCull::Start() {
    // Dark is the starting state, so a lamp without a renderer, which gets no callbacks, stays
    // dark.
    if (light) light->SetEnabled(false);
}

void LampCull::OnBecameVisible() {
    if (light) light->SetEnabled(true);
}

void LampCull::OnBecameInvisible() {
    if (light) light->SetEnabled(false);
}
