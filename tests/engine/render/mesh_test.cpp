// Meshes: the built-in shapes (sizes, faces turned outwards, one shared copy per world),
// checked edits, normals, OBJ files (mirrored into the world's axes) and mesh filters.
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/obj_mesh_reader.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

// Meshes are built, edited or read from OBJ text here, and their vertex and triangle lists are
// then checked directly. Triangles are index triples into the vertex list, and the cross product
// of two edges gives the side a face looks to, which is how the tests judge winding.
// Mesh::Primitive hands out a shared shape, while Mesh::Build gives the caller a mesh to own. The
// last test follows a mesh through a filter to the renderer that draws it.
class MeshTest : public testing_support::SceneFixture {};

TEST_F(MeshTest, Primitive_HasTheSizeContentExpectsAndFacesOutwards) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    };
    const Case cases[] = {{PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},
                          {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Capsule, {1, 2, 1}},
                          {PrimitiveType::Plane, {10, 0, 10}},  {PrimitiveType::Quad, {1, 1, 0}}};
    // The shared shape, and coarser round ones as drawn when small: the same size, faces outwards.
    for (const Case& c : cases)
        for (int segments : {Mesh::kPrimitiveSegments, 12, 8}) {
            // This owns a built mesh until the end of the loop body; `mesh` is a plain pointer
            // either to it or to the shared shape.
            std::unique_ptr<Mesh> coarse;
            Mesh* mesh = Mesh::Primitive(c.type);
            ASSERT_NE(mesh, nullptr);
            if (segments != Mesh::kPrimitiveSegments) {
                coarse = Mesh::Build(c.type, segments);
                coarse->SetName(mesh->Name() + " of " + std::to_string(segments));
                bool round = c.type == PrimitiveType::Sphere || c.type == PrimitiveType::Cylinder ||
                             c.type == PrimitiveType::Capsule;
                if (round) {
                    // With 8 segments a round shape must have less than 8/20, or 40%, of the full
                    // triangles, and with 12 less than 60%. The multiplication comes first because
                    // 12 / 20 in whole numbers is 0.
                    EXPECT_LT(coarse->Triangles().size(), mesh->Triangles().size() * segments / 20)
                        << coarse->Name();
                } else {
                    // Shapes without curves come out the same whatever the segment count.
                    EXPECT_EQ(coarse->Triangles().size(), mesh->Triangles().size()) << coarse->Name();
                }
                mesh = coarse.get();
            }
            EXPECT_LT(Vector3::Distance(mesh->GetBounds().Size(), c.size), 1e-3f) << mesh->Name();
            EXPECT_LT(mesh->GetBounds().center.Magnitude(), 1e-4f) << mesh->Name();
            ASSERT_EQ(mesh->Normals().size(), mesh->Vertices().size()) << mesh->Name();
            ASSERT_EQ(mesh->UV().size(), mesh->Vertices().size()) << mesh->Name();
            const auto& v = mesh->Vertices();
            const auto& t = mesh->Triangles();
            // An empty list would pass the facing check below without testing a face.
            ASSERT_FALSE(t.empty());
            int inward = 0;
            for (size_t i = 0; i < t.size(); i += 3) {
                Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
                Vector3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
                // Flat shapes face their normal; solid ones away from their centre.
                Vector3 outwards = c.type == PrimitiveType::Plane  ? Vector3::Up()
                                   : c.type == PrimitiveType::Quad ? Vector3::Back()
                                                                   : centroid;
                // A triangle without area has a zero cross product and counts as wrong too.
                if (Vector3::Dot(face, outwards) <= 0) ++inward;
            }
            EXPECT_EQ(inward, 0) << mesh->Name();
            // Round shapes keep every corner on their surface.
            if (c.type == PrimitiveType::Sphere) {
                for (const Vector3& p : v) EXPECT_NEAR(p.Magnitude(), 0.5f, 1e-4f) << mesh->Name();
            }
        }
}

TEST_F(MeshTest, Primitive_IsSharedWithinAWorldAndNamedByContent) {
    Mesh* cube = Mesh::Primitive(PrimitiveType::Cube);
    EXPECT_EQ(Mesh::Primitive(PrimitiveType::Cube), cube);
    EXPECT_EQ(cube->Name(), "Cube");
    PrimitiveType parsed;
    ASSERT_TRUE(Mesh::TryParsePrimitive("Capsule", parsed));
    EXPECT_EQ(parsed, PrimitiveType::Capsule);
    // Names are matched with their case, so "cube" is not "Cube".
    EXPECT_FALSE(Mesh::TryParsePrimitive("cube", parsed));
    PrimitiveType type;
    ASSERT_TRUE(Mesh::IsPrimitive(Mesh::Primitive(PrimitiveType::Sphere), type));
    EXPECT_EQ(type, PrimitiveType::Sphere);
    // IsPrimitive goes by identity and not by shape: an equal sphere from Build is not the shared
    // one.
    auto copy = Mesh::Build(PrimitiveType::Sphere);
    EXPECT_FALSE(Mesh::IsPrimitive(copy.get(), type)) << "a copy is the caller's own mesh";
    EXPECT_FALSE(Mesh::IsPrimitive(nullptr, type));
}

