// Loading further scenes beside the current one.
#include "framework/core/multi_scene.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "tests/support/scene_fixture.h"

namespace {

using MultiSceneTest = testing_support::SceneFixture;

TEST_F(MultiSceneTest, AutoLoad_AddsEveryNamedSceneOnlyForTheAdditiveKind) {
    struct Case {
        MultiScene::loadType kind;
        int scenesAfter;
    };
    // The additive kind gives ingame plus the two named scenes, three in all. The other two kinds
    // load nothing by themselves, so ingame stays alone.
    for (Case c : {Case{MultiScene::loadType::LoadLevelAdditive, 3}, Case{MultiScene::loadType::LoadLevel, 1},
                   Case{MultiScene::loadType::LoadLevelAsync, 1}}) {
        // Each case needs a new world, or the scenes added by the first would be counted in the
        // next.
        MakeWorld(testing_support::SourceDir() + "/content");
        LoadScene("ingame");
        auto* object = Create("Scenes");
        // Names and kind must be in place before activation, as the component reads them without a
        // further call.
        object->SetActive(false);
        auto* multi = object->AddComponent<MultiScene>();
        multi->sceneNames = {"Garage", "Cover"};
        multi->_loadType = c.kind;
        object->SetActive(true);
        Step();
        EXPECT_EQ(engine::SceneManager::SceneCount(), c.scenesAfter) << static_cast<int>(c.kind);
        // Added scenes must not take over as the active one.
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "ingame");
    }
}

}  // namespace
