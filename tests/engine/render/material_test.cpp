// Materials: named properties with their fallbacks, shared materials against a renderer's own
// copies, material and render-texture files, and the scene lighting settings of a world.
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/render/image_conversion.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

// These tests set material values in code or load them from files written for the test, then read
// them back through the getters. UseResources writes the files to a temporary folder, makes a
// world over it, and leaves the path in `content_` for TearDown to delete. Loading therefore has
// to come after UseResources, with paths relative to Resources and without their extensions.
// Refused or odd input is checked twice: by what Load returns and by what was logged.
class MaterialTest : public testing_support::SceneFixture {
protected:
    void TearDown() override {
        // The fixture is taken down before the folder is removed. Tests that never call
        // UseResources leave `content_` empty, and nothing is deleted for them.
        SceneFixture::TearDown();
        std::error_code error;
        if (!content_.empty()) std::filesystem::remove_all(content_, error);
    }

    // A world over a content folder with these files under Resources/.
    void UseResources(const std::vector<std::pair<std::string, std::string>>& files) {
        // Call this once per test: a second call would replace the path, and the first folder
        // would never be deleted.
        content_ = testing_support::MakeTempDir("missions-material");
        for (auto& [path, text] : files) {
            std::filesystem::path file = content_ + "/Resources/" + path;
            std::filesystem::create_directories(file.parent_path());
            // Binary mode keeps PNG bytes from being changed by newline translation. The stream is
            // a temporary that closes at the end of the statement, so each file is complete before
            // the world is made.
            std::ofstream(file, std::ios::binary) << text;
        }
        MakeWorld(content_);
    }

    std::string content_;
};

