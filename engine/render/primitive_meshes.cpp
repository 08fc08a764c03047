/*
 * Makes the built-in shapes from code. Each shape function adds vertices with outward normals to a
 * MeshBuilder and joins them by index; the builder winds each triangle to match those normals, so
 * the shape functions need not care about corner order. Finish then moves the arrays into a new
 * mesh. Mesh::Build picks the function by type, and only the round shapes use its segment count.
 */
#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

// Gathers the arrays of one shape. Finish moves them out, so a builder serves for a single mesh.
class MeshBuilder {
public:
    // `segments` around the y axis of round shapes.
    explicit MeshBuilder(int segments) : segments_(segments) {}
    int Segments() const { return segments_; }
    // Pole to pole of a sphere: even, about two thirds of the segments (16 for 24).
    int Rings() const { return std::max(2, segments_ * 2 / 3 / 2 * 2); }

    int Add(Vector3 position, Vector3 normal, Vector2 uv) {
        vertices_.push_back(position);
        normals_.push_back(normal);
        uv_.push_back(uv);
        return static_cast<int>(vertices_.size()) - 1;
    }

    // Orders the corners so the face looks out along its vertices' normals; slivers are dropped.
    void Triangle(int a, int b, int c) {
        Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // Where a ring shrinks to a point at a pole, one triangle of each quad has almost no area
        // and is dropped here.
        if (face.SqrMagnitude() < 1e-14f) return;
        // Swapping two corners reverses the winding, and with it the cross product, when that
        // points against the summed normals.
        if (Vector3::Dot(face, normals_[a] + normals_[b] + normals_[c]) < 0) std::swap(b, c);
        triangles_.insert(triangles_.end(), {a, b, c});
    }

    // Splits along a to c, so the corners must go round the outline, in either direction.
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Rings of `Segments() + 1` vertices (the seam doubled for the texture), stitched in order.
    void StitchRings(int firstRing, int ringCount) {
        const int stride = segments_ + 1;
        for (int r = 0; r + 1 < ringCount; ++r) {
            int lower = firstRing + r * stride, upper = lower + stride;
            // The last s + 1 lands on the doubled seam vertex, so no wrap back to 0 is needed.
            // With 24 segments a ring takes 25 vertices.
            for (int s = 0; s < segments_; ++s) Quad(lower + s, lower + s + 1, upper + s + 1, upper + s);
        }
    }

    std::unique_ptr<Mesh> Finish() {
        auto mesh = std::make_unique<Mesh>();
        mesh->SetVertices(std::move(vertices_));
        mesh->SetNormals(std::move(normals_));
        mesh->SetUV(std::move(uv_));
        mesh->SetTriangles(std::move(triangles_));
        return mesh;
    }

    // Also the index the next Add will return.
    int Count() const { return static_cast<int>(vertices_.size()); }

private:
    int segments_;
    std::vector<Vector3> vertices_, normals_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
};

Vector3 Around(float angle, float radius, float y) { return {std::cos(angle) * radius, y, std::sin(angle) * radius}; }

// A ring of a surface of revolution: latitude `pitch` (radians) on a sphere of `radius` centred
// at `centreY`, textured at height `v`.
void Ring(MeshBuilder& b, float pitch, float radius, float centreY, float v) {
    const int segments = b.Segments();
    // The extra step repeats the first position with u = 1 instead of 0; without it the whole
    // texture would run backwards across the last segment.
    for (int s = 0; s <= segments; ++s) {
        float angle = 2 * Mathf::PI * s / segments;
        Vector3 normal = Around(angle, std::cos(pitch), std::sin(pitch));
        b.Add({normal.x * radius, centreY + normal.y * radius, normal.z * radius}, normal,
              {static_cast<float>(s) / segments, v});
    }
}

std::unique_ptr<Mesh> Sphere(int segments) {
    MeshBuilder b(segments);
    const int rings = b.Rings();
    // 24 segments give 17 rings from the bottom pole to the top, 11.25 degrees apart.
    for (int r = 0; r <= rings; ++r) {
        float v = static_cast<float>(r) / rings;
        Ring(b, Mathf::PI * (v - 0.5f), 0.5f, 0, v);
    }
    b.StitchRings(0, rings + 1);
    return b.Finish();
}

std::unique_ptr<Mesh> Capsule(int segments) {
    // Two half spheres of radius 0.5 whose centres sit 1 apart; the band between them is the side.
    MeshBuilder b(segments);
    // At least 1, as Rings() is even and no less than 2, so the divisions below hold.
    const int half = b.Rings() / 2;
    int rings = 0;
    for (int r = 0; r <= half; ++r, ++rings) {
        float pitch = -Mathf::PI / 2 + Mathf::PI / 2 * r / half;
        // v follows the height as (y + 1) / 2: 0 at the bottom pole, 0.25 at this half's equator,
        // 0.75 at the upper one's and 1 at the top.
        Ring(b, pitch, 0.5f, -0.5f, (0.5f * std::sin(pitch) - 0.5f + 1) / 2);
    }
    for (int r = 0; r <= half; ++r, ++rings) {
        float pitch = Mathf::PI / 2 * r / half;
        Ring(b, pitch, 0.5f, 0.5f, (0.5f * std::sin(pitch) + 0.5f + 1) / 2);
    }
    // Both halves have an equator ring of their own, and stitching these two neighbours makes the
    // straight side.
    b.StitchRings(0, rings);
    return b.Finish();
}

