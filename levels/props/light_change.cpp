/*
 * Builds one endless tween sequence at start that drives a light's colour; nothing runs per frame
 * here.
 */
#include "levels/props/light_change.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(LightChange)
void LightChange::Reflect(engine::TypeBuilder<LightChange>& t) { t.Field("slight", &LightChange::slight); }

void LightChange::Start() {
    // A light set in the field takes precedence over the one on this object; with neither, no
    // sequence is made.
    if (!slight) slight = GetComponent<engine::Light>();
    if (!slight) return;
    engine::Light* light = slight.Get();
    // The inner lambdas capture the pointer by value because the tween calls them long after Start
    // and its locals are gone.
    auto step = [light](engine::Color to) {
        return engine::Tweens::To([light] { return light->color; }, [light](engine::Color c) { light->color = c; },
                                  to, 0.5f)
            .SetTarget(light);
    };
    engine::Tweens::NewSequence()
        .Append(step(engine::Color(1, 0, 0, 1)))
        .Append(step(engine::Color(0, 1, 0, 1)))
        .Append(step(engine::Color(0, 0, 1, 1)))
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(light);
}
