/*
 * Swaps materials on the renderers in a selector's results, pairing the old and new lists by
 * index. Replace takes the results as they stand and starts neither a search nor a cull, so those
 * have to run first.
 */
#include "tools/authoring/material_replace.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/render/renderer.h"
#include "tools/authoring/selector_condition_kinds.h"

ENGINE_REGISTER(MaterialReplace)
void MaterialReplace::Reflect(engine::TypeBuilder<MaterialReplace>& t) {
    t.Field("oldMaterials", &MaterialReplace::oldMaterials)
        .Field("newMaterials", &MaterialReplace::newMaterials)
        .Field("selector", &MaterialReplace::selector)
        .Method("Reset", &MaterialReplace::Reset)
        .Method("Replace", &MaterialReplace::Replace);
}

void MaterialReplace::Reset() { selector = GetComponent<SelectorRendererCondition>(); }

void MaterialReplace::ReplaceMaterial(std::vector<engine::Ref<engine::Material>>& materials,
                                      const engine::Material* oldMaterial, engine::Material* newMaterial) {
    // Compares by identity. A null oldMaterial matches empty slots, so such a pair fills them.
    for (auto& slot : materials)
        if (slot.Get() == oldMaterial) slot = newMaterial;
}

void MaterialReplace::Replace() {
    if (!selector || !selector->targetSelector) return;
    if (newMaterials.size() < oldMaterials.size()) {
        // A pair without its new material would empty the slots it names.
        engine::Log::Warning("MaterialReplace: fewer new materials than old ones; nothing replaced", this);
        return;
    }
    for (auto& result : selector->targetSelector->results) {
        auto* renderer = dynamic_cast<engine::Renderer*>(result.Get());
        if (!renderer) continue;
        // The pairs work on a copy, which is assigned back once, so the renderer receives the
        // finished list and none of the steps between. New materials beyond the number of old ones
        // are ignored.
        auto slots = renderer->materials;
        for (size_t i = 0; i < oldMaterials.size(); ++i) ReplaceMaterial(slots, oldMaterials[i].Get(), newMaterials[i].Get());
        renderer->materials = slots;
    }
}