// Uses vertices of its own instead of the side's, because its normals point along y; shared ones
// would shade the rim as rounded.
void Cap(MeshBuilder& b, float y, float radius) {
    Vector3 normal{0, y > 0 ? 1.0f : -1.0f, 0};
    int centre = b.Add({0, y, 0}, normal, {0.5f, 0.5f});
    int first = b.Count();
    const int segments = b.Segments();
    for (int s = 0; s <= segments; ++s) {
        float angle = 2 * Mathf::PI * s / segments;
        b.Add(Around(angle, radius, y), normal, {0.5f + std::cos(angle) * 0.5f, 0.5f + std::sin(angle) * 0.5f});
    }
    for (int s = 0; s < segments; ++s) b.Triangle(centre, first + s, first + s + 1);
}

std::unique_ptr<Mesh> Cylinder(int segments) {
    MeshBuilder b(segments);
    for (int r = 0; r < 2; ++r) {
        float y = r == 0 ? -1.0f : 1.0f;
        for (int s = 0; s <= segments; ++s) {
            float angle = 2 * Mathf::PI * s / segments;
            b.Add(Around(angle, 0.5f, y), Around(angle, 1, 0), {static_cast<float>(s) / segments, static_cast<float>(r)});
        }
    }
    b.StitchRings(0, 2);
    Cap(b, 1, 0.5f);
    Cap(b, -1, 0.5f);
    return b.Finish();
}

// Each face has its own four vertices, 24 in all, since a cube corner needs a different normal for
// each face it touches.
std::unique_ptr<Mesh> Cube() {
    MeshBuilder b(4);
    const Vector3 faces[6] = {Vector3::Right(), Vector3::Left(), Vector3::Up(), Vector3::Down(),
                              Vector3::Forward(), Vector3::Back()};
    for (const Vector3& normal : faces) {
        // Up and right as seen from outside the face, so textures stand upright on the sides.
        Vector3 up = std::fabs(normal.y) > 0.5f ? Vector3{0, 0, normal.y} : Vector3::Up();
        // For the back face this is Cross(+y, +z) = +x, the right hand of a viewer looking along
        // +z.
        Vector3 right = Vector3::Cross(up, -normal);
        Vector3 centre = normal * 0.5f;
        int a = b.Add(centre - right * 0.5f - up * 0.5f, normal, {0, 0});
        int c1 = b.Add(centre + right * 0.5f - up * 0.5f, normal, {1, 0});
        int c2 = b.Add(centre + right * 0.5f + up * 0.5f, normal, {1, 1});
        int d = b.Add(centre - right * 0.5f + up * 0.5f, normal, {0, 1});
        b.Quad(a, c1, c2, d);
    }
    return b.Finish();
}

std::unique_ptr<Mesh> Plane() {
    MeshBuilder b(4);
    const int cells = 10;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            b.Add({x - cells / 2.0f, 0, z - cells / 2.0f}, Vector3::Up(),
                  {static_cast<float>(x) / cells, static_cast<float>(z) / cells});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // Rows hold 11 vertices: the cell at x = 2, z = 1 starts at 13, and its opposite
            // corner is 25.
            int a = z * (cells + 1) + x;
            b.Quad(a, a + 1, a + cells + 2, a + cells + 1);
        }
    return b.Finish();
}

std::unique_ptr<Mesh> Quad() {
    MeshBuilder b(4);
    Vector3 normal = Vector3::Back();
    int a = b.Add({-0.5f, -0.5f, 0}, normal, {0, 0});
    int c1 = b.Add({0.5f, -0.5f, 0}, normal, {1, 0});
    int c2 = b.Add({0.5f, 0.5f, 0}, normal, {1, 1});
    int d = b.Add({-0.5f, 0.5f, 0}, normal, {0, 1});
    b.Quad(a, c1, c2, d);
    return b.Finish();
}

}  // namespace

std::unique_ptr<Mesh> Mesh::Build(PrimitiveType type, int segments) {
    // Fewer than three segments enclose no area, so smaller counts, zero and negative ones
    // included, become 3.
    segments = std::max(segments, 3);
    switch (type) {
        case PrimitiveType::Sphere: return Sphere(segments);
        case PrimitiveType::Capsule: return Capsule(segments);
        case PrimitiveType::Cylinder: return Cylinder(segments);
        case PrimitiveType::Cube: return Cube();
        case PrimitiveType::Plane: return Plane();
        case PrimitiveType::Quad: return Quad();
    }
    // Reached only by a value outside the enum, which gives an empty mesh, not null.
    return std::make_unique<Mesh>();
}

}  // namespace engine
