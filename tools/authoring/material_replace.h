#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

class SelectorRendererCondition;

// Swaps materials in the slots of the renderers a selector found and its renderer condition kept.
// The pairs apply one after another, so with A to B and B to C a slot holding A ends with C.
class MaterialReplace : public engine::Behaviour {
    ENGINE_COMPONENT(MaterialReplace, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::Material>> oldMaterials;
    std::vector<engine::Ref<engine::Material>> newMaterials;
    engine::Ref<SelectorRendererCondition> selector;

    // What the editor does when it is added: take the renderer condition beside it.
    void Reset();
    void Replace();
    static void ReplaceMaterial(std::vector<engine::Ref<engine::Material>>& materials, const engine::Material* oldMaterial,
                                engine::Material* newMaterial);
};
