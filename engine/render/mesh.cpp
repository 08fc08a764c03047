/*
 * Holds indexed triangle geometry: fills it from whole arrays or by appending transformed pieces,
 * derives normals and bounds, and rebuilds round shapes with another number of segments. Vertices
 * come first, since SetTriangles checks indices against those already there and RecalculateNormals
 * then indexes without checking. Normals and texture coordinates are optional, and count as
 * present when there are as many as vertices. The basic shapes are built on first request and kept
 * with the current World.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"

namespace engine {
namespace {

// One set per World, held as its extension; a slot stays empty until Primitive first asks for that
// shape.
struct PrimitiveMeshes {
    std::array<std::unique_ptr<Mesh>, 6> meshes;
};

// In the order of PrimitiveType's values, because Primitive and TryParsePrimitive go between index
// and type by a plain cast.
const char* const kPrimitiveNames[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};

}  // namespace

// Bounds follow the vertices at once, but triangles_ stays as it is: after a shorter list, set
// triangles that fit it.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    Changed();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Changed();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh " + Name() + ": the triangle list is not whole triangles; left unchanged");
        return;
    }
    // Checked in one pass without a branch per index first: a merged level mesh has some hundred
    // thousand; the bad one is looked for only when there is one.
    const auto vertexCount = static_cast<unsigned>(vertices_.size());
    bool bad = vertices_.size() > static_cast<size_t>(std::numeric_limits<int>::max());
    // The cast turns a negative index into a huge one, -1 into 4294967295, so one comparison
    // catches both ends of the range.
    for (int index : triangles) bad |= static_cast<unsigned>(index) >= vertexCount;
    for (size_t i = 0; bad && i < triangles.size(); ++i) {
        if (const int index = triangles[i]; index < 0 || index >= static_cast<int>(vertices_.size())) {
            Log::Error("Mesh " + Name() + ": a triangle names vertex " + std::to_string(index) + " of " +
                       std::to_string(vertices_.size()) + "; left unchanged");
            return;
        }
    }
    triangles_ = std::move(triangles);
    Changed();
}

// The counts come on top of what is there. Normals and texture coordinates are sized from the
// vertices because Append leaves all three arrays equally long.
void Mesh::Reserve(size_t vertexCount, size_t indexCount) {
    vertices_.reserve(vertices_.size() + vertexCount);
    normals_.reserve(vertices_.size() + vertexCount);
    uv_.reserve(vertices_.size() + vertexCount);
    triangles_.reserve(triangles_.size() + indexCount);
}

namespace {

// `t` times (p, w): w 1 for a point, 0 for a direction (the matrix is column-major). Inlined into
// the loops over a merged level's vertices.
[[gnu::always_inline]] inline Vector3 Affine(const Matrix4x4& t, const Vector3& p, float w) {
    // m[3] holds the translation, so w 0 drops it and a direction is only turned and scaled.
    return {t.m[0][0] * p.x + t.m[1][0] * p.y + t.m[2][0] * p.z + t.m[3][0] * w,
            t.m[0][1] * p.x + t.m[1][1] * p.y + t.m[2][1] * p.z + t.m[3][1] * w,
            t.m[0][2] * p.x + t.m[1][2] * p.y + t.m[2][2] * p.z + t.m[3][2] * w};
}

}  // namespace

// `toMesh` places the points and `turnToMesh` the normals. The indices go first, so a refused
// piece is undone by cutting triangles_ back before another array is touched. bounds_ stays as it
// was until RecalculateBounds is called.
bool Mesh::Append(const Mesh& piece, const Matrix4x4& toMesh, const Matrix4x4& turnToMesh) {
    // Each array is copied whole and then worked on in place: no pass filling it first, and the
    // piece's indices are checked in the same pass that moves them past this mesh's vertices.
    const size_t first = vertices_.size(), firstIndex = triangles_.size();
    const size_t count = piece.vertices_.size();
    const auto& from = piece.triangles_;
    triangles_.insert(triangles_.end(), from.begin(), from.end());
    // Four indices at a time (a merged level has some hundred thousand), in unsigned arithmetic so
    // that a bad index cannot overflow before it is found.
    using Lanes = unsigned __attribute__((vector_size(16)));
    using Mask = int __attribute__((vector_size(16)));
    constexpr size_t kLanes = sizeof(Lanes) / sizeof(unsigned);
    int* indices = triangles_.data() + firstIndex;
    const size_t indexCount = from.size();
    const auto base = static_cast<unsigned>(first);
    const auto pieceCount = static_cast<unsigned>(std::min(count, static_cast<size_t>(~0u)));
    const Lanes bases = Lanes{} + base, limits = Lanes{} + pieceCount;
    Mask past{};
    size_t k = 0;
    // Whole groups only: 10 indices make two groups of four and leave 2 for the plain loop below.
    for (; k + kLanes <= indexCount; k += kLanes) {
        Lanes lanes;
        // memcpy, because an int array need not have the alignment a vector load expects.
        std::memcpy(&lanes, indices + k, sizeof lanes);
        // Tested before the shift, while the indices still count from the piece's own first
        // vertex. A bad lane becomes nonzero and stays so through the later groups.
        past |= lanes >= limits;
        lanes += bases;
        std::memcpy(indices + k, &lanes, sizeof lanes);
    }
    bool bad = false;
    for (size_t lane = 0; lane < kLanes; ++lane) bad |= past[lane] != 0;
    for (; k < indexCount; ++k) {
        const auto index = static_cast<unsigned>(indices[k]);
        bad |= index >= pieceCount;
        // With 24 vertices already in this mesh, the piece's index 3 becomes 27.
        indices[k] = static_cast<int>(index + base);
    }
    const bool tooMany = first + count > static_cast<size_t>(std::numeric_limits<int>::max());
    if (tooMany || bad) {
        triangles_.resize(firstIndex);
        Log::Error("Mesh " + Name() + ": the piece " + piece.Name() +
                   " has a triangle past its vertices; left out of the merge");
        return false;
    }
    // Brings both arrays level with the earlier vertices, even if they were missing, so the
    // piece's entries land at the same positions as its vertices.
    normals_.resize(first);
    uv_.resize(first);
    vertices_.insert(vertices_.end(), piece.vertices_.begin(), piece.vertices_.end());
    Vector3* points = vertices_.data() + first;
    for (size_t k = 0; k < count; ++k) points[k] = Affine(toMesh, points[k], 1);
    if (piece.normals_.size() == count) {
        normals_.insert(normals_.end(), piece.normals_.begin(), piece.normals_.end());
        Vector3* normals = normals_.data() + first;
        for (size_t k = 0; k < count; ++k) normals[k] = Affine(turnToMesh, normals[k], 0);
    } else {
        normals_.resize(first + count, Affine(turnToMesh, Vector3::Up(), 0));
    }
    if (piece.uv_.size() == count) uv_.insert(uv_.end(), piece.uv_.begin(), piece.uv_.end());
    else uv_.resize(first + count, Vector2(0, 0));
    ++version_;
    return true;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    triangles_.clear();
    bounds_ = Bounds();
    Changed();
}

void Mesh::RecalculateNormals() {
    // Faces that share a vertex add up on it, so the edge between them shades smoothly; a hard
    // edge needs separate vertices for each side.
    std::vector<Vector3> normals(vertices_.size());
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Unnormalised, so larger faces weigh more.
        Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (auto& n : normals) n = n.Normalized();
    normals_ = std::move(normals);
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Component by component in place: a merged level mesh has some hundred thousand vertices.
    Vector3 min = vertices_[0], max = vertices_[0];
    for (const Vector3& v : vertices_) {
        min = {Mathf::Min(min.x, v.x), Mathf::Min(min.y, v.y), Mathf::Min(min.z, v.z)};
        max = {Mathf::Max(max.x, v.x), Mathf::Max(max.y, v.y), Mathf::Max(max.z, v.z)};
    }
    bounds_.SetMinMax(min, max);
}

// Also notes the largest radius among the parts. The length of a matrix column is the stretch
// along that axis: scaled by (2, 6, 2), a sphere gives 0.5 * 6 = 3, but a cylinder 0.5 * 2 = 1.
void Mesh::SetRoundParts(std::vector<RoundPart> parts) {
    float radius = 0;
    for (const RoundPart& part : parts) {
        auto stretch = [&part](int column) {
            return Vector3{part.toMesh.m[column][0], part.toMesh.m[column][1], part.toMesh.m[column][2]}.Magnitude();
        };
        // All three are 0.5 in radius; a cylinder and a capsule round about their y axis only.
        float across = std::max(stretch(0), stretch(2));
        if (part.type == PrimitiveType::Sphere) across = std::max(across, stretch(1));
        radius = std::max(radius, 0.5f * across);
    }
    roundParts_ = std::move(parts);
    roundPartRadius_ = roundParts_.empty() ? 0 : radius;
}

// Builds a new mesh with each round part made again from `segments` and the rest copied. The parts
// must be in ascending order without overlaps, since the old arrays are walked once, forwards. The
// result has no round parts recorded.
std::unique_ptr<Mesh> Mesh::WithRoundSegments(int segments) const {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    const bool hasNormals = normals_.size() == vertices_.size(), hasUv = uv_.size() == vertices_.size();
    // What lies between round parts is copied as it is, its indices moved by what the parts before
    // it gained or lost.
    size_t vertex = 0, index = 0;
    auto copyUpTo = [&](size_t endVertex, size_t endIndex) {
        // If a part of 500 vertices was replaced by one of 100, what follows moves by -400, so
        // index 700 becomes 300. One shift serves the whole stretch, so its triangles must name
        // only vertices within it.
        const int shift = static_cast<int>(vertices.size()) - static_cast<int>(vertex);
        vertices.insert(vertices.end(), vertices_.begin() + static_cast<std::ptrdiff_t>(vertex),
                        vertices_.begin() + static_cast<std::ptrdiff_t>(endVertex));
        if (hasNormals)
            normals.insert(normals.end(), normals_.begin() + static_cast<std::ptrdiff_t>(vertex),
                           normals_.begin() + static_cast<std::ptrdiff_t>(endVertex));
        if (hasUv)
            uv.insert(uv.end(), uv_.begin() + static_cast<std::ptrdiff_t>(vertex), uv_.begin() + static_cast<std::ptrdiff_t>(endVertex));
        for (size_t i = index; i < endIndex; ++i) triangles.push_back(triangles_[i] + shift);
        vertex = endVertex;
        index = endIndex;
    };
    std::unique_ptr<Mesh> shapes[6];
    for (const RoundPart& part : roundParts_) {
        copyUpTo(part.firstVertex, part.firstIndex);
        auto& shape = shapes[static_cast<int>(part.type)];
        // Each kind of shape is built once per call, then placed by every part of that kind.
        if (!shape) shape = Build(part.type, segments);
        const int base = static_cast<int>(vertices.size());
        for (const Vector3& p : shape->vertices_) vertices.push_back(part.toMesh.MultiplyPoint3x4(p));
        if (hasNormals)
            for (const Vector3& n : shape->normals_) normals.push_back(part.turnToMesh.MultiplyVector(n));
        if (hasUv) uv.insert(uv.end(), shape->uv_.begin(), shape->uv_.end());
        for (int i : shape->triangles_) triangles.push_back(base + i);
        // Steps over the old part's vertices and indices, so that the next copy does not bring
        // them in as well.
        vertex += part.vertexCount;
        index += part.indexCount;
    }
    copyUpTo(vertices_.size(), triangles_.size());
    auto mesh = std::make_unique<Mesh>();
    mesh->SetName(Name());
    mesh->SetVertices(std::move(vertices));
    if (hasNormals) mesh->SetNormals(std::move(normals));
    if (hasUv) mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// The slot keeps ownership, so the pointer must not outlive the World. Null without a World or for
// a type outside the six.
Mesh* Mesh::Primitive(PrimitiveType type) {
    int index = static_cast<int>(type);
    if (!World::Exists() || index < 0 || index >= 6) return nullptr;
    auto& slot = World::Current().Extension<PrimitiveMeshes>().meshes[index];
    if (!slot) {
        slot = Build(type);
        slot->SetName(kPrimitiveNames[index]);
    }
    return slot.get();
}

// Compares addresses, so a copy with the same geometry does not count. `type` is written only on a
// match.
bool Mesh::IsPrimitive(const Mesh* mesh, PrimitiveType& type) {
    if (!mesh || !World::Exists()) return false;
    const auto& meshes = World::Current().Extension<PrimitiveMeshes>().meshes;
    for (size_t i = 0; i < meshes.size(); ++i) {
        if (meshes[i].get() == mesh) {
            type = static_cast<PrimitiveType>(i);
            return true;
        }
    }
    return false;
}

// The match is exact, including case; `out` keeps its value when no name fits.
bool Mesh::TryParsePrimitive(const std::string& name, PrimitiveType& out) {
    for (int i = 0; i < 6; ++i) {
        if (name == kPrimitiveNames[i]) {
            out = static_cast<PrimitiveType>(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine
