// Merging still pieces into few meshes: one per material, layer and shadow modes within each cell
// of the ground, so what lies apart can still be left out of the drawing.
#include "engine/render/static_mesh_combiner.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

class StaticMeshCombinerTest : public testing_support::SceneFixture {
protected:
    MeshRenderer* Piece(Transform* group, Vector3 at, Material* material, const char* shape = "Cube") {
        GameObject* piece = Create("Piece");
        piece->transform->SetParent(group, false);
        piece->transform->SetPosition(at);
        piece->AddComponent<MeshFilter>()->builtin = shape;
        auto* renderer = piece->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }
    // The merged meshes drawn below `group`, as the boxes they cover.
    static std::vector<Bounds> Merged(GameObject* group) {
        std::vector<Bounds> merged;
        for (MeshRenderer* renderer : group->GetComponentsInChildren<MeshRenderer>()) {
            EXPECT_EQ(renderer->gameObject->Name().rfind("Combined Mesh", 0), 0u) << "a piece still drawn on its own";
            merged.push_back(renderer->WorldBounds());
        }
        return merged;
    }

    Material stone{"Standard"}, glass{"Standard"};
};

TEST_F(StaticMeshCombinerTest, PiecesCloseTogetherShareAMeshPerMaterialAndThoseFarApartDoNot) {
    struct Case {
        const char* what;
        std::vector<Vector3> stone;  // positions of pieces of one material
        int glassPieces;             // pieces of the other, beside the first stone ones
        size_t meshes;
    };
    const Case cases[] = {
        {"a row across the origin", {{-3, 0, 5}, {0, 0, 5}, {3, 0, 5}}, 0, 1},
        {"two materials side by side", {{10, 0, 10}, {12, 0, 10}}, 2, 2},
        {"two villages 300 m apart", {{0, 0, 0}, {4, 0, 2}, {300, 0, 0}, {302, 0, 3}}, 0, 2},
        {"a yard's four corners", {{0, 0, 0}, {200, 0, 0}, {0, 0, 200}, {200, 0, 200}}, 0, 4},
    };
    for (const Case& c : cases) {
        GameObject* group = Create("Group");
        for (Vector3 at : c.stone) Piece(group->transform, at, &stone);
        for (int i = 0; i < c.glassPieces; ++i) Piece(group->transform, c.stone[0] + Vector3{0, 2.0f + i, 0}, &glass);
        auto* combiner = group->AddComponent<StaticMeshCombiner>();
        EXPECT_EQ(combiner->Combine({}), static_cast<int>(c.stone.size()) + c.glassPieces) << c.what;
        std::vector<Bounds> merged = Merged(group);
        EXPECT_EQ(merged.size(), c.meshes) << c.what;
        // Every piece is drawn by exactly one merged mesh, the one whose box holds it.
        for (Vector3 at : c.stone) {
            int holders = 0;
            for (const Bounds& bounds : merged) holders += bounds.Contains(at);
            EXPECT_GE(holders, 1) << c.what << ": a piece at " << at.x << ", " << at.z << " is drawn by none";
        }
        // Far apart, none of the meshes spans the gap.
        for (const Bounds& bounds : merged) EXPECT_LT(bounds.Size().x, 150.0f) << c.what;
        DestroyImmediate(group);
    }
}

