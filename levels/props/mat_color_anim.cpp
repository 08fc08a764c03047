/*
 * Runs a yoyo tween on one colour property of a material and can undo it. Start fetches the
 * material and records its colour in `tempColor`, which both the fade target and the later restore
 * are built from, so it has to run before the other two methods are used.
 */
#include "levels/props/mat_color_anim.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(MatColorAnim)
void MatColorAnim::Reflect(engine::TypeBuilder<MatColorAnim>& t) {
    t.Field("material", &MatColorAnim::material)
        .Field("tempColor", &MatColorAnim::tempColor)
        .Field("hideAlphaValue", &MatColorAnim::hideAlphaValue)
        .Field("time", &MatColorAnim::time)
        .Field("autoPlay", &MatColorAnim::autoPlay)
        .Field("shaderColorName", &MatColorAnim::shaderColorName)
        .Method("StartMaterialAnimation", &MatColorAnim::StartMaterialAnimation)
        .Method("StopMaterialAnimation", &MatColorAnim::StopMaterialAnimation);
}

void MatColorAnim::Start() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) material = renderer->GetMaterial();
    if (material) tempColor = material->GetColor(shaderColorName);
    if (autoPlay) StartMaterialAnimation();
}

void MatColorAnim::StartMaterialAnimation() {
    if (!material) return;
    engine::Material* target = material.Get();
    std::string name = shaderColorName;
    // Only alpha differs from the recorded colour: (1, 0.5, 0, 0.8) with a `hideAlphaValue` of 0.1
    // fades towards (1, 0.5, 0, 0.1).
    engine::Color faded = tempColor;
    faded.a = hideAlphaValue;
    // The property name is captured by value, so changing `shaderColorName` later does not
    // redirect a running tween.
    engine::Tweens::To([target, name] { return target->GetColor(name); },
                       [target, name](engine::Color c) { target->SetColor(name, c); }, faded, time)
        .SetLoops(10000, engine::LoopType::Yoyo)
        .SetTarget(target);
}

void MatColorAnim::StopMaterialAnimation() {
    if (!material) return;
    // The tween is found by its target, the material, and must be killed before the colour is
    // restored, or its next update would overwrite it.
    engine::Tweens::Kill(material.Get());
    material->SetColor(shaderColorName, tempColor);
}
