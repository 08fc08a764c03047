/*
 * Uploads meshes on demand and caches the GL objects by mesh address, filling them again when the
 * mesh or its version changes. GetCoarse() chooses a version with fewer round segments and passes
 * it through Get(), so coarse meshes share the same cache. Purge() drops what belongs to meshes
 * that are gone. Uploading and freeing need the GL context current.
 */
#include "engine/render/gl/gl_meshes.h"

#include <cmath>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

GlMeshes::~GlMeshes() {
    for (auto& [mesh, entry] : meshes_) Free(entry);
}

void GlMeshes::Free(GlMesh& entry) {
    glDeleteBuffers(1, &entry.vertexBuffer);
    glDeleteBuffers(1, &entry.indexBuffer);
    glDeleteVertexArrays(1, &entry.vertexArray);
    // Back to empty, so the deleted names cannot be used again. GL ignores deleting name 0, so an
    // entry that was never filled can pass through here.
    entry = GlMesh{};
}

GlMesh* GlMeshes::Get(Mesh* mesh) {
    if (!mesh || mesh->Triangles().empty()) return nullptr;
    GlMesh& entry = meshes_[mesh];
    // The same address may hold a new mesh after the old one went: the handle tells them apart.
    if (entry.vertexArray && entry.mesh.Get() == mesh && entry.version == mesh->Version()) return &entry;
    // A stale entry keeps its GL names; only the buffer contents are replaced below.
    if (!entry.vertexArray) {
        glGenVertexArrays(1, &entry.vertexArray);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
    }
    const auto& positions = mesh->Vertices();
    const auto& normals = mesh->Normals();
    const auto& uv = mesh->UV();
    std::vector<float> vertices;
    vertices.reserve(positions.size() * 8);
    entry.reach = {};
    for (size_t i = 0; i < positions.size(); ++i) {
        // The largest distance from the origin on each axis, whichever side it lies on: (-3, 1, 0)
        // and (2, -4, 0) give (3, 4, 0).
        entry.reach = Vector3::Max(entry.reach, {std::fabs(positions[i].x), std::fabs(positions[i].y), std::fabs(positions[i].z)});
        // Missing normals point up and missing UVs are zero, so each vertex fills the eight floats
        // the stride counts on.
        Vector3 n = i < normals.size() ? normals[i] : Vector3{0, 1, 0};
        Vector2 t = i < uv.size() ? uv[i] : Vector2{};
        vertices.insert(vertices.end(), {positions[i].x, positions[i].y, positions[i].z, n.x, n.y, n.z, t.x, t.y});
    }
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound at this point, and unbound before
    // another index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    const auto& triangles = mesh->Triangles();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(int)), triangles.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glBindVertexArray(0);
    entry.indexCount = static_cast<GLsizei>(triangles.size());
    entry.version = mesh->Version();
    entry.mesh = mesh;
    return &entry;
}

GlMesh* GlMeshes::GetCoarse(Mesh* mesh, int segments) {
    // Meshes with round parts get a copy of their own per segment count, rebuilt when the source
    // or its version changes. At full detail the mesh itself is used.
    if (mesh && !mesh->RoundParts().empty() && segments < Mesh::kPrimitiveSegments) {
        CoarseCopy& copy = coarseCopies_[{mesh, segments}];
        // The same address may hold a new mesh after the old one went: the handle tells them apart.
        if (!copy.mesh || copy.source.Get() != mesh || copy.version != mesh->Version()) {
            copy.mesh = mesh->WithRoundSegments(segments);
            copy.source = mesh;
            copy.version = mesh->Version();
        }
        return Get(copy.mesh.get());
    }
    PrimitiveType type{};
    // Only these three primitives are rebuilt with fewer segments, once per type and count, and
    // shared by all who ask. Other meshes are drawn as they are.
    if (segments >= Mesh::kPrimitiveSegments || !Mesh::IsPrimitive(mesh, type) ||
        (type != PrimitiveType::Sphere && type != PrimitiveType::Capsule && type != PrimitiveType::Cylinder))
        return Get(mesh);
    auto& coarse = coarse_[{static_cast<int>(type), segments}];
    if (!coarse) coarse = Mesh::Build(type, segments);
    return Get(coarse.get());
}

void GlMeshes::Purge() {
    // First the copies of merged meshes that are gone, so that their own uploads go below.
    std::erase_if(coarseCopies_, [](const auto& entry) { return !entry.second.source; });
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (!it->second.mesh) {
            // The GL objects are deleted first, while the entry still holds their names. Coarse
            // primitives stay, since `coarse_` keeps them alive.
            Free(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
