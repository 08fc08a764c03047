// Data-driven object trees: building from stored records, rebuilding, capture, broken records, and a
// level played from its stored node records.
#include "levels/easy_template_node.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "framework/core/notification_center.h"
#include "levels/mission_node.h"
#include "levels/success_node.h"
#include "tests/levels/park/test_level.h"
#include "tests/support/scene_fixture.h"

namespace {

// Builds object trees from the records in an EasyTemplateNode's nodeList and reads them back. For
// a usable record, LoadAsset makes an instance of its template, hangs it below the last node one
// level shallower, places it and restores its settings. GetNowData goes the other way and fills
// nodeList from the tree, but without the template links, which must be set again before a
// rebuild. The last test lets a stored level build itself and plays its mission nodes through to
// the win.
class EasyTemplateNodeTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        MakeWorld(testing_support::SourceDir() + "/tests/levels/content");
    }
    engine::GameObject* Template(const std::string& path) { return engine::Resources::Load<engine::GameObject>(path); }
    EasyTemplateNodeData Record(const std::string& templatePath, int depth, std::vector<EasyTemplateStringData> exData = {}) {
        EasyTemplateNodeData record;
        record.name = templatePath;
        record.depth = depth;
        record.template_ = Template(templatePath);
        record.exData = std::move(exData);
        return record;
    }
    static EasyTemplateStringData Named(const std::string& name) { return {"nodeName", "System.String", name}; }
    // An object marked for destruction can still be among the children until the frame ends.
    // Leaving it out here lets a test read the new tree right after a build.
    static std::vector<std::string> ChildNames(engine::Transform* t) {
        std::vector<std::string> names;
        for (auto* child : t->Children())
            if (!child->gameObject->IsDestroyRequested()) names.push_back(child->gameObject->Name());
        return names;
    }
};

