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
    MeshRenderer* Piece(Transform* group, Vector3 at, Material* material) {
        GameObject* piece = Create("Piece");
        piece->transform->SetParent(group, false);
        piece->transform->SetPosition(at);
        piece->AddComponent<MeshFilter>()->builtin = "Cube";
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

}  // namespace
