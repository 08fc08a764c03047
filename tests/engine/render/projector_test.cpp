// The projector holds its frustum settings from content, and a copy keeps them.
#include "engine/render/projector.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "tests/support/scene_fixture.h"

namespace {

// A prefab with a Projector is written to a temporary content folder, loaded through a world made
// over it and instantiated, and the settings are read from the instance.
class ProjectorTest : public testing_support::SceneFixture {
protected:
    void TearDown() override {
        SceneFixture::TearDown();
        std::error_code error;
        std::filesystem::remove_all(content_, error);
    }
    std::string content_;
};

TEST_F(ProjectorTest, Projector_ReadsItsSettingsAndACopyKeepsThem) {
    content_ = testing_support::MakeTempDir("missions-projector");
    std::filesystem::create_directories(content_ + "/Resources");
    // The temporary stream closes with this statement, so the prefab is complete on disk before
    // the world is made.
    std::ofstream(content_ + "/Resources/Shadow.prefab.json") << R"({
      "name": "Shadow",
      "components": [ { "type": "Projector", "orthographic": true, "orthographicSize": 3.5,
                        "farClipPlane": 40, "ignoreLayers": 6 } ] })";
    MakeWorld(content_);
    auto* original = engine::Resources::Load<engine::GameObject>("Shadow");
    ASSERT_NE(original, nullptr);
    engine::GameObject* copy = engine::Instantiate(original);
    // Checking the copy and not the original covers both steps, since a value lost in reading or
    // in copying would show here.
    auto* projector = copy->GetComponent<engine::Projector>();
    ASSERT_NE(projector, nullptr);
    EXPECT_TRUE(projector->orthographic);
    EXPECT_FLOAT_EQ(projector->orthographicSize, 3.5f);
    EXPECT_FLOAT_EQ(projector->farClipPlane, 40);
    // The prefab does not set this field, so 60 is the default coming through.
    EXPECT_FLOAT_EQ(projector->fieldOfView, 60);
    EXPECT_EQ(projector->ignoreLayers, 6);
}

}  // namespace