TEST_F(EasyTemplateNodeTest, LoadAsset_AttachesEachRecordUnderTheLastShallowerOne) {
    auto* builder = Create("Builder")->AddComponent<EasyTemplateNode>();
    // The depths 0, 1, 1, 0, 1 put A1 and A2 below A and B1 below B, because the second 0 makes B
    // the parent for what follows.
    builder->nodeList = {Record("Nodes/Step", 0, {Named("A")}), Record("Nodes/Step", 1, {Named("A1")}),
                         Record("Nodes/Step", 1, {Named("A2")}), Record("Nodes/Step", 0, {Named("B")}),
                         Record("Nodes/Step", 1, {Named("B1")})};
    builder->nodeList[1].position = {1, 2, 3};
    builder->nodeList[1].angle = {0, 90, 0};
    builder->nodeList[1].scale = {2, 2, 2};
    builder->LoadAsset();
    auto* top = builder->transform;
    ASSERT_EQ(ChildNames(top), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(ChildNames(top->GetChild(0)), (std::vector<std::string>{"A1", "A2"}));
    EXPECT_EQ(ChildNames(top->GetChild(1)), (std::vector<std::string>{"B1"}));
    auto* a1 = top->GetChild(0)->GetChild(0);
    EXPECT_NEAR(a1->LocalPosition().y, 2, 1e-5);
    EXPECT_NEAR(a1->LocalEulerAngles().y, 90, 1e-3);
    EXPECT_NEAR(a1->LocalScale().x, 2, 1e-5);
}

TEST_F(EasyTemplateNodeTest, LoadAssetTwice_LeavesOnlyTheSecondBuildAfterTheFrame) {
    auto* builder = Create("Builder")->AddComponent<EasyTemplateNode>();
    // Keep was not made by the builder, so the second build must leave it in place while it
    // removes the first.
    Create("Keep")->transform->SetParent(builder->transform);
    builder->nodeList = {Record("Nodes/Step", 0, {Named("A")})};
    builder->LoadAsset();
    builder->nodeList = {Record("Nodes/Step", 0, {Named("Second")})};
    builder->LoadAsset();
    Step();
    std::vector<std::string> names;
    // Reads the children directly, because ChildNames would hide an old node that was marked for
    // destruction but is still there.
    for (auto* child : builder->transform->Children()) names.push_back(child->gameObject->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Keep", "Second"}));
}

TEST_F(EasyTemplateNodeTest, Build_RestoresTheRecordsSettingsOverTheTemplates) {
    auto* builder = Create("Builder")->AddComponent<EasyTemplateNode>();
    builder->nodeList = {Record("Nodes/Group", 0, {Named("Stored"), {"isParent", "System.Boolean", "True"}})};
    builder->LoadAsset();
    // No Step has run yet: the stored settings are in the component as soon as LoadAsset returns.
    auto* node = builder->transform->GetChild(0)->gameObject->GetComponent<MissionNode>();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->nodeName, "Stored");
    EXPECT_TRUE(node->isParent);
    Step();
    EXPECT_EQ(node->gameObject->Name(), "Stored") << "named at its start with the stored name";
}

TEST_F(EasyTemplateNodeTest, BrokenRecords_AreLoggedAndSkippedWithWhatHangsBelowThem) {
    auto* level = engine::Instantiate(Template("Level/Test/Broken"));
    auto* builder = level->GetComponent<EasyTemplateNode>();
    builder->LoadAsset();
    ASSERT_EQ(level->transform->ChildCount(), 1);
    auto* step = level->transform->GetChild(0);
    EXPECT_EQ(step->gameObject->Name(), "Step(Clone)");
    EXPECT_EQ(step->ChildCount(), 1) << "only the record of depth 1 after the depth jump";
    EXPECT_TRUE(Logged().Contains("node record 0 (Lost) skipped: it has no template"));
    // Record 1 wants depth 1 while no node of depth 0 exists, since record 0 made none. Record 3
    // wants depth 2 when the last node made has depth 0, so the level between is missing. A later
    // record of depth 1 still finds its parent.
    EXPECT_TRUE(Logged().Contains("node record 1 (NoUseNode) skipped: its depth 1 has no parent"));
    EXPECT_TRUE(Logged().Contains("node record 3 (NoUseNode) skipped: its depth 2 has no parent"));
}

TEST_F(EasyTemplateNodeTest, Capture_StoresTheTreeDepthFirstAndStopsAtCreatBySelf) {
    auto* builder = Create("Builder")->AddComponent<EasyTemplateNode>();
    builder->nodeList = {Record("Nodes/Group", 0, {Named("Outer")}), Record("Nodes/Step", 1, {Named("Inner")}),
                         Record("Nodes/Group", 0, {Named("Self")}), Record("Nodes/Step", 1, {Named("Made")}),
                         Record("Nodes/NoUseNode", 0, {Named("Last")})};
    builder->nodeList[4].position = {5, 0, 0};
    builder->LoadAsset();
    // Child 1 is Self. With the flag set, the capture stores Self but nothing below it, so Made is
    // left out. NotANode has no node component and is left out too, which leaves four records for
    // six objects.
    builder->transform->GetChild(1)->gameObject->GetComponent<EasyTemplateNode>()->CreatBySelf = true;
    Create("NotANode")->transform->SetParent(builder->transform);

    builder->GetNowData();
    ASSERT_EQ(builder->nodeList.size(), 4u);
    const std::pair<std::string, int> expected[] = {{"Group", 0}, {"Step", 1}, {"Group", 0}, {"NoUseNode", 0}};
    // Outer is the first node of the builder and Inner the first of Outer; Self and Last come
    // after Outer.
    const bool firsts[] = {true, true, false, false};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(builder->nodeList[i].name, expected[i].first);
        EXPECT_EQ(builder->nodeList[i].depth, expected[i].second);
        EXPECT_EQ(builder->nodeList[i].isFirsrOfChild, firsts[i]);
        EXPECT_EQ(builder->nodeList[i].template_, nullptr);
    }
    EXPECT_NEAR(builder->nodeList[3].position.x, 5, 1e-5);

    // Linking each record to its template by name and rebuilding gives the same tree.
    for (auto& record : builder->nodeList) record.template_ = Template("Nodes/" + record.name);
    builder->LoadAsset();
    // The frame must end before GetChild is used below: until then the former nodes can still hold
    // their places, and index 1 could be the old Self instead of the new Outer.
    Step();
    // NotANode now leads, because it stayed while the nodes were made anew behind it.
    EXPECT_EQ(ChildNames(builder->transform), (std::vector<std::string>{"NotANode", "Outer", "Self", "Last"}));
    EXPECT_EQ(ChildNames(builder->transform->GetChild(1)), (std::vector<std::string>{"Inner"}));
    EXPECT_TRUE(ChildNames(builder->transform->GetChild(2)).empty());
}

