/*
 * Turns shadow casting off once, in Awake, for the renderers found under this object; ones added
 * later keep their own mode.
 */
#include "levels/props/set_dont_cast_shadow.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/render/renderer.h"

ENGINE_REGISTER(SetDontCastShadow)
void SetDontCastShadow::Reflect(engine::TypeBuilder<SetDontCastShadow>&) {}

void SetDontCastShadow::Awake() {
    for (engine::Renderer* renderer : gameObject->GetComponentsInChildren<engine::Renderer>(true))
        renderer->shadowCastingMode = engine::Renderer::ShadowCastingMode::Off;
}
