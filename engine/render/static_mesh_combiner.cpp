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
        Mesh* mesh;
        Vector3 centre;
        bool merged = false;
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
        pieces.push_back({renderer, mesh, centre, false});
    }
    const float cell = std::max(kSmallestCell, std::max(farX - cornerX, farZ - cornerZ) / kMostCellsAcross);
    auto cellOf = [cell](float coordinate) { return static_cast<int>(std::floor(coordinate / cell)); };
    struct Batch {
        std::vector<Piece*> sources;
        size_t vertexCount = 0, indexCount = 0;
    };
    std::map<BatchKey, Batch> batches;
    for (Piece& piece : pieces) {
        MeshRenderer* renderer = piece.renderer;
        Batch& batch = batches[{renderer->SharedMaterial(), renderer->gameObject->Layer(),
                                static_cast<int>(renderer->shadowCastingMode), renderer->receiveShadows,
                                cellOf(piece.centre.x - cornerX), cellOf(piece.centre.z - cornerZ)}];
        batch.sources.push_back(&piece);
        batch.vertexCount += piece.mesh->Vertices().size();
        batch.indexCount += piece.mesh->Triangles().size();
    }
    // Worked out once, not per vertex: an inverse is dear and the host does not move meanwhile.
    const Matrix4x4 worldToHost = host->WorldToLocalMatrix();
    const Quaternion worldToHostRotation = Quaternion::Inverse(host->Rotation());
    int number = 0;
    for (auto& [key, batch] : batches) {
        auto mesh = std::make_unique<Mesh>();
        // Sized exactly: the merged mesh keeps these arrays for as long as the level runs.
        mesh->Reserve(batch.vertexCount, batch.indexCount);
        std::vector<Mesh::RoundPart> roundParts;
        for (Piece* piece : batch.sources) {
            Transform* source = piece->renderer->gameObject->transform;
            // One matrix for the points and one for the normals per piece: a level's dressing is
            // some hundred thousand vertices.
            const Matrix4x4 toHost = worldToHost * source->LocalToWorldMatrix();
            const Matrix4x4 turnToHost = Matrix4x4::Rotate(worldToHostRotation * source->Rotation());
            const size_t first = mesh->Vertices().size(), firstIndex = mesh->Triangles().size();
            if (!mesh->Append(*piece->mesh, toHost, turnToHost)) continue;
            piece->merged = true;
            // Remembered so that the merged mesh can be drawn with fewer segments when small.
            PrimitiveType type{};
            if (Mesh::IsPrimitive(piece->mesh, type) &&
                (type == PrimitiveType::Sphere || type == PrimitiveType::Capsule || type == PrimitiveType::Cylinder))
                roundParts.push_back({type, toHost, turnToHost, first, mesh->Vertices().size() - first, firstIndex,
                                      mesh->Triangles().size() - firstIndex});
        }
        mesh->RecalculateBounds();
        mesh->SetRoundParts(std::move(roundParts));
        GameObject* holder = GameObject::Create("Combined Mesh (" + std::to_string(number++) + ")");
        holder->SetLayer(key.layer);
        holder->transform->SetParent(host, false);
        holder->AddComponent<MeshFilter>()->SetSharedMesh(mesh.get());
        auto* renderer = holder->AddComponent<MeshRenderer>();
        const MeshRenderer* first = batch.sources.front()->renderer;
        renderer->materials = first->materials;
        renderer->shadowCastingMode = first->shadowCastingMode;
        renderer->receiveShadows = first->receiveShadows;
        meshes_.push_back(std::move(mesh));
    }
    int count = 0;
    for (const Piece& piece : pieces) {
        if (!piece.merged) continue;
        ++count;
        MeshRenderer* renderer = piece.renderer;
        if (!options.removeLeftovers) {
            renderer->SetEnabled(false);
            continue;
        }
        GameObject* source = renderer->gameObject;
        DestroyImmediate(renderer);
        if (auto* filter = source->GetComponent<MeshFilter>()) DestroyImmediate(filter);
    }
    return count;
}

}  // namespace engine
