/*
 * Looks up the mesh through the neighbouring MeshFilter at each call, keeping no pointer of its
 * own, and turns its model bounds into a world box.
 */
#include "engine/render/mesh_renderer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"

namespace engine {

ENGINE_REGISTER(MeshRenderer)

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>&) {}

Mesh* MeshRenderer::DrawnMesh() const {
    auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    Mesh* mesh = DrawnMesh();
    if (!mesh) return Renderer::WorldBounds();
    // The model box turned into world space: its centre moves, its half sizes add up per axis.
    const Bounds& local = mesh->GetBounds();
    const Matrix4x4& m = transform->LocalToWorldMatrix();
    Vector3 centre = m.MultiplyPoint3x4(local.center);
    Vector3 extents;
    for (int row = 0; row < 3; ++row) {
        // The first index of m is the column. Absolute values stop turned or mirrored axes from
        // cancelling out: extents (1, 2, 3) turned 90 degrees about y become (3, 2, 1).
        extents[row] = std::fabs(m.m[0][row]) * local.extents.x + std::fabs(m.m[1][row]) * local.extents.y +
                       std::fabs(m.m[2][row]) * local.extents.z;
    }
    Bounds world;
    world.center = centre;
    world.extents = extents;
    return world;
}

}  // namespace engine