TEST_F(EasyTemplateNodeTest, Level_PlaysFromItsStoredNodeRecordsToTheWin) {
    auto* counter = Create("Counter")->AddComponent<park_test::WinCounter>();
    // Added before the level exists, so that no win is missed. The message of the same name sent
    // to single steps below does not reach this counter, which is why wins is still 0 after the
    // first one.
    NotificationCenter::DefaultCenter()->AddObserver(counter, "MissionComplete");
    auto* level = engine::Instantiate(Template("Level/Test/Level1"));
    ASSERT_NE(level, nullptr);

    // LoadAsset is not called here; the level builds itself from its records during these frames.
    Step(2, 0.01);
    auto* root = level->transform;
    ASSERT_EQ(root->ChildCount(), 4);
    // The restore logs under the instance's name: the stored node name is applied after it.
    EXPECT_TRUE(Logged().Contains("Step(Clone) didn't have a field :(parkSeconds)"));
    EXPECT_TRUE(Logged().Contains("Step(Clone) -> Field Name JumpTo Set Value Error  -> type System.Single ->value  1.5"));
    auto* park = root->GetChild(1)->gameObject->GetComponent<MissionNode>();
    // The refused "1.5" has left the field at 0.
    EXPECT_EQ(park->JumpTo, 0);
    EXPECT_NEAR(root->GetChild(1)->LocalPosition().z, 3, 1e-5);
    EXPECT_EQ(root->GetChild(0)->gameObject->Name(), "Start--Running...");
    EXPECT_EQ(root->GetChild(1)->gameObject->Name(), "Park");

    StepSeconds(0.06, 0.01);
    EXPECT_EQ(root->GetChild(0)->gameObject->Name(), "Start--Done");
    EXPECT_EQ(root->GetChild(1)->gameObject->Name(), "Park--Running...");
    EXPECT_TRUE(park->isActive);

    // The parking step's detector reports; the group skips its first step and waits on the second.
    root->GetChild(1)->gameObject->SendMessage("MissionComplete");
    // There is no Step after the message: Park ends, the group starts, Skip is passed over and
    // Inner begins, all before SendMessage returns.
    auto* group = root->GetChild(2);
    EXPECT_EQ(group->gameObject->Name(), "Group--Running...");
    EXPECT_EQ(group->GetChild(0)->gameObject->Name(), "Skip--Done");
    EXPECT_EQ(group->GetChild(1)->gameObject->Name(), "Inner--Running...");
    EXPECT_EQ(counter->wins, 0);

    // The group's last step completes the group, whose next sibling wins the level.
    group->GetChild(1)->gameObject->SendMessage("MissionComplete");
    EXPECT_EQ(group->gameObject->Name(), "Group--Done");
    EXPECT_EQ(root->GetChild(3)->gameObject->Name(), "Win--Done");
    EXPECT_EQ(counter->wins, 1);
    // More frames run after the win to show that it is reported once and not again while the level
    // stays in the scene.
    Step(10, 0.01);
    EXPECT_EQ(counter->wins, 1);
}

}  // namespace
