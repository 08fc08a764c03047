/*
 * Picks a mesh and a material independently when the cargo wakes and applies each to its target if
 * that target is set. Reset and GetCargoMesh prepare the inputs: the first finds the targets on
 * the same object, the second rebuilds the mesh list.
 */
#include "levels/cargo/cargo_random_skin.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/math/random.h"

ENGINE_REGISTER(CargoRandomSkin)
void CargoRandomSkin::Reflect(engine::TypeBuilder<CargoRandomSkin>& t) {
    t.Field("targetCargoMeshFilter", &CargoRandomSkin::targetCargoMeshFilter)
        .Field("targetCargoRenderer", &CargoRandomSkin::targetCargoRenderer)
        .Field("cargoMeshes", &CargoRandomSkin::cargoMeshes)
        .Field("cargoMeshFilters", &CargoRandomSkin::cargoMeshFilters)
        .Field("cargoMaterials", &CargoRandomSkin::cargoMaterials)
        .Method("Reset", &CargoRandomSkin::Reset)
        .Method("GetCargoMesh", &CargoRandomSkin::GetCargoMesh);
}

namespace {
// The game's spread pick: 0 .. 100 × count − 1, modulo count.
int PickIndex(size_t count) {
    // The count must be above zero, since it is the divisor; Awake checks for empty lists first.
    // With 3 entries, a draw of 200 gives 200 % 3 = 2, and each index is reached by 100 of the 300
    // draws.
    int n = static_cast<int>(count);
    return engine::Random::Range(0, 100 * n) % n;
}
}  // namespace

void CargoRandomSkin::Awake() {
    if (!cargoMeshes.empty()) meshIndex = PickIndex(cargoMeshes.size());
    if (!cargoMaterials.empty()) materialIndex = PickIndex(cargoMaterials.size());
    if (!cargoMeshes.empty() && targetCargoMeshFilter)
        targetCargoMeshFilter->SetSharedMesh(cargoMeshes[static_cast<size_t>(meshIndex)].Get());
    if (!cargoMaterials.empty() && targetCargoRenderer)
        targetCargoRenderer->SetSharedMaterial(cargoMaterials[static_cast<size_t>(materialIndex)].Get());
}

void CargoRandomSkin::Reset() {
    targetCargoMeshFilter = GetComponent<engine::MeshFilter>();
    targetCargoRenderer = GetComponent<engine::MeshRenderer>();
}

void CargoRandomSkin::GetCargoMesh() {
    // Clearing first keeps repeated calls from adding duplicates. Null filters are skipped, so
    // filters A, null, B give meshes at indices 0 and 1.
    cargoMeshes.clear();
    for (auto& filter : cargoMeshFilters)
        if (filter) cargoMeshes.emplace_back(filter->mesh.Get());
}
