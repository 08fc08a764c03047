#pragma once
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

namespace engine {

// Collides with the triangles of a mesh (content: "sharedMesh": {"asset": "Meshes/road"}); without
// one it takes the mesh of the MeshFilter beside it. Triangle meshes stand still or ride kinematic
// bodies; on a dynamic body, or with `convex`, the mesh's convex hull is used instead. Raycasts on a
// triangle mesh report the triangle and its texture coordinate.
class MeshCollider : public Collider {
    ENGINE_COMPONENT(MeshCollider, Collider)
public:
    Ref<Mesh> sharedMesh;
    bool convex = false;

    // The mesh in use: `sharedMesh`, else the MeshFilter's; none when neither has one.
    Mesh* EffectiveMesh() const;

    detail::ShapeBuild BuildShape(Vector3 scale, bool onDynamicBody) const override;
    void MakeShapeKey(SettingsKey& key) const override;

private:
    mutable bool reportedConcaveOnDynamicBody_ = false;
};

}  // namespace engine