TEST_F(MaterialTest, Properties_ReadBackAndFallBackWhenUnset) {
    Material material;
    EXPECT_EQ(material.Shader(), "Standard");
    EXPECT_EQ(material.GetColor("_Color"), Color::White());
    EXPECT_EQ(material.GetFloat("_Exposure"), 0);
    EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(material.GetTextureScale("_MainTex"), Vector2(1, 1));
    // A getter's fallback looks like a set value, so HasProperty is the way to tell the two apart.
    EXPECT_FALSE(material.HasProperty("_TintColor"));
    Texture2D texture(2, 2);
    material.SetColor("_TintColor", Color(1, 0, 0, 0.5f));
    material.SetFloat("_Exposure", 1.3f);
    material.SetTexture("_MainTex", &texture);
    material.SetTextureOffset("_MainTex", {0.25f, 0});
    material.SetTextureScale("_MainTex", {2, 3});
    EXPECT_TRUE(material.HasProperty("_TintColor"));
    EXPECT_EQ(material.GetColor("_TintColor"), Color(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(material.GetFloat("_Exposure"), 1.3f);
    // MainTexture reads the same slot as the `_MainTex` property.
    EXPECT_EQ(material.MainTexture(), &texture);
    EXPECT_EQ(material.GetTextureOffset("_MainTex"), Vector2(0.25f, 0));
    EXPECT_EQ(material.GetTextureScale("_MainTex"), Vector2(2, 3));
}

TEST_F(MaterialTest, Renderer_OwnCopyLeavesTheSharedMaterialAlone) {
    Material shared;
    shared.SetName("Paint");
    shared.SetMainColor(Color::Red());
    auto* a = Create("A")->AddComponent<MeshRenderer>();
    auto* b = Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(&shared);
    b->SetSharedMaterial(&shared);
    // GetMaterial is not a plain getter: the first call copies the shared material, colour
    // included, and puts the copy in the renderer. Use SharedMaterial to look without splitting
    // the renderer off.
    Material* own = a->GetMaterial();
    ASSERT_NE(own, &shared);
    EXPECT_EQ(own->Name(), "Paint (Instance)");
    EXPECT_EQ(own->GetMainColor(), Color::Red());
    own->SetMainColor(Color::Green());
    EXPECT_EQ(shared.GetMainColor(), Color::Red());
    EXPECT_EQ(b->SharedMaterial(), &shared);
    EXPECT_EQ(a->SharedMaterial(), own);  // the renderer draws its copy from now on
    EXPECT_EQ(a->GetMaterial(), own);     // and keeps the one copy
    // A renderer without material gets a fresh one of its own.
    auto* bare = Create("Bare")->AddComponent<MeshRenderer>();
    // With nothing to copy, GetMaterial still returns a material, so callers get no null for a
    // bare renderer.
    ASSERT_NE(bare->GetMaterial(), nullptr);
    EXPECT_EQ(bare->GetMaterial()->Shader(), "Standard");
    // Changing the shared material reaches every renderer still sharing it.
    shared.SetMainColor(Color::Blue());
    EXPECT_EQ(b->SharedMaterial()->GetMainColor(), Color::Blue());
}

TEST_F(MaterialTest, MaterialFile_SetsShaderColoursFloatsAndTextures) {
    Texture2D pixel(1, 1);
    // The lambda is called on the spot to turn the encoded bytes into a string. Building it from a
    // begin and end pair keeps the zero bytes that a C string would stop at.
    UseResources({{"Tex/grid.png", [&] {
                       auto bytes = ImageConversion::EncodeToPNG(pixel);
                       return std::string(bytes.begin(), bytes.end());
                   }()},
                  {"Materials/Sky.mat.json", R"({ "shader": "Skybox", // the sky
                    "properties": { "_Tint": "#808080", "_Exposure": 1.5,
                                    "_Color": [1, 0.5, 0],
                                    "_MainTex": { "texture": "Tex/grid", "offset": [0.5, 0], "scale": [4, 4] },
                                    "_Odd": true } })"},
                  {"Materials/Odd.mat.json", R"({ "shader": "Fancy/Water" })"},
                  {"Materials/Broken.mat.json", "{ nope"}});
    // The file holds a `//` comment and one unusable property, and still loads.
    auto* sky = Resources::Load<Material>("Materials/Sky");
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->Shader(), "Skybox");
    // Hex 80 is 128, so each channel is 128/255, about 0.502; a colour given without alpha gets 1.
    EXPECT_EQ(sky->GetColor("_Tint"), Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1));
    EXPECT_FLOAT_EQ(sky->GetFloat("_Exposure"), 1.5f);
    EXPECT_EQ(sky->GetMainColor(), Color(1, 0.5f, 0, 1));
    // The pointers are compared: a texture named by a material is the same object that Resources
    // gives for that path.
    EXPECT_EQ(sky->MainTexture(), Resources::Load<Texture2D>("Tex/grid"));
    EXPECT_EQ(sky->GetTextureOffset("_MainTex"), Vector2(0.5f, 0));
    EXPECT_EQ(sky->GetTextureScale("_MainTex"), Vector2(4, 4));
    EXPECT_TRUE(Logged().Contains("property _Odd is neither"));
    // An unknown shader name only logs and still gives a material, while text that cannot be
    // parsed gives null.
    ASSERT_NE(Resources::Load<Material>("Materials/Odd"), nullptr);
    EXPECT_TRUE(Logged().Contains("unknown shader Fancy/Water; it draws as Standard"));
    EXPECT_EQ(Resources::Load<Material>("Materials/Broken"), nullptr);
    EXPECT_TRUE(Logged().Contains("malformed material file"));
}

TEST_F(MaterialTest, RenderTextureFile_GivesATargetOfItsSize) {
    UseResources({{"Targets/Preview.rendertexture.json", R"({"width": 320, "height": 200, "depth": 16})"},
                  {"Targets/Huge.rendertexture.json", R"({"width": 0, "height": 200})"}});
    auto* preview = Resources::Load<RenderTexture>("Targets/Preview");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Width(), 320);
    EXPECT_EQ(preview->Height(), 200);
    EXPECT_EQ(preview->Depth(), 16);
    // This file's width is 0, and that gives no target at all rather than an empty one.
    EXPECT_EQ(Resources::Load<RenderTexture>("Targets/Huge"), nullptr);
    EXPECT_TRUE(Logged().Contains("needs a width and height"));
}

TEST_F(MaterialTest, RenderSettings_BelongToTheWorld) {
    Material sky("Skybox");
    RenderSettings::SetAmbientLight(Color(0.5f, 0.4f, 0.3f));
    RenderSettings::SetSkybox(&sky);
    EXPECT_EQ(RenderSettings::AmbientLight(), Color(0.5f, 0.4f, 0.3f));
    EXPECT_EQ(RenderSettings::Skybox(), &sky);
    // Making a new world replaces the settings: the ambient colour set above is gone and the
    // skybox is null again.
    MakeWorld(testing_support::SourceDir() + "/content");
    EXPECT_NE(RenderSettings::AmbientLight(), Color(0.5f, 0.4f, 0.3f));
    EXPECT_EQ(RenderSettings::Skybox(), nullptr);
}

}  // namespace
