#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/render/mesh.h"

namespace engine {

// A mesh on the graphics card: positions, normals and texture coordinates interleaved, and its
// triangles.
struct GlMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    std::uint64_t version = 0;
    // The largest distance of a vertex from the mesh's origin along each of its axes.
    Vector3 reach;
    Ref<Mesh> mesh;
};

// Uploads meshes when first drawn and again when they change; forgets destroyed ones.
class GlMeshes {
public:
    GlMeshes() = default;
    ~GlMeshes();
    GlMeshes(const GlMeshes&) = delete;
    GlMeshes& operator=(const GlMeshes&) = delete;

    // None for a mesh without triangles.
    GlMesh* Get(Mesh* mesh);
    // A built-in round shape (sphere, capsule, cylinder) with `segments` around its axis instead of
    // the usual count, for when it is drawn small; a merged mesh with its round parts so; any
    // other mesh as it is.
    GlMesh* GetCoarse(Mesh* mesh, int segments);
    // Frees the copies of meshes that are gone.
    void Purge();

private:
    static void Free(GlMesh& entry);
    std::unordered_map<const Mesh*, GlMesh> meshes_;
    // The coarse shapes made so far, by shape and segment count.
    std::map<std::pair<int, int>, std::unique_ptr<Mesh>> coarse_;
    // Merged meshes made again with fewer segments, by source and segment count; made when first
    // drawn so, dropped with their source.
    struct CoarseCopy {
        Ref<Mesh> source;
        std::uint64_t version = 0;
        std::unique_ptr<Mesh> mesh;
    };
    std::map<std::pair<const Mesh*, int>, CoarseCopy> coarseCopies_;
};

}  // namespace engine
