/*
 * Resolves a filter to the mesh it stands for: a set asset wins over a built-in name, and with
 * neither the result is null.
 */
#include "engine/render/mesh_filter.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

namespace engine {

ENGINE_REGISTER(MeshFilter)

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& t) {
    t.Field("mesh", &MeshFilter::mesh).Field("builtin", &MeshFilter::builtin);
}

Mesh* MeshFilter::SharedMesh() {
    if (Mesh* asset = mesh.Get()) return asset;
    if (builtin.empty()) return nullptr;
    PrimitiveType type;
    if (Mesh::TryParsePrimitive(builtin, type)) return Mesh::Primitive(type);
    // Remembers the last bad name, so repeated calls log it once.
    if (reportedBuiltin_ != builtin) {
        reportedBuiltin_ = builtin;
        Log::Warning("MeshFilter: no built-in mesh \"" + builtin + "\" (Cube, Sphere, Capsule, Cylinder, Plane, Quad)",
                     gameObject);
    }
    return nullptr;
}

}  // namespace engine
