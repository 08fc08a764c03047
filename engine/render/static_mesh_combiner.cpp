#include "engine/render/static_mesh_combiner.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

// `t` times (p, w): w 1 for a point, 0 for a direction (the matrix is column-major). Inlined into
// the loop over a level's vertices.
[[gnu::always_inline]] inline Vector3 Affine(const Matrix4x4& t, const Vector3& p, float w) {
    return {t.m[0][0] * p.x + t.m[1][0] * p.y + t.m[2][0] * p.z + t.m[3][0] * w,
            t.m[0][1] * p.x + t.m[1][1] * p.y + t.m[2][1] * p.z + t.m[3][1] * w,
            t.m[0][2] * p.x + t.m[1][2] * p.y + t.m[2][2] * p.z + t.m[3][2] * w};
}

// Pieces are merged within square cells of the ground, so that a merged mesh stays small enough
// for what lies off screen or outside the sun's shadow square to be left out of the drawing, yet
// holds many pieces: cells of at least this side in metres, and at most this many along the
// longer side of what is merged (a countryside kilometres across gets larger cells, not more).
constexpr float kSmallestCell = 50;
constexpr float kMostCellsAcross = 8;

// What a merged mesh must share: pieces that differ in any of it are drawn differently.
struct BatchKey {
    Material* material;
    int layer;
    int shadowCastingMode;
    bool receiveShadows;
    int cellX, cellZ;
    bool operator<(const BatchKey& other) const {
        return std::tie(material, layer, shadowCastingMode, receiveShadows, cellX, cellZ) <
               std::tie(other.material, other.layer, other.shadowCastingMode, other.receiveShadows, other.cellX, other.cellZ);
    }
};


}  // namespace

ENGINE_REGISTER(StaticMeshCombiner)
void StaticMeshCombiner::Reflect(TypeBuilder<StaticMeshCombiner>& t) { (void)t; }

