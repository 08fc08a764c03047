/*
 * Starts one endless yoyo tween on a material's main colour.
 */
#include "levels/props/pai.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(Pai)
void Pai::Reflect(engine::TypeBuilder<Pai>& t) { t.Field("mat", &Pai::mat); }

void Pai::Start() {
    // The renderer's material replaces whatever `mat` held; the field's own value counts only when
    // there is no renderer.
    if (auto* renderer = GetComponent<engine::Renderer>()) mat = renderer->GetMaterial();
    if (!mat) return;
    engine::Material* target = mat.Get();
    // Alpha goes to 0.5 along with the colour channels.
    engine::Tweens::To([target] { return target->GetMainColor(); }, [target](engine::Color c) { target->SetMainColor(c); },
                       engine::Color(0.5f, 0.5f, 0.5f, 0.5f), 0.8f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(target);
}
