#include "engine/render/static_mesh_combiner.h"

#include <map>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

ENGINE_REGISTER(StaticMeshCombiner)
void StaticMeshCombiner::Reflect(TypeBuilder<StaticMeshCombiner>& t) { (void)t; }

int StaticMeshCombiner::Combine(const Options& with) {
    options = with;
    Transform* host = gameObject->transform;
    struct Batch {
        std::vector<MeshRenderer*> sources;
        size_t vertexCount = 0, indexCount = 0;
        std::vector<Vector3> vertices, normals;
        std::vector<Vector2> uv;
        std::vector<int> triangles;
    };
    std::map<Material*, Batch> batches;
    std::vector<MeshRenderer*> merged;
    for (MeshRenderer* renderer : gameObject->GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->gameObject == gameObject || !renderer->Enabled()) continue;
        Mesh* mesh = renderer->DrawnMesh();
        if (!mesh || mesh->Triangles().empty()) continue;
        Batch& batch = batches[renderer->SharedMaterial()];
        batch.sources.push_back(renderer);
        batch.vertexCount += mesh->Vertices().size();
        batch.indexCount += mesh->Triangles().size();
        merged.push_back(renderer);
    }
    // Worked out once, not per vertex: an inverse is dear and the host does not move meanwhile.
    const Matrix4x4 worldToHost = host->WorldToLocalMatrix();
    const Quaternion worldToHostRotation = Quaternion::Inverse(host->Rotation());
    for (auto& [material, batch] : batches) {
        // Sized exactly: the merged mesh keeps these arrays for as long as the level runs.
        batch.vertices.reserve(batch.vertexCount);
        batch.normals.reserve(batch.vertexCount);
        batch.uv.reserve(batch.vertexCount);
        batch.triangles.reserve(batch.indexCount);
        for (MeshRenderer* renderer : batch.sources) {
            Mesh* mesh = renderer->DrawnMesh();
            Transform* source = renderer->gameObject->transform;
            const int base = static_cast<int>(batch.vertices.size());
            const bool hasNormals = mesh->Normals().size() == mesh->Vertices().size();
            const bool hasUv = mesh->UV().size() == mesh->Vertices().size();
            const Matrix4x4& sourceToWorld = source->LocalToWorldMatrix();
            const Quaternion sourceRotation = source->Rotation();
            for (size_t k = 0; k < mesh->Vertices().size(); ++k) {
                batch.vertices.push_back(worldToHost.MultiplyPoint3x4(sourceToWorld.MultiplyPoint3x4(mesh->Vertices()[k])));
                const Vector3 normal = hasNormals ? mesh->Normals()[k] : Vector3::Up();
                batch.normals.push_back(worldToHostRotation * (sourceRotation * normal));
                batch.uv.push_back(hasUv ? mesh->UV()[k] : Vector2(0, 0));
            }
            for (int index : mesh->Triangles()) batch.triangles.push_back(base + index);
        }
    }
    int number = 0;
    for (auto& [material, batch] : batches) {
        auto mesh = std::make_unique<Mesh>();
        mesh->SetVertices(std::move(batch.vertices));
        mesh->SetNormals(std::move(batch.normals));
        mesh->SetUV(std::move(batch.uv));
        mesh->SetTriangles(std::move(batch.triangles));
        mesh->RecalculateBounds();
        GameObject* holder = GameObject::Create("Combined Mesh (" + std::to_string(number++) + ")");
        holder->SetLayer(gameObject->Layer());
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
