/*
 * Turns OBJ text into a mesh in one pass: each face corner is resolved against the positions,
 * texture coordinates and normals read so far, and equal corners share one output vertex. A loader
 * registered at static initialisation reads a whole file and hands its text to the same parser. A
 * malformed vector or face line ends the read with null, so no partial mesh gets out.
 */
#include "engine/render/obj_mesh_reader.h"

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// One corner of a face: position, texture and normal indices (0 based, -1 when absent).
using Corner = std::tuple<int, int, int>;

// "7", "7/2", "7//3", "7/2/3"; negative indices count back from the end of their list.
bool ReadCorner(const std::string& word, const size_t counts[3], Corner& out) {
    int values[3] = {-1, -1, -1};
    std::stringstream parts(word);
    std::string part;
    for (int i = 0; i < 3 && std::getline(parts, part, '/'); ++i) {
        // An empty part, as in the middle of 7//3, keeps -1 for absent.
        if (part.empty()) continue;
        int index = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), index);
        if (error != std::errc() || end != part.data() + part.size()) return false;
        int count = static_cast<int>(counts[i]);
        // With 8 entries, 1 resolves to 0, and both 8 and -1 to 7; 0, 9 and -9 are refused.
        int resolved = index > 0 ? index - 1 : count + index;
        if (index == 0 || resolved < 0 || resolved >= count) return false;
        values[i] = resolved;
    }
    // Texture and normal may be absent, a position may not.
    if (values[0] < 0) return false;
    out = {values[0], values[1], values[2]};
    return true;
}

std::unique_ptr<Object> LoadObjFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream buffer;
    buffer << in.rdbuf();
    return ObjMeshReader::Read(buffer.str(), file);
}

const bool kRegistered = [] {
    Resources::RegisterLoader(typeid(Mesh), {".obj"}, LoadObjFile);
    return true;
}();

}  // namespace

std::unique_ptr<Mesh> ObjMeshReader::Read(const std::string& text, const std::string& label) {
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> texcoords;
    std::vector<Vector3> vertices, vertexNormals;
    std::vector<Vector2> vertexUv;
    std::vector<int> triangles;
    // Keyed by the whole triple, so a position shared by faces with different normals or texture
    // coordinates becomes several vertices, which keeps hard edges and texture seams.
    std::map<Corner, int> made;
    bool anyNormal = false;
    std::istringstream lines(text);
    int number = 0;
    // Captures by reference, so the message carries the line being read when it is called.
    auto fail = [&](const std::string& why) {
        Log::Error(label + " line " + std::to_string(number) + ": " + why + "; the mesh is not loaded");
        return nullptr;
    };
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream words(line.substr(0, line.find('#')));
        std::string kind;
        if (!(words >> kind)) continue;
        if (kind == "v" || kind == "vn") {
            Vector3 v;
            if (!(words >> v.x >> v.y >> v.z)) return fail("a vector needs three numbers");
            v.x = -v.x;
            (kind == "v" ? positions : normals).push_back(v);
        } else if (kind == "vt") {
            Vector2 t;
            if (!(words >> t.x >> t.y)) return fail("a texture coordinate needs two numbers");
            texcoords.push_back(t);
        } else if (kind == "f") {
            // Taken anew for each face, because negative indices count back from the lists as they
            // stand at this line.
            const size_t counts[3] = {positions.size(), texcoords.size(), normals.size()};
            std::vector<int> polygon;
            for (std::string word; words >> word;) {
                Corner corner;
                if (!ReadCorner(word, counts, corner)) return fail("bad face corner " + word);
                auto [it, isNew] = made.try_emplace(corner, static_cast<int>(vertices.size()));
                if (isNew) {
                    auto [p, t, n] = corner;
                    vertices.push_back(positions[p]);
                    vertexUv.push_back(t >= 0 ? texcoords[t] : Vector2{});
                    vertexNormals.push_back(n >= 0 ? normals[n] : Vector3{});
                    anyNormal = anyNormal || n >= 0;
                }
                polygon.push_back(it->second);
            }
            if (polygon.size() < 3) return fail("a face needs three corners");
            // Mirroring x turns the faces inside out: reverse each corner order back.
            for (size_t i = 1; i + 1 < polygon.size(); ++i)
                triangles.insert(triangles.end(), {polygon[0], polygon[i + 1], polygon[i]});
        }
    }
    if (triangles.empty()) {
        Log::Error(label + ": no faces; the mesh is not loaded");
        return nullptr;
    }
    auto mesh = std::make_unique<Mesh>();
    // Vertices go in before the triangles, since SetTriangles refuses an index past the vertices.
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(vertexUv));
    mesh->SetTriangles(std::move(triangles));
    if (anyNormal) mesh->SetNormals(std::move(vertexNormals));
    else mesh->RecalculateNormals();
    return mesh;
}

}  // namespace engine
