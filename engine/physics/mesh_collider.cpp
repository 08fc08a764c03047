/*
 * Turns a mesh into a Bullet shape, either a convex hull or a triangle mesh with its own copy of
 * the data. BuildShape scales the vertices once, measures their box, and then takes one of the two
 * paths; both use the scaled points. MakeShapeKey describes the input through the same
 * EffectiveMesh that BuildShape uses. A build without usable geometry comes back with no shape
 * set.
 */
#include "engine/physics/mesh_collider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/physics/physics_proxies.h"
#include "engine/render/mesh_filter.h"

namespace engine {

ENGINE_REGISTER(MeshCollider)
void MeshCollider::Reflect(TypeBuilder<MeshCollider>& t) {
    t.Field("sharedMesh", &MeshCollider::sharedMesh).Field("convex", &MeshCollider::convex);
}

Mesh* MeshCollider::EffectiveMesh() const {
    if (Mesh* mesh = sharedMesh.Get()) return mesh;
    if (auto* filter = gameObject->GetComponent<MeshFilter>()) return filter->SharedMesh();
    return nullptr;
}

void MeshCollider::MakeShapeKey(SettingsKey& key) const {
    Mesh* mesh = EffectiveMesh();
    key.Add(static_cast<std::uint64_t>(mesh ? mesh->GetInstanceID() : 0));
    // The id tells one mesh from another and the version tells states of the same mesh apart; no
    // mesh gives 0 for both.
    key.Add(static_cast<std::uint64_t>(mesh ? mesh->Version() : 0));
    key.Add(convex ? 1.0f : 0.0f);
}

detail::ShapeBuild MeshCollider::BuildShape(Vector3 scale, bool onDynamicBody) const {
    detail::ShapeBuild build;
    Mesh* mesh = EffectiveMesh();
    if (!mesh || mesh->Vertices().empty()) {
        Log::Warning("MeshCollider has no mesh; it collides with nothing", this);
        return build;
    }
    const auto& vertices = mesh->Vertices();
    // Starting inverted lets the first vertex set both corners.
    btVector3 min(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), max = -min;
    std::vector<btVector3> points;
    points.reserve(vertices.size());
    for (Vector3 v : vertices) {
        btVector3 p(v.x * scale.x, v.y * scale.y, v.z * scale.z);
        points.push_back(p);
        min.setMin(p);
        max.setMax(p);
    }
    btVector3 size = max - min;
    // This is the volume of the scaled bounding box, not of the mesh. The floor of 0.01 keeps flat
    // meshes above zero: a 10 by 10 plane gives 10 * 10 * 0.01 = 1.
    build.volume = std::max(size.x(), 0.01f) * std::max(size.y(), 0.01f) * std::max(size.z(), 0.01f);

    bool useHull = convex || onDynamicBody;
    // The flag is mutable because this method is const; it limits the warning to one per collider
    // however often the shape is rebuilt.
    if (!convex && onDynamicBody && !reportedConcaveOnDynamicBody_) {
        reportedConcaveOnDynamicBody_ = true;
        Log::Warning("MeshCollider on a dynamic body: its convex hull is used", this);
    }
    if (useHull) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false skips the bounds update for each point; recalcLocalAabb then does it once.
        for (auto& p : points) hull->addPoint(p, false);
        hull->recalcLocalAabb();
        // Bullet's hull reduction drops a flat set of points altogether; a flat hull keeps them all.
        if (size.x() > 1e-4f && size.y() > 1e-4f && size.z() > 1e-4f) hull->optimizeConvexHull();
        hull->setMargin(0.01f);
        build.shape = std::move(hull);
        return build;
    }

    // Whole triangles whose corners exist; the rest is left out.
    const auto& triangles = mesh->Triangles();
    auto storage = std::make_unique<detail::TriangleStorage>();
    int vertexCount = static_cast<int>(vertices.size());
    // Seven indices give two triangles, and the seventh is ignored.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Skipping renumbers what follows: with triangle 0 left out, the mesh's triangle 1 is
        // number 0 in the shape.
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        storage->indices.insert(storage->indices.end(), {a, b, c});
    }
    if (storage->indices.empty()) {
        Log::Warning("MeshCollider's mesh has no triangles; it collides with nothing", this);
        return build;
    }
    storage->vertices.reserve(points.size() * 3);
    for (auto& p : points) storage->vertices.insert(storage->vertices.end(), {p.x(), p.y(), p.z()});
    if (mesh->UV().size() == vertices.size()) storage->uv = mesh->UV();
    // The array keeps raw pointers into both vectors, so they must be complete by now and must not
    // grow afterwards.
    storage->array = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(storage->indices.size() / 3), storage->indices.data(),
        static_cast<int>(3 * sizeof(int)), vertexCount, storage->vertices.data(),
        static_cast<int>(3 * sizeof(btScalar)));
    // The flag asks for a quantized tree, the kind MeshRayGrid requires. The shape reads from the
    // storage, which therefore has to outlive it.
    build.shape = std::make_unique<btBvhTriangleMeshShape>(storage->array.get(), true);
    build.storage = std::move(storage);
    return build;
}

}  // namespace engine
