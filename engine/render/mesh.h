#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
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
    // A built-in round shape (sphere, capsule, cylinder) merged into this mesh: the vertices and
    // triangle indices it took and how it was placed, so that the mesh can be made again with
    // fewer segments around each such part when it is drawn small.
    struct RoundPart {
        PrimitiveType type;
        Matrix4x4 toMesh;      // the shape's points into this mesh
        Matrix4x4 turnToMesh;  // its normals
        size_t firstVertex, vertexCount, firstIndex, indexCount;
    };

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
    // Room for this many more vertices and triangle indices, for a mesh put together by Append.
    void Reserve(size_t vertexCount, size_t indexCount);
    // Adds `piece`'s vertices placed by `toMesh` (its normals turned by `turnToMesh`, or its up
    // turned for a piece without normals; no uv are zeros) and its triangles after this mesh's.
    // A piece whose triangles name a vertex past its own logs one line and adds nothing. Keeps the
    // round parts recorded so far; the bounds follow on RecalculateBounds once the pieces are in.
    bool Append(const Mesh& piece, const Matrix4x4& toMesh, const Matrix4x4& turnToMesh);
    void RecalculateNormals();  // smooth, from the faces around each vertex
    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds_; }
    // Set after the arrays, in the order of their vertices; any later change of the arrays drops them.
    void SetRoundParts(std::vector<RoundPart> parts);
    const std::vector<RoundPart>& RoundParts() const { return roundParts_; }
    // The largest radius around its own axis of a round part, in this mesh's units; 0 for none.
    float RoundPartRadius() const { return roundPartRadius_; }
    // This mesh with `segments` around each round part instead of kPrimitiveSegments, every other
    // vertex and triangle as it is.
    std::unique_ptr<Mesh> WithRoundSegments(int segments) const;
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
    void Changed() {
        ++version_;
        roundParts_.clear();
        roundPartRadius_ = 0;
    }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    Bounds bounds_;
    std::vector<RoundPart> roundParts_;
    float roundPartRadius_ = 0;
    std::uint64_t version_ = 1;
};

}  // namespace engine