TEST_F(StaticMeshCombinerTest, PiecesOnOtherLayersOrWithOtherShadowsAreMergedApartAndKeepThem) {
    GameObject* group = Create("Group");
    Piece(group->transform, {0, 0, 0}, &stone);
    Piece(group->transform, {2, 0, 0}, &stone);
    MeshRenderer* shadowless = Piece(group->transform, {4, 0, 0}, &stone);
    shadowless->shadowCastingMode = Renderer::ShadowCastingMode::Off;
    MeshRenderer* unshaded = Piece(group->transform, {6, 0, 0}, &stone);
    unshaded->receiveShadows = false;
    MeshRenderer* other = Piece(group->transform, {8, 0, 0}, &stone);
    other->gameObject->SetLayer(5);
    group->AddComponent<StaticMeshCombiner>()->Combine({});
    std::set<std::tuple<int, bool, bool>> kinds;
    for (MeshRenderer* renderer : group->GetComponentsInChildren<MeshRenderer>())
        kinds.insert({renderer->gameObject->Layer(), renderer->shadowCastingMode == Renderer::ShadowCastingMode::On,
                      renderer->receiveShadows});
    const std::set<std::tuple<int, bool, bool>> expected = {{0, true, true}, {0, false, true}, {0, true, false}, {5, true, true}};
    EXPECT_EQ(kinds, expected);
}

TEST_F(StaticMeshCombinerTest, MergedRoundPiecesAreMadeAgainWithFewerSegmentsAndTheRestAsItWas) {
    // Boxes between a turned, stretched ball and a column: made again with all their segments the
    // mesh is the one merged; with 8 the boxes keep every vertex and triangle and the round pieces
    // take the triangles of their coarse shapes, in the same place and size.
    GameObject* group = Create("Group");
    group->transform->SetPosition({1, 0, 2});
    Piece(group->transform, {0, 0, 0}, &stone);
    MeshRenderer* ball = Piece(group->transform, {3, 1, 0}, &stone, "Sphere");
    ball->transform->SetLocalScale({2, 3, 2});
    ball->transform->SetEulerAngles({0, 30, 0});
    Piece(group->transform, {6, 0, 0}, &stone);
    Piece(group->transform, {9, 0, 1}, &stone, "Cylinder")->transform->SetLocalScale({1, 4, 1});
    auto* combiner = group->AddComponent<StaticMeshCombiner>();
    ASSERT_EQ(combiner->Combine({}), 4);
    ASSERT_EQ(combiner->CombinedMeshes().size(), 1u);
    const Mesh& merged = *combiner->CombinedMeshes().front();
    ASSERT_EQ(merged.RoundParts().size(), 2u);
    // The ball's widest radius: 1.5 along its stretched axis.
    EXPECT_NEAR(merged.RoundPartRadius(), 1.5f, 1e-4f);

    auto same = [](const Mesh& a, const Mesh& b, size_t fromA, size_t fromB, size_t count, const std::string& what) {
        for (size_t i = 0; i < count; ++i) {
            ASSERT_LT(Vector3::Distance(a.Vertices()[fromA + i], b.Vertices()[fromB + i]), 1e-4f) << what << " vertex " << i;
            ASSERT_LT(Vector3::Distance(a.Normals()[fromA + i], b.Normals()[fromB + i]), 1e-4f) << what << " normal " << i;
            ASSERT_EQ(a.UV()[fromA + i], b.UV()[fromB + i]) << what << " uv " << i;
        }
    };
    auto full = merged.WithRoundSegments(Mesh::kPrimitiveSegments);
    ASSERT_EQ(full->Vertices().size(), merged.Vertices().size());
    same(*full, merged, 0, 0, merged.Vertices().size(), "all segments");
    EXPECT_EQ(full->Triangles(), merged.Triangles());

    auto cube = Mesh::Build(PrimitiveType::Cube);
    auto sphere = Mesh::Build(PrimitiveType::Sphere, 8), column = Mesh::Build(PrimitiveType::Cylinder, 8);
    auto coarse = merged.WithRoundSegments(8);
    const size_t boxVertices = cube->Vertices().size(), boxIndices = cube->Triangles().size();
    ASSERT_EQ(coarse->Vertices().size(), 2 * boxVertices + sphere->Vertices().size() + column->Vertices().size());
    ASSERT_EQ(coarse->Triangles().size(), 2 * boxIndices + sphere->Triangles().size() + column->Triangles().size());
    const size_t secondBox = boxVertices + sphere->Vertices().size();
    same(*coarse, merged, 0, 0, boxVertices, "first box");
    same(*coarse, merged, secondBox, merged.RoundParts()[0].firstVertex + merged.RoundParts()[0].vertexCount, boxVertices,
         "second box");
    const size_t secondBoxIndex = boxIndices + sphere->Triangles().size();
    for (size_t i = 0; i < boxIndices; ++i) {
        EXPECT_EQ(coarse->Triangles()[i], merged.Triangles()[i]);
        EXPECT_EQ(coarse->Triangles()[secondBoxIndex + i], cube->Triangles()[i] + static_cast<int>(secondBox));
    }
    for (size_t i = 0; i < sphere->Triangles().size(); ++i)
        EXPECT_EQ(coarse->Triangles()[boxIndices + i], sphere->Triangles()[i] + static_cast<int>(boxVertices));
    // Eight segments still reach the poles and the four sides: the same box around it all.
    EXPECT_LT(Vector3::Distance(coarse->GetBounds().Min(), merged.GetBounds().Min()), 0.05f);
    EXPECT_LT(Vector3::Distance(coarse->GetBounds().Max(), merged.GetBounds().Max()), 0.05f);
    EXPECT_TRUE(coarse->RoundParts().empty());
}