TEST_F(MeshTest, SetTriangles_RefusesBrokenListsAndKeepsTheOldOnes) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2});
    // The version tells whether the mesh changed, so a refused edit must leave it alone as well as
    // the triangles.
    auto version = mesh.Version();
    // Three vertices allow indices 0 to 2, so 3 is one too many; the next list has two indices,
    // which is no multiple of three.
    mesh.SetTriangles({0, 1, 3});
    mesh.SetTriangles({0, 1});
    EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(mesh.Version(), version);
    EXPECT_TRUE(Logged().Contains("names vertex 3 of 3"));
    EXPECT_TRUE(Logged().Contains("not whole triangles"));
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.Normals().size(), 3u);
    // The edges from corner 0 are (0, 1, 0) and (1, 0, 0), and their cross product is (0, 0, -1).
    EXPECT_EQ(mesh.Normals()[0], Vector3(0, 0, -1));  // seen from -z, where its corners run clockwise
}

TEST_F(MeshTest, Obj_IsMirroredIntoTheWorldsAxesWithFacesFacingTheSameWay) {
    // A triangle facing +z in the file's right-handed axes, and a quad with negative indices.
    auto mesh = ObjMeshReader::Read(R"(# exported
v 0 0 0
v 1 0 0
v 0 1 0
vt 0 0
vt 1 0
vt 0 1
f 1/1 2/2 3/3
v 0 0 1
v 1 0 1
v 1 1 1
v 0 1 1
f -4 -3 -2 -1
)",
                                    "test.obj");
    ASSERT_NE(mesh, nullptr);
    // The triangle gives 3 indices and the quad, split in two, gives 6. Its corners -4 to -1 count
    // back from the latest vertex, so they name the four just above the face line.
    ASSERT_EQ(mesh->Triangles().size(), 9u);
    const auto& v = mesh->Vertices();
    const auto& t = mesh->Triangles();
    EXPECT_EQ(v[t[0]], Vector3(0, 0, 0));
    // The mirror negates x, so the file's 1 becomes -1.
    for (Vector3 p : v) EXPECT_LE(p.x, 0);
    Vector3 face = Vector3::Cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]);
    // Mirroring alone would turn the face round: (-1, 0, 0) cross (0, 1, 0) points to -z. The
    // reader has to swap the corner order as well for the face to keep looking to +z.
    EXPECT_GT(face.z, 0);
    EXPECT_EQ(mesh->Normals()[t[0]], Vector3(0, 0, 1));
    // The first corner keeps its file coordinates, so neither axis of the UVs is flipped.
    EXPECT_EQ(mesh->UV()[t[0]], Vector2(0, 0));
}

TEST_F(MeshTest, Obj_BrokenFilesLogTheLineAndGiveNone) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // Lines are counted from 1: the fourth names corner 9 where only three vertices exist. A file
    // without faces is refused as a whole, so its message carries no line.
    const Case cases[] = {{"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n", "line 4: bad face corner 9"},
                          {"v 0 0\n", "line 1: a vector needs three numbers"},
                          {"v 0 0 0\nv 1 0 0\nf 1 2\n", "line 3: a face needs three corners"},
                          {"# nothing\n", "no faces"}};
    for (const Case& c : cases) {
        EXPECT_EQ(ObjMeshReader::Read(c.text, "bad.obj"), nullptr) << c.logged;
        EXPECT_TRUE(Logged().Contains(c.logged)) << c.logged;
    }
}

TEST_F(MeshTest, MeshFilter_DrawsItsAssetOrItsBuiltInShape) {
    std::string content = testing_support::MakeTempDir("missions-mesh");
    std::filesystem::create_directories(content + "/Resources/Meshes");
    std::ofstream(content + "/Resources/Meshes/wedge.obj") << "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
    MakeWorld(content);
    GameObject* object = Create("Thing");
    auto* filter = object->AddComponent<MeshFilter>();
    auto* renderer = object->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->DrawnMesh(), nullptr);
    filter->builtin = "Sphere";
    EXPECT_EQ(renderer->DrawnMesh(), Mesh::Primitive(PrimitiveType::Sphere));
    // The built-in name is still "Sphere" here, so this shows that an assigned mesh wins over it.
    filter->mesh = Resources::Load<Mesh>("Meshes/wedge");
    ASSERT_NE(filter->mesh, nullptr);
    EXPECT_EQ(renderer->DrawnMesh(), filter->mesh.Get());
    filter->mesh = nullptr;
    filter->builtin = "Teapot";
    EXPECT_EQ(filter->SharedMesh(), nullptr);
    // The filter is asked twice on purpose: the unknown name must be logged once, not on every
    // call.
    EXPECT_EQ(filter->SharedMesh(), nullptr);
    EXPECT_EQ(Logged().Count("no built-in mesh \"Teapot\""), 1);
    // The world box follows the object's placement.
    filter->builtin = "Cube";
    object->transform->SetPosition({5, 0, 0});
    object->transform->SetLocalScale({2, 4, 2});
    // The unit cube scaled by (2, 4, 2) and centred at x 5 reaches from 4 to 6 along x.
    Bounds bounds = renderer->WorldBounds();
    EXPECT_EQ(bounds.center, Vector3(5, 0, 0));
    EXPECT_EQ(bounds.Size(), Vector3(2, 4, 2));
    // The world goes first, then the folder it was made over.
    world_.reset();
    std::error_code error;
    std::filesystem::remove_all(content, error);
}

}  // namespace
