/*
 * Builds one endless tween sequence at start that moves the main colour of the renderer's material
 * through three half-strength colours in turn.
 */
#include "framework/ui/color_door.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"

ENGINE_REGISTER(ColorDoor)
void ColorDoor::Reflect(engine::TypeBuilder<ColorDoor>&) {}

void ColorDoor::Start() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) {
        engine::Log::Warning("ColorDoor: no renderer on " + Name(), this);
        return;
    }
    mat = renderer->GetMaterial();
    const engine::Color colors[] = {engine::Color(1, 0, 0, 1) * 0.5f, engine::Color(0, 1, 0, 1) * 0.5f,
                                    engine::Color(1, 0.9216f, 0.0157f, 1) * 0.5f};
    // The getter and setter below capture this local reference, not the component, and test it on
    // each call before they use the material.
    engine::Ref<engine::Material> material = mat;
    engine::Sequence sequence = engine::Tweens::NewSequence();
    for (const engine::Color& color : colors) {
        // Appended steps run one after another, so one cycle of three steps at 0.3 seconds lasts
        // 0.9 seconds.
        sequence.Append(
            engine::Tweens::To([material] { return material ? material->GetMainColor() : engine::Color{}; },
                               [material](engine::Color c) {
                                   if (material) material->SetMainColor(c);
                               },
                               color, 0.3f)
                .SetEase(engine::Ease::Linear));
    }
    // The sequence belongs to the door: it stops when the door goes.
    sequence.SetLoops(-1, engine::LoopType::Restart).SetEase(engine::Ease::Linear).SetTarget(this);
}
