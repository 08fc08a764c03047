// Scene utilities as a level file sets them up: a placeholder that becomes its prop, shown and
// hidden meshes, static dressing merged into one draw, the scene's light map, a breathing marker,
// and the props that outlive a scene change (the plane cities, kept groups).
#include <gtest/gtest.h>

#include "engine/assets/texture.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "levels/props/dontde.h"
#include "levels/props/mesh_renderer_init.h"
#include "levels/props/replace.h"
#include "levels/props/two_city_scene.h"
#include "tests/support/scene_fixture.h"

namespace {

// Most tests load the PropsYard scene from the tests' own content folder and step one frame, after
// which its components have done their start-up work. They then look objects up by path and check
// what has become of them. Two tests load PropsNext afterwards to see what is dropped and what is
// carried over. The last two build their objects in code, to control when a component wakes or to
// leave a reference unset.
constexpr double kFrame = 0.02;

class SceneUtilitiesTest : public testing_support::SceneFixture {
protected:
    // MakeWorld comes first because it points the engine at the folder the scene is loaded from.
    // The step is part of loading: the placeholder, for one, is swapped only once a frame has run.
    void LoadYard() {
        MakeWorld(testing_support::SourceDir() + "/tests/levels/props/content");
        LoadScene("PropsYard");
        Step(1, kFrame);
    }
    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
};

TEST_F(SceneUtilitiesTest, YardFile_PlaceholderBecomesItsPropAndTheSignStartsHidden) {
    LoadYard();
    EXPECT_EQ(Find("BenchSpot"), nullptr) << "the placeholder goes";
    engine::GameObject* bench = Find("Park/Bench(Clone)");
    ASSERT_NE(bench, nullptr) << "its prop takes its place under the same parent";
    EXPECT_NEAR(bench->transform->Position().x, 12, 1e-4);
    EXPECT_NEAR(bench->transform->Position().z, 3, 1e-4);
    EXPECT_NEAR(bench->transform->EulerAngles().y, 90, 1e-2);
    EXPECT_FALSE(Find("Sign")->GetComponent<engine::MeshRenderer>()->Enabled()) << "targetFlag false hides it";
    ExpectNothingLoggedAbove(engine::LogLevel::Info);
}

TEST_F(SceneUtilitiesTest, YardFile_DressingIsMergedIntoOneDrawAndKeepsItsColliders) {
    LoadYard();
    engine::GameObject* dressing = Find("Dressing");
    // The search covers the kerbs as well, so a single result means that none of them still offers
    // a renderer of its own and nothing is drawn twice.
    auto renderers = dressing->GetComponentsInChildren<engine::MeshRenderer>();
    ASSERT_EQ(renderers.size(), 1u) << "three kerbs of one material, one merged mesh";
    EXPECT_EQ(renderers[0]->gameObject->Name(), "Combined Mesh (0)");
    // The merged mesh must span all three kerbs, 7 units in x, in world space; a kerb left out or
    // placed wrongly at the ends would change these limits.
    engine::Bounds merged = renderers[0]->WorldBounds();
    EXPECT_NEAR(merged.Min().x, -3.5f, 1e-3);
    EXPECT_NEAR(merged.Max().x, 3.5f, 1e-3);
    for (const char* kerb : {"Dressing/Kerb1", "Dressing/Kerb2", "Dressing/Kerb3"})
        EXPECT_NE(Find(kerb)->GetComponent<engine::BoxCollider>(), nullptr) << kerb << " still blocks the way";
}

TEST_F(SceneUtilitiesTest, YardFile_SetsTheScenesSingleLightMapAndTheNextSceneDropsIt) {
    LoadYard();
    const auto& maps = engine::RenderSettings::Lightmaps();
    ASSERT_EQ(maps.size(), 1u);
    ASSERT_NE(maps[0].lightmapColor, nullptr);
    EXPECT_EQ(maps[0].lightmapColor->Width(), 4);
    // Reading one pixel shows that the image itself was loaded, not just a texture of the right
    // size.
    EXPECT_EQ(maps[0].lightmapColor->GetPixel(1, 1).g, 160);
    EXPECT_EQ(maps[0].lightmapDir, nullptr);
    // The light maps are held in global render settings and not in an object, so they don't go
    // away merely because the scene's objects do.
    LoadScene("PropsNext");
    Step(1, kFrame);
    EXPECT_TRUE(engine::RenderSettings::Lightmaps().empty());
}

TEST_F(SceneUtilitiesTest, YardFile_MarkerBreathesToHalfGreyAndBackOnItsOwnMaterial) {
    LoadYard();
    auto* renderer = Find("Marker")->GetComponent<engine::MeshRenderer>();
    engine::Material* own = renderer->GetMaterial();
    const engine::Color start = own->GetMainColor();
    // In-out sine: half way at half the time.
    StepSeconds(0.4, kFrame);
    // One way takes 0.8 s. Starting from red 1, half way is (1 + 0.5) / 2 = 0.75. The change is
    // fastest here, about 0.02 a frame, so the tolerance is wider than at the ends, where the
    // curve is flat.
    EXPECT_NEAR(own->GetMainColor().r, (start.r + 0.5f) / 2, 0.04f);
    StepSeconds(0.4, kFrame);
    EXPECT_NEAR(own->GetMainColor().r, 0.5f, 0.02f);
    EXPECT_NEAR(own->GetMainColor().a, 0.5f, 0.02f);
    StepSeconds(0.8, kFrame);
    EXPECT_NEAR(own->GetMainColor().r, start.r, 0.02f) << "and back, for ever";
    EXPECT_NEAR(own->GetMainColor().a, start.a, 0.02f);
    // A third leg, to show that the pulse goes on after one full there-and-back of 1.6 s.
    StepSeconds(0.8, kFrame);
    EXPECT_NEAR(own->GetMainColor().g, 0.5f, 0.02f);
}

TEST_F(SceneUtilitiesTest, SceneChange_KeepsTheCitiesTheKeeperAndAKeptDressing) {
    LoadYard();
    // The Ref turns null when the sign is destroyed. Looking it up by name later could not tell
    // the old sign from another object called Sign.
    engine::Ref<engine::GameObject> sign(Find("Sign"));
    LoadScene("PropsNext");
    Step(1, kFrame);
    EXPECT_EQ(sign, nullptr) << "the yard's own objects go";
    for (const char* kept : {"Cities", "Keeper", "Dressing"}) {
        engine::GameObject* object = Find(kept);
        ASSERT_NE(object, nullptr) << kept;
        // Being found isn't enough: a kept object must have moved to the scene that survives
        // loading.
        EXPECT_EQ(object->GetScene()->Name(), "DontDestroyOnLoad") << kept;
    }
    EXPECT_NE(Find("Cities/Water"), nullptr) << "with their parts";
    EXPECT_NE(Find("NextGround"), nullptr);

    // The message is sent by method name, and the cities are looked for only after a step, which
    // leaves time for a removal at the end of the frame.
    Find("Cities")->SendMessage("SetKeepAcrossScenes", false);
    Step(1, kFrame);
    EXPECT_EQ(Find("Cities"), nullptr) << "false lets the cities go";
}

TEST_F(SceneUtilitiesTest, TwoCityScene_SetCitySwitchesEachPart) {
    LoadYard();
    auto* cities = Find("Cities")->GetComponent<TwoCityScene>();
    struct Case {
        bool main, sun, far, near, islands, water;
    };
    // Neighbouring arguments differ in the first two cases, so swapping two adjacent parts would
    // fail. Each case starts from the state the last one left, so every part is switched both on
    // and off.
    const Case kCases[] = {{true, false, true, false, true, false}, {false, true, false, true, false, true},
                           {false, false, false, false, false, false}, {true, true, true, true, true, true}};
    for (const Case& c : kCases) {
        cities->SetCity(c.main, c.sun, c.far, c.near, c.islands, c.water);
        EXPECT_EQ(cities->mainCity->ActiveSelf(), c.main);
        EXPECT_EQ(cities->sunCity->ActiveSelf(), c.sun);
        EXPECT_EQ(cities->AirPortFar->ActiveSelf(), c.far);
        EXPECT_EQ(cities->AirPortNear->ActiveSelf(), c.near);
        EXPECT_EQ(cities->islands->ActiveSelf(), c.islands);
        EXPECT_EQ(cities->water->ActiveSelf(), c.water);
    }
}

TEST_F(SceneUtilitiesTest, Dontde_sasRemovesEveryTreeAtOnce) {
    LoadYard();
    // Makes sure there is a nested tree to begin with; otherwise the check after the call could
    // pass without anything being removed.
    ASSERT_NE(Find("Grove/Tree"), nullptr);
    Find("Keeper")->GetComponent<Dontde>()->sas();
    EXPECT_EQ(Find("Tree"), nullptr) << "loose and nested trees alike, without waiting for the frame's end";
    EXPECT_NE(Find("Grove"), nullptr);
}

TEST_F(SceneUtilitiesTest, MeshRendererInit_AppliesAtCreationOrStartAndOnEveryNewFlag) {
    // The object is inactive while initInAwake is set, because a component added to an active
    // object wakes at once, before the flag could be changed. targetFlag is left at its default,
    // which hides the mesh.
    auto make = [this](bool initInAwake) {
        auto* sign = Create("Sign");
        sign->SetActive(false);
        auto* renderer = sign->AddComponent<engine::MeshRenderer>();
        auto* init = sign->AddComponent<MeshRendererInit>();
        init->initInAwake = initInAwake;
        sign->SetActive(true);
        return std::pair{renderer, init};
    };
    auto [early, earlyInit] = make(true);
    EXPECT_FALSE(early->Enabled()) << "at creation";
    auto [late, lateInit] = make(false);
    EXPECT_TRUE(late->Enabled()) << "not before start";
    Step(1, kFrame);
    EXPECT_FALSE(late->Enabled());
    lateInit->SetMeshRendererState(true);
    EXPECT_TRUE(late->Enabled());
    EXPECT_TRUE(lateInit->targetFlag);
    // The same method is also reached by name through its object, as a sender that doesn't know
    // the type would call it.
    earlyInit->gameObject->SendMessage("SetMeshRendererState", true);
    EXPECT_TRUE(early->Enabled());

    auto* bare = Create("Bare")->AddComponent<MeshRendererInit>();
    EXPECT_TRUE(Logged().Contains("Target MeshRenderer is null"));
    // The log is cleared so that the second check needs a new message from the call itself and
    // can't be met by the one logged at creation.
    Logged().Clear();
    bare->SetMeshRendererState(true);
    EXPECT_TRUE(Logged().Contains("Target MeshRenderer is null"));
}

// The placeholder normally goes once its prop is made. With no template there is nothing to take
// its place, so it has to stay in the scene.
TEST_F(SceneUtilitiesTest, Replace_WithoutATemplateKeepsThePlaceholderAndSaysSo) {
    auto* spot = Create("Spot");
    spot->AddComponent<Replace>();
    Step(1, kFrame);
    EXPECT_NE(Find("Spot"), nullptr);
    EXPECT_TRUE(Logged().Contains("Replace: no replaceObj set"));
}

}  // namespace
