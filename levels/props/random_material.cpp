/*
 * Picks one entry of a material list at start and puts it on a mesh renderer.
 */
#include "levels/props/random_material.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/math/random.h"

ENGINE_REGISTER(RandomMaterial)
void RandomMaterial::Reflect(engine::TypeBuilder<RandomMaterial>& t) {
    t.Field("colorfulMaterial", &RandomMaterial::colorfulMaterial)
        .Field("meshRenderer", &RandomMaterial::meshRenderer)
        .Field("id", &RandomMaterial::id);
}

void RandomMaterial::Start() {
    if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
    if (colorfulMaterial.empty() || !meshRenderer) return;
    // The pick relies on Range leaving out its upper bound: three materials give 0, 1 or 2. The
    // empty list was turned away above, so the range holds at least one index.
    id = engine::Random::Range(0, static_cast<int>(colorfulMaterial.size()));
    meshRenderer->SetSharedMaterial(colorfulMaterial[static_cast<size_t>(id)].Get());
}