int StaticMeshCombiner::Combine(const Options& with) {
    options = with;
    Transform* host = gameObject->transform;
    struct Piece {
        MeshRenderer* renderer;
        Vector3 centre;
    };
    std::vector<Piece> pieces;
    // The cells start at the pieces' lowest corner, so a group smaller than a cell stays whole.
    float cornerX = 0, cornerZ = 0, farX = 0, farZ = 0;
    for (MeshRenderer* renderer : gameObject->GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->gameObject == gameObject || !renderer->Enabled()) continue;
        Mesh* mesh = renderer->DrawnMesh();
        if (!mesh || mesh->Triangles().empty()) continue;
        const Vector3 centre = renderer->WorldBounds().center;
        cornerX = pieces.empty() ? centre.x : std::min(cornerX, centre.x);
        cornerZ = pieces.empty() ? centre.z : std::min(cornerZ, centre.z);
        farX = pieces.empty() ? centre.x : std::max(farX, centre.x);
        farZ = pieces.empty() ? centre.z : std::max(farZ, centre.z);
        pieces.push_back({renderer, centre});
    }
    const float cell = std::max(kSmallestCell, std::max(farX - cornerX, farZ - cornerZ) / kMostCellsAcross);
    auto cellOf = [cell](float coordinate) { return static_cast<int>(std::floor(coordinate / cell)); };
    struct Batch {
        std::vector<MeshRenderer*> sources;
        size_t vertexCount = 0, indexCount = 0;
        std::vector<Vector3> vertices, normals;
        std::vector<Vector2> uv;
        std::vector<int> triangles;
        std::vector<Mesh::RoundPart> roundParts;
    };
    std::map<BatchKey, Batch> batches;
    std::vector<MeshRenderer*> merged;
    for (const auto& [renderer, centre] : pieces) {
        Batch& batch = batches[{renderer->SharedMaterial(), renderer->gameObject->Layer(),
                                static_cast<int>(renderer->shadowCastingMode), renderer->receiveShadows,
                                cellOf(centre.x - cornerX), cellOf(centre.z - cornerZ)}];
        Mesh* mesh = renderer->DrawnMesh();
        batch.sources.push_back(renderer);
        batch.vertexCount += mesh->Vertices().size();
        batch.indexCount += mesh->Triangles().size();
        merged.push_back(renderer);
    }
    // Worked out once, not per vertex: an inverse is dear and the host does not move meanwhile.
    const Matrix4x4 worldToHost = host->WorldToLocalMatrix();
    const Quaternion worldToHostRotation = Quaternion::Inverse(host->Rotation());
    for (auto& [key, batch] : batches) {
        // Sized exactly: the merged mesh keeps these arrays for as long as the level runs.
        batch.vertices.reserve(batch.vertexCount);
        batch.normals.reserve(batch.vertexCount);
        batch.uv.reserve(batch.vertexCount);
        batch.triangles.reserve(batch.indexCount);
        for (MeshRenderer* renderer : batch.sources) {
            Mesh* mesh = renderer->DrawnMesh();
            Transform* source = renderer->gameObject->transform;
            const size_t first = batch.vertices.size();
            const int base = static_cast<int>(first);
            const bool hasNormals = mesh->Normals().size() == mesh->Vertices().size();
            const bool hasUv = mesh->UV().size() == mesh->Vertices().size();
            // One matrix for the points and one for the normals per piece: a level's dressing is
            // some hundred thousand vertices.
            const Matrix4x4 toHost = worldToHost * source->LocalToWorldMatrix();
            const Matrix4x4 turnToHost = Matrix4x4::Rotate(worldToHostRotation * source->Rotation());
            const auto& vertices = mesh->Vertices();
            const size_t count = vertices.size();
            // Written in place into arrays sized for the piece (capacity is reserved above).
            batch.vertices.resize(first + count);
            batch.normals.resize(first + count);
            Vector3* points = batch.vertices.data() + first;
            Vector3* normals = batch.normals.data() + first;
            for (size_t k = 0; k < count; ++k) points[k] = Affine(toHost, vertices[k], 1);
            if (hasNormals) {
                const Vector3* from = mesh->Normals().data();
                for (size_t k = 0; k < count; ++k) normals[k] = Affine(turnToHost, from[k], 0);
            } else {
                const Vector3 up = Affine(turnToHost, Vector3::Up(), 0);
                std::fill(normals, normals + count, up);
            }
            if (hasUv) batch.uv.insert(batch.uv.end(), mesh->UV().begin(), mesh->UV().end());
            else batch.uv.resize(batch.uv.size() + count, Vector2(0, 0));
            const auto& triangles = mesh->Triangles();
            const size_t firstIndex = batch.triangles.size();
            batch.triangles.resize(firstIndex + triangles.size());
            int* indices = batch.triangles.data() + firstIndex;
            for (size_t k = 0; k < triangles.size(); ++k) indices[k] = base + triangles[k];
            // Remembered so that the merged mesh can be drawn with fewer segments when small.
            PrimitiveType type{};
            if (Mesh::IsPrimitive(mesh, type) &&
                (type == PrimitiveType::Sphere || type == PrimitiveType::Capsule || type == PrimitiveType::Cylinder))
                batch.roundParts.push_back({type, toHost, turnToHost, first, count, firstIndex, triangles.size()});
        }
    }
    int number = 0;
    for (auto& [key, batch] : batches) {
        auto mesh = std::make_unique<Mesh>();
        mesh->SetVertices(std::move(batch.vertices));
        mesh->SetNormals(std::move(batch.normals));
        mesh->SetUV(std::move(batch.uv));
        mesh->SetTriangles(std::move(batch.triangles));
        mesh->SetRoundParts(std::move(batch.roundParts));
        GameObject* holder = GameObject::Create("Combined Mesh (" + std::to_string(number++) + ")");
        holder->SetLayer(key.layer);
        holder->transform->SetParent(host, false);
        holder->AddComponent<MeshFilter>()->SetSharedMesh(mesh.get());
        auto* renderer = holder->AddComponent<MeshRenderer>();
        const MeshRenderer* first = batch.sources.front();
        renderer->materials = first->materials;
        renderer->shadowCastingMode = first->shadowCastingMode;
        renderer->receiveShadows = first->receiveShadows;
        meshes_.push_back(std::move(mesh));
    }
    for (MeshRenderer* renderer : merged) {
        if (!options.removeLeftovers) {
            renderer->SetEnabled(false);
            continue;
        }
        GameObject* source = renderer->gameObject;
        DestroyImmediate(renderer);
        if (auto* filter = source->GetComponent<MeshFilter>()) DestroyImmediate(filter);
    }
    return static_cast<int>(merged.size());
}

}  // namespace engine
