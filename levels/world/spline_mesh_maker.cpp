/*
 * Turns a spline's control points into lists of vertices, texture coordinates and triangle indices
 * and installs them as a mesh. Update calls the virtual UpdateMesh, the fence or patch version
 * computes the lists, Build makes the mesh from them and SetMesh hands it on. Vertices are in the
 * spline's local space. Build clears `refresh` as its last step, so a version that returns early
 * is called again on the next frame.
 */
#include "levels/world/spline_mesh_maker.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/physics/mesh_collider.h"

ENGINE_REGISTER(SplineMeshMaker)
void SplineMeshMaker::Reflect(engine::TypeBuilder<SplineMeshMaker>& t) {
    t.Field("targetMeshFilter", &SplineMeshMaker::targetMeshFilter)
        .Field("targetSpline", &SplineMeshMaker::targetSpline)
        .Field("normalDirection", &SplineMeshMaker::normalDirection)
        .Field("textureUnitSize", &SplineMeshMaker::textureUnitSize)
        .Field("refresh", &SplineMeshMaker::refresh)
        .Field("autoRefresh", &SplineMeshMaker::autoRefresh)
        .Field("meshColliderFlag", &SplineMeshMaker::meshColliderFlag)
        .Method("ResetTargets", &SplineMeshMaker::ResetTargets)
        .Method("UpdateMesh", &SplineMeshMaker::UpdateMesh);
}
ENGINE_REGISTER(SplineFenceMaker)
void SplineFenceMaker::Reflect(engine::TypeBuilder<SplineFenceMaker>& t) {
    t.Field("fenceHeight", &SplineFenceMaker::fenceHeight);
}
ENGINE_REGISTER(SplinePlaneMaker)
void SplinePlaneMaker::Reflect(engine::TypeBuilder<SplinePlaneMaker>&) {}

void SplineMeshMaker::ResetTargets() {
    targetMeshFilter = GetComponent<engine::MeshFilter>();
    targetSpline = GetComponent<engine::SplinePath>();
}

void SplineMeshMaker::Update() {
    if (autoRefresh || refresh) UpdateMesh();
}

// This component owns the mesh and gives the filter and collider only a pointer, so the mesh must
// stay in mesh_ for as long as they use it. The previous mesh is freed by the assignment.
void SplineMeshMaker::SetMesh(std::unique_ptr<engine::Mesh> mesh) {
    mesh_ = std::move(mesh);
    if (targetMeshFilter) targetMeshFilter->mesh = mesh_.get();
    if (!meshColliderFlag) return;
    auto* collider = GetComponent<engine::MeshCollider>();
    if (!collider) collider = gameObject->AddComponent<engine::MeshCollider>();
    collider->sharedMesh = mesh_.get();
}

void SplineMeshMaker::Build(std::vector<engine::Vector3> vertices, std::vector<engine::Vector2> uv,
                            std::vector<int> triangles) {
    auto mesh = std::make_unique<engine::Mesh>();
    // Sized before the vertices are moved away below; afterwards their count could not be relied
    // on.
    std::vector<engine::Vector3> normals(vertices.size(), engine::Vector3::Up());
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    SetMesh(std::move(mesh));
    refresh = false;
}

void SplineFenceMaker::UpdateMesh() {
    if (!targetMeshFilter || !targetSpline) return;
    engine::SplinePath& spline = *targetSpline;
    spline.RefreshImmediately();
    const auto& points = spline.ControlPoints();
    int n = static_cast<int>(points.size());
    if (n < 2) {
        engine::Log::Error("Point Count Limit Large Than 1", this);
        return;
    }
    // A closed fence repeats its first point as an extra pair of vertices, so the texture runs on
    // to the end instead of jumping back to 0. Three points give 4 pairs and 3 panels when closed,
    // 3 pairs and 2 panels when open.
    int closing = spline.closed ? 1 : 0;
    engine::Vector3 up = spline.transform->Up() * fenceHeight;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    float along = 0;
    // Even indices are bottom vertices and odd ones the tops above them; the triangles below count
    // on this order.
    for (int i = 0; i < 2 * (n + closing); ++i) {
        engine::Vector3 base = spline.transform->InverseTransformPoint(points[static_cast<size_t>((i / 2) % n)]->Position());
        bool top = i % 2 == 1;
        engine::Vector3 vertex = top ? base + spline.transform->InverseTransformVector(up) : base;
        engine::Vector3 step = i > 0 ? vertex - vertices.back() : engine::Vector3{};
        // At a top vertex the step is the fence's height, so v is that height in texture units.
        // Only the horizontal part of a step advances `along`: points 10 apart with a unit size of
        // 4 move it by 2.5. Both unit sizes are divisors and must not be 0.
        float v = top ? step.y / textureUnitSize.y : 0;
        step.y = 0;
        along += step.Magnitude() / textureUnitSize.x;
        vertices.push_back(vertex);
        uv.push_back({along, v});
    }
    std::vector<int> triangles;
    for (int q = 0; q <= n - 2 + closing; ++q) {
        int a = 2 * q;
        if (Builds(NormalDirection::Front)) triangles.insert(triangles.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    for (int q = 0; q <= n - 2 + closing; ++q) {
        int a = 2 * q;
        // The same panel with the opposite winding, sharing the front's vertices.
        if (Builds(NormalDirection::Back)) triangles.insert(triangles.end(), {a, a + 3, a + 1, a, a + 2, a + 3});
    }
    Build(std::move(vertices), std::move(uv), std::move(triangles));
}

void SplinePlaneMaker::UpdateMesh() {
    if (!targetMeshFilter || !targetSpline) return;
    engine::SplinePath& spline = *targetSpline;
    spline.RefreshImmediately();
    const auto& points = spline.ControlPoints();
    int n = static_cast<int>(points.size());
    if (n < 3) {
        engine::Log::Error("Point Count Limit Large Than 2", this);
        return;
    }
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    for (const auto& point : points) {
        engine::Vector3 local = spline.transform->InverseTransformPoint(point->Position());
        vertices.push_back(local);
        // The texture is laid on from above, by local x and z: a patch 4 wide with a unit size of
        // 2 shows it twice.
        uv.push_back({local.x / textureUnitSize.x, local.z / textureUnitSize.y});
    }
    std::vector<int> triangles;
    if (Builds(NormalDirection::Front))
        for (int k = 0; k <= n - 3; ++k) triangles.insert(triangles.end(), {0, k + 1, k + 2});
    if (Builds(NormalDirection::Back))
        for (int k = 0; k <= n - 3; ++k) triangles.insert(triangles.end(), {k + 2, k + 1, 0});
    Build(std::move(vertices), std::move(uv), std::move(triangles));
}
