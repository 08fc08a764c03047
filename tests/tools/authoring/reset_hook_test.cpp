// Components marked "reset" in a scene file bind themselves as when they are added in an editor.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/game_object.h"
#include "tests/support/scene_fixture.h"
#include "tools/authoring/scene_object_selector.h"
#include "tools/authoring/selector_condition_kinds.h"
#include "tools/layout/grid_set_position.h"

namespace {

// Runs the tests over a small content folder of its own, written anew for each test and deleted
// afterwards.
class ResetHookTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        content_ = testing_support::MakeTempDir("reset_hook");
        // The folders come first, since an ofstream creates a file but not the folders above it.
        std::filesystem::create_directories(content_ + "/scenes");
        std::filesystem::create_directories(content_ + "/Resources");
        std::ofstream(content_ + "/build.json") << R"({ "scenes": ["Tools"] })";
        // The scene covers four cases: marked true, marked false, marked with a string, and marked
        // true on a type that has no Reset. Each stream is a temporary that closes at the end of
        // its statement, so the files are complete before the world is made over them.
        std::ofstream(content_ + "/scenes/Tools.scene.json") << R"({ "name": "Tools", "objects": [
            { "name": "Picker", "components": [
                { "type": "SceneObjectSelector", "reset": true },
                { "type": "SelectorRendererCondition", "reset": true, "texturePropertyName": "_Detail" } ] },
            { "name": "Grid", "components": [
                { "type": "GridSetPosition", "reset": true, "executeInEditModeFlag": true },
                { "type": "SelectorNameCondition", "reset": false } ],
              "children": [ { "name": "A" }, { "name": "B" } ] },
            { "name": "Marked", "components": [ { "type": "SceneObjectSelector", "reset": "yes" },
                                                 { "type": "GizmoNameLabel", "reset": true } ] } ] })";
        // The base SetUp has already made a world over the project's content; this call replaces
        // it.
        MakeWorld(content_);
    }
    void TearDown() override {
        // The world goes before the folder it was made over. The error code keeps a failed removal
        // from throwing out of the teardown.
        SceneFixture::TearDown();
        std::error_code error;
        std::filesystem::remove_all(content_, error);
    }
    std::string content_;
};

TEST_F(ResetHookTest, MarkedComponentsAreResetAfterTheirFields) {
    LoadScene("Tools");
    auto* picker = engine::GameObject::Find("Picker");
    ASSERT_NE(picker, nullptr);
    auto* selector = picker->GetComponent<SceneObjectSelector>();
    // The file gives no roots; Reset puts in the object's own transform.
    ASSERT_EQ(selector->roots.size(), 1u);
    EXPECT_EQ(selector->roots[0].Get(), picker->transform);
    auto* condition = picker->GetComponent<SelectorRendererCondition>();
    // Reset ties the condition to the selector on the same object, which also sets the type that
    // the selector looks for.
    EXPECT_EQ(condition->targetSelector.Get(), selector);
    EXPECT_EQ(selector->targetTypeName, "Renderer");
    EXPECT_EQ(condition->texturePropertyName, "_Detail") << "fields stay as the file has them";

    auto* grid = engine::GameObject::Find("Grid");
    EXPECT_EQ(grid->GetComponent<GridSetPosition>()->targetRoot.Get(), grid->transform);
    // The grid places its children during a frame, so the second child, B, is checked after a
    // step.
    Step();
    EXPECT_EQ(grid->transform->GetChild(1)->LocalPosition(), engine::Vector3(10, 0, 0));
    EXPECT_EQ(grid->GetComponent<SelectorNameCondition>()->targetSelector.Get(), nullptr) << "not marked";

    // A string is not taken as true: the selector stays without roots and the log says why.
    EXPECT_TRUE(engine::GameObject::Find("Marked")->GetComponent<SceneObjectSelector>()->roots.empty());
    EXPECT_TRUE(Logged().Contains("reset is not true or false"));
    EXPECT_TRUE(Logged().Contains("GizmoNameLabel is marked reset but has no Reset operation"));
}

}  // namespace
