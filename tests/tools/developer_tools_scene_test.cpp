// The developer tools scene: each tool bound to its own object as the file is read, and doing its
// job on the scene's props through its operations: the selector and its conditions pick the
// crates, the material swap recolours them, the grid lays out its cells, the follower tracks its
// leader, the adjuster nudges, the snow demo shows one effect, the mesh switch hides the model and
// the layout viewer reads and re-anchors its panel.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/scene_fixture.h"
#include "tools/authoring/material_replace.h"
#include "tools/authoring/scene_object_selector.h"
#include "tools/authoring/selector_condition_kinds.h"
#include "tools/demos/snow.h"
#include "tools/demos/wireframe.h"
#include "tools/layout/grid_set_position.h"
#include "tools/layout/rect_layout_info_viewer.h"
#include "tools/layout/transform_adjust.h"
#include "tools/toolbox/transform_track.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class DeveloperToolsSceneTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        LoadScene("DeveloperTools");
        Step(2, 0.02);
    }
    static GameObject* Find(const std::string& path) {
        GameObject* found = GameObject::Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    static std::string MaterialOf(const std::string& path) {
        auto* renderer = Find(path)->GetComponent<engine::MeshRenderer>();
        return renderer && !renderer->materials.empty() && renderer->materials[0] ? renderer->materials[0]->Name() : "";
    }
};

TEST_F(DeveloperToolsSceneTest, TheSceneLoadsClean) {
    ExpectNothingLoggedAbove(engine::LogLevel::Info);
}

TEST_F(DeveloperToolsSceneTest, SelectorAndConditions_PickTheCratesAndTheSwapRecoloursThem) {
    GameObject* props = Find("Props");
    auto* selector = props->GetComponent<SceneObjectSelector>();
    auto* byMaterial = props->GetComponent<SelectorRendererCondition>();
    auto* byName = props->GetComponent<SelectorNameCondition>();
    auto* swap = props->GetComponent<MaterialReplace>();
    ASSERT_TRUE(selector && byMaterial && byName && swap);
    // Bound when the file was read.
    ASSERT_EQ(selector->roots.size(), 1u);
    EXPECT_EQ(selector->roots[0].Get(), props->transform);
    EXPECT_EQ(byMaterial->targetSelector.Get(), selector);
    EXPECT_EQ(byName->targetSelector.Get(), selector);
    EXPECT_EQ(swap->selector.Get(), byMaterial);
    EXPECT_EQ(selector->targetTypeName, "Renderer");

    selector->SearchType();
    EXPECT_EQ(selector->results.size(), 4u);
    byName->CullResult();
    byMaterial->CullResult();
    std::set<std::string> kept;
    for (auto& result : selector->results) kept.insert(result->gameObject->Name());
    EXPECT_EQ(kept, (std::set<std::string>{"CrateA", "CrateB"}));

    const std::string before = MaterialOf("Props/Ball");
    props->SendMessage("Replace");
    EXPECT_EQ(MaterialOf("Props/CrateA"), MaterialOf("Props/CrateB"));
    EXPECT_NE(MaterialOf("Props/CrateA"), MaterialOf("Props/SkipCrate")) << "the skipped crate keeps its material";
    EXPECT_EQ(MaterialOf("Props/Ball"), before);
    EXPECT_NE(MaterialOf("Props/CrateA").find("Truck6_Body"), std::string::npos) << MaterialOf("Props/CrateA");
}

TEST_F(DeveloperToolsSceneTest, Grid_LaysOutItsCellsAndFollowsANewOne) {
    GameObject* grid = Find("Grid");
    ASSERT_EQ(grid->GetComponent<GridSetPosition>()->targetRoot.Get(), grid->transform);
    std::set<std::pair<int, int>> places;
    for (int i = 0; i < grid->transform->ChildCount(); ++i) {
        Vector3 at = grid->transform->GetChild(i)->LocalPosition();
        places.insert({static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.z))});
    }
    EXPECT_EQ(places.size(), 4u) << "four cells on four places";
    GameObject* fifth = Create("Cell5");
    fifth->transform->SetParent(grid->transform, false);
    fifth->transform->SetLocalPosition({99, 0, 99});
    Step(1, 0.02);
    EXPECT_LT(fifth->transform->LocalPosition().x, 50) << "a new child is placed on the grid";
}

TEST_F(DeveloperToolsSceneTest, FollowerAndAdjuster_MoveTheirObjects) {
    GameObject* leader = Find("Leader");
    GameObject* follower = Find("Follower");
    EXPECT_NEAR(follower->transform->Position().x, 4, 1e-4f);
    EXPECT_NEAR(follower->transform->Position().y, 0, 1e-4f) << "height not tracked";
    EXPECT_NEAR(follower->transform->Position().z, 4, 1e-4f);
    EXPECT_NEAR(follower->transform->EulerAngles().y, 45, 1e-3f);
    leader->transform->SetPosition({-2, 5, 1});
    Step(1, 0.02);
    EXPECT_NEAR(follower->transform->Position().x, -2, 1e-4f);
    EXPECT_NEAR(follower->transform->Position().z, 1, 1e-4f);

    GameObject* adjuster = Find("Adjuster");
    adjuster->SendMessage("Adjust");
    adjuster->SendMessage("Adjust");
    EXPECT_NEAR(adjuster->transform->Position().x, 1, 1e-4f);
}

TEST_F(DeveloperToolsSceneTest, Demos_SnowShowsOneEffectAndTheMeshSwitchHidesTheModel) {
    auto* snow = Find("SnowDemo")->GetComponent<Snow>();
    ASSERT_NE(snow, nullptr);
    EXPECT_FALSE(snow->Blizzard->ActiveSelf()) << "none at start";
    snow->Choose(snow->FastSnow.Get());
    EXPECT_TRUE(snow->FastSnow->ActiveSelf());
    EXPECT_FALSE(snow->Blizzard->ActiveSelf());
    EXPECT_FALSE(snow->FluffySnow->ActiveSelf());

    GameObject* demo = Find("WireframeDemo");
    auto* wireframe = demo->GetComponent<Wireframe>();
    EXPECT_TRUE(wireframe->MeshesShown());
    demo->SendMessage("SetMeshesShown", false);
    EXPECT_FALSE(demo->GetComponent<engine::MeshRenderer>()->Enabled());
    EXPECT_FALSE(wireframe->MeshesShown());
}

TEST_F(DeveloperToolsSceneTest, LayoutViewer_ReadsItsPanelAndAnchorsItWhereItStands) {
    GameObject* panel = Find("Canvas/Panel");
    auto* viewer = panel->GetComponent<RectLayoutInfoViewer>();
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(viewer->targetRect.Get(), panel->transform);
    EXPECT_NEAR(viewer->valueInfo.sizeDelta.x, 200, 1e-3f);
    EXPECT_NEAR(viewer->valueInfo.anchoredPosition.x, 320, 1e-3f);
    auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform);
    const engine::Rect placed = rect->GetRect();
    const Vector3 where = rect->Position();
    panel->SendMessage("SetAllAnchorToParentAnchor");
    EXPECT_NEAR(rect->anchorMin.x, rect->anchorMax.x, 1e-4f);
    EXPECT_GT(rect->anchorMin.x, 0.1f) << "anchored where it stands in its parent";
    EXPECT_LT(Vector3::Distance(rect->Position(), where), 0.01f) << "without moving";
    EXPECT_NEAR(rect->GetRect().width, placed.width, 0.01f);
}

}  // namespace
