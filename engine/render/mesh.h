#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/bounds.h"
#include "engine/math/vector.h"

namespace engine {

// The built-in shapes, sized as content expects: a unit cube, a sphere of diameter 1, a cylinder
// and a capsule of radius 0.5 and height 2, a 10x10 plane facing up and a unit quad facing -z.
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

// Triangles in model space. A face is seen from the side where its corners run clockwise (so
// Cross(b - a, c - a) points out of it), in the world's left-handed axes: y up, z forward, x right.
// Every change bumps Version(), which the renderer watches to upload the mesh again.
class Mesh : public Object {
public:
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<Vector3>& Normals() const { return normals_; }
    const std::vector<Vector2>& UV() const { return uv_; }
    const std::vector<int>& Triangles() const { return triangles_; }
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);  // one per vertex, or none (then recalculated)
    void SetUV(std::vector<Vector2> uv);
    // Three vertex indices a triangle; a list that is not whole triangles, or an index past the
    // vertices, logs one line and leaves the triangles unchanged.
    void SetTriangles(std::vector<int> triangles);
    void Clear();
    void RecalculateNormals();  // smooth, from the faces around each vertex
    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds_; }
    std::uint64_t Version() const { return version_; }

    // The shared built-in mesh of this world (made on first use); none outside a world.
    static Mesh* Primitive(PrimitiveType type);
    // "Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad".
    static bool TryParsePrimitive(const std::string& name, PrimitiveType& out);
    // Whether `mesh` is one of this world's built-in meshes, and which.
    static bool IsPrimitive(const Mesh* mesh, PrimitiveType& type);
    // A new mesh of the shape, owned by the caller; round shapes (sphere, capsule, cylinder) have
    // `segments` around their axis, the built-in ones kPrimitiveSegments.
    static constexpr int kPrimitiveSegments = 24;
    static std::unique_ptr<Mesh> Build(PrimitiveType type, int segments = kPrimitiveSegments);

private:
    void Changed() { ++version_; }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
