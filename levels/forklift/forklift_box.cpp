/*
 * Chooses the colour of a box, and optionally the one goods object it shows, when the box awakes.
 * The colour is held as an index, from which the material is derived; drop-off areas compare that
 * same index with their own, so whoever changes it must call ApplyColor to keep the look in step.
 */
#include "levels/forklift/forklift_box.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/math/random.h"

ENGINE_REGISTER(ForkliftBox)
void ForkliftBox::Reflect(engine::TypeBuilder<ForkliftBox>& t) {
    t.Field("colorfulMaterial", &ForkliftBox::colorfulMaterial)
        .Field("meshRenderer", &ForkliftBox::meshRenderer)
        .Field("id", &ForkliftBox::id)
        .Field("isOnForklift", &ForkliftBox::isOnForklift)
        .Field("useRendomID", &ForkliftBox::useRendomID)
        .Field("useRandomGoods", &ForkliftBox::useRandomGoods)
        .Field("goods", &ForkliftBox::goods)
        .Method("RandomColor", &ForkliftBox::RandomColor)
        .Method("RandomGoods", &ForkliftBox::RandomGoods);
}

void ForkliftBox::Awake() {
    if (useRendomID) RandomColor();
    else ApplyColor();
    if (useRandomGoods) RandomGoods();
}

void ForkliftBox::RandomColor() {
    id = engine::Random::Range(0, static_cast<int>(colorfulMaterial.size()));
    ApplyColor();
}

// An empty material list is left alone without a warning. With 5 materials, ids -1 and 5 are
// logged and the renderer keeps the material it has.
void ForkliftBox::ApplyColor() {
    if (colorfulMaterial.empty()) return;
    if (id < 0 || id >= static_cast<int>(colorfulMaterial.size())) {
        engine::Log::Warning("ForkliftBox " + gameObject->Name() + ": colour " + std::to_string(id) + " has no material", gameObject);
        return;
    }
    if (meshRenderer) meshRenderer->SetSharedMaterial(colorfulMaterial[static_cast<size_t>(id)].Get());
}

void ForkliftBox::RandomGoods() {
    if (goods.empty()) return;
    // All goods go off first, so a repeated call does not leave the earlier choice visible.
    for (auto& item : goods)
        if (item) item->SetActive(false);
    const int chosen = engine::Random::Range(0, static_cast<int>(goods.size()));
    if (goods[static_cast<size_t>(chosen)]) goods[static_cast<size_t>(chosen)]->SetActive(true);
    engine::Log::Info("----------one:" + std::to_string(chosen));
}