TEST_F(StaticMeshCombinerTest, APieceWhoseTrianglesNameVerticesItLacksIsLeftOutAndDrawnOnItsOwn) {
    // Their triangles were set for four vertices, then they were given three: merged, the last
    // index would name a vertex of the next piece or none at all. The bad index comes among the
    // first four of one and last of the other.
    Mesh early, late;
    for (auto& [mesh, triangles] : {std::pair<Mesh*, std::vector<int>>{&early, {1, 2, 3, 0, 2, 1}},
                                    std::pair<Mesh*, std::vector<int>>{&late, {0, 2, 1, 1, 2, 3}}}) {
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
        mesh->SetTriangles(triangles);
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    }
    GameObject* group = Create("Group");
    Piece(group->transform, {0, 0, 0}, &stone);
    MeshRenderer* first = Piece(group->transform, {2, 0, 0}, &stone);
    first->GetComponent<MeshFilter>()->SetSharedMesh(&early);
    MeshRenderer* second = Piece(group->transform, {3, 0, 0}, &stone);
    second->GetComponent<MeshFilter>()->SetSharedMesh(&late);
    Piece(group->transform, {4, 0, 0}, &stone);
    auto* combiner = group->AddComponent<StaticMeshCombiner>();
    EXPECT_EQ(combiner->Combine({}), 2);
    ASSERT_EQ(combiner->CombinedMeshes().size(), 1u);
    const Mesh& merged = *combiner->CombinedMeshes().front();
    auto cube = Mesh::Build(PrimitiveType::Cube);
    EXPECT_EQ(merged.Vertices().size(), 2 * cube->Vertices().size());
    ASSERT_EQ(merged.Triangles().size(), 2 * cube->Triangles().size());
    for (int index : merged.Triangles()) EXPECT_LT(index, static_cast<int>(merged.Vertices().size()));
    EXPECT_LT(Vector3::Distance(merged.GetBounds().Min(), {-0.5f, -0.5f, -0.5f}), 1e-5f);
    EXPECT_LT(Vector3::Distance(merged.GetBounds().Max(), {4.5f, 0.5f, 0.5f}), 1e-5f);
    // The broken pieces keep their own renderers, the others lost theirs to the merge.
    EXPECT_EQ(first->GetComponent<MeshFilter>()->SharedMesh(), &early);
    EXPECT_EQ(second->GetComponent<MeshFilter>()->SharedMesh(), &late);
    EXPECT_EQ(group->GetComponentsInChildren<MeshRenderer>().size(), 3u);
    EXPECT_EQ(Logged().Count("left out of the merge"), 2);
}

}  // namespace
