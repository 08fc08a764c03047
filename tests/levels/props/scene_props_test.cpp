// Scene props a player sees: the colour-cycling light, the drifting balloon that faces away from
// the camera, random paint and rubbish looks, shadowless clutter, props lifted out of their group,
// and a level's background sound that stops with its object.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_manager.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "levels/props/hotair_balloon_auto_move.h"
#include "levels/props/light_change.h"
#include "levels/props/random_material.h"
#include "levels/props/scene_sound_play.h"
#include "levels/props/set_dont_cast_shadow.h"
#include "levels/props/set_parent.h"
#include "levels/props/trash_random.h"
#include "tests/support/scene_fixture.h"

namespace {

// Most tests build a few objects in code, attach the component under test, step time and read the
// visible result from the light, transform, renderer or audio manager. Fields are filled in before
// the first step, since several components read them as they start. Where a component picks at
// random, the test checks the allowed range and that the result agrees with the pick.
constexpr double kFrame = 0.02;

class ScenePropsTest : public testing_support::SceneFixture {};

TEST_F(ScenePropsTest, LightChange_RunsRedGreenBlueAndBack) {
    auto* light = Create("DiscoLight")->AddComponent<engine::Light>();
    light->color = engine::Color(1, 1, 1, 1);
    light->gameObject->AddComponent<LightChange>();
    Step(1, kFrame);
    // With the frame above this makes 0.48 s, just inside the first half-second step. Green falls
    // from 1 to 0 in that time, so at an even rate about 0.04 is left, within the 0.05 allowed.
    StepSeconds(0.46, kFrame);  // the end of the first step, give or take the frames around start
    EXPECT_NEAR(light->color.r, 1, 0.05f);
    EXPECT_NEAR(light->color.g, 0, 0.05f) << "red after half a second";
    StepSeconds(0.5, kFrame);
    EXPECT_NEAR(light->color.g, 1, 0.05f) << "then green";
    EXPECT_NEAR(light->color.r, 0, 0.05f);
    StepSeconds(0.5, kFrame);
    EXPECT_NEAR(light->color.b, 1, 0.05f) << "then blue";
    EXPECT_NEAR(light->color.g, 0, 0.05f);
    // The colours run red, green, blue, green, so blue does not jump straight to red.
    StepSeconds(0.5, kFrame);
    EXPECT_NEAR(light->color.g, 1, 0.1f) << "and back through green";
    EXPECT_NEAR(light->color.b, 0, 0.1f);
}

TEST_F(ScenePropsTest, HotairBalloon_GrowsDriftsToItsWaypointsAndFacesAwayFromTheCamera) {
    auto* camera = Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->transform->SetPosition({0, 0, 0});
    auto* waypoint = Create("BalloonPoint");
    waypoint->transform->SetPosition({100, 50, 0});
    auto* balloon = Create("Balloon");
    balloon->transform->SetPosition({0, 50, 100});
    auto* move = balloon->AddComponent<HotairBalloonAutoMove>();
    // The component's own camera target is left unset here; the check below expects it to be found
    // within the first frame.
    move->useAutoMove = true;
    move->bolloonPositions = {waypoint->transform};
    Step(1, kFrame);
    float scale = balloon->transform->LocalScale().x;
    EXPECT_GE(scale, 0.5f);
    EXPECT_LE(scale, 3.0f);
    EXPECT_FLOAT_EQ(balloon->transform->LocalScale().y, scale) << "uniform";
    EXPECT_EQ(move->target.Get(), camera->transform);
    // The way from the camera to the balloon is (0, 50, 100). With the height dropped it points
    // along +z, so the balloon stays upright even though the camera is far below it.
    engine::Vector3 forward = balloon->transform->Forward();
    EXPECT_NEAR(forward.z, 1, 1e-3) << "faces away from the camera, level";
    EXPECT_NEAR(forward.y, 0, 1e-3);

    engine::Vector3 before = balloon->transform->Position();
    StepSeconds(1.0, kFrame);
    float travelled = engine::Vector3::Distance(before, balloon->transform->Position());
    EXPECT_NEAR(travelled, 20, 1.0f) << "20 units a second towards its waypoint";
    // The waypoint is about 141 units from the start, some 7 s at 20 units a second. After 11 s in
    // all the balloon has long arrived, so this also checks that it doesn't drift on past.
    StepSeconds(10.0, kFrame);
    EXPECT_LT(engine::Vector3::Distance(balloon->transform->Position(), waypoint->transform->Position()), 5.5f)
        << "it stops within reach of its only waypoint";

    move->direction = -1;
    StepSeconds(0.2, kFrame);
    engine::Vector3 toCamera = camera->transform->Position() - balloon->transform->Position();
    // The height is dropped here because the balloon turns only about the vertical. A dot product
    // above 0.99 means within about 8 degrees.
    toCamera.y = 0;
    EXPECT_GT(engine::Vector3::Dot(balloon->transform->Forward(), toCamera.Normalized()), 0.99f)
        << "direction -1 turns it towards the camera";
}

TEST_F(ScenePropsTest, RandomMaterial_PaintsTheRendererWithTheDrawnEntry) {
    std::vector<std::unique_ptr<engine::Material>> paints;
    for (int i = 0; i < 3; ++i) paints.push_back(std::make_unique<engine::Material>());
    // The draw is random, so several cars are painted, and each is checked against the id it
    // reports and not against a fixed entry.
    for (int round = 0; round < 6; ++round) {
        auto* car = Create("ParkedCar");
        auto* renderer = car->AddComponent<engine::MeshRenderer>();
        auto* paint = car->AddComponent<RandomMaterial>();
        for (auto& m : paints) paint->colorfulMaterial.emplace_back(m.get());
        Step(1, kFrame);
        ASSERT_GE(paint->id, 0);
        ASSERT_LT(paint->id, 3);
        // The pointers are compared, so the renderer must use the listed material itself and not a
        // copy.
        EXPECT_EQ(renderer->SharedMaterial(), paints[static_cast<size_t>(paint->id)].get());
    }
}

TEST_F(ScenePropsTest, TrashRandom_ShowsTheChosenLook) {
    // The parent's name decides whether the pile counts as being in a factory. The looks start
    // hidden and stand one unit apart in x, so a shown look can be told by its position.
    // AddTrashTypes runs last because it collects the children that exist by then.
    auto make = [this](const std::string& parentName) {
        auto* parent = Create(parentName);
        auto* pile = Create("Trash");
        pile->transform->SetParent(parent->transform, false);
        auto* trash = pile->AddComponent<TrashRandom>();
        for (int i = 0; i < 3; ++i) {
            auto* look = Create("Look" + std::to_string(i));
            look->transform->SetParent(pile->transform, false);
            look->transform->SetLocalPosition({static_cast<float>(i), 0, 0});
            look->SetActive(false);
        }
        trash->AddTrashTypes();
        return trash;
    };
    TrashRandom* inFactory = make("Factory_A");
    ASSERT_EQ(inFactory->trashTypes.size(), 3u);
    // The index wraps round the number of looks: 4 with three looks leaves 1.
    inFactory->SetTrashType(4);
    EXPECT_EQ(inFactory->randomIndex, 1);
    EXPECT_TRUE(inFactory->trashTypes[1]->ActiveSelf()) << "inside a factory the child itself shows";

    TrashRandom* street = make("Street");
    street->SetTrashType(2);
    EXPECT_FALSE(street->trashTypes[2]->ActiveSelf()) << "elsewhere the child stays hidden";
    engine::GameObject* copy = engine::GameObject::Find("Look2(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform->Parent(), nullptr) << "a loose copy at the top of the scene";
    EXPECT_TRUE(copy->ActiveSelf());
    // Look2 sits at local x 2 under parents at the origin, so the loose copy must take over the
    // world position of the child it was made from.
    EXPECT_NEAR(copy->transform->Position().x, 2, 1e-4);

    street->SetTrashType(-1);
    EXPECT_EQ(engine::GameObject::Find("Look1(Clone)"), nullptr) << "a negative index shows nothing";
    // With no looks there is nothing to wrap the index by, so the call must leave it at 0.
    TrashRandom* empty = Create("Empty")->AddComponent<TrashRandom>();
    empty->SetTrashType(3);
    EXPECT_EQ(empty->randomIndex, 0);
}

TEST_F(ScenePropsTest, SetDontCastShadowAndSetParent_ActOnTheirGroup) {
    auto* group = Create("Clutter");
    group->transform->SetPosition({5, 0, 0});
    auto* crate = Create("Crate");
    crate->transform->SetParent(group->transform, false);
    crate->transform->SetLocalPosition({1, 0, 0});
    auto* renderer = crate->AddComponent<engine::MeshRenderer>();
    crate->AddComponent<SetParent>();
    // Added after the crate is in place and checked without a frame, so the shadows of the
    // children must go off as the component is added. SetParent on the crate is checked only after
    // a step.
    group->AddComponent<SetDontCastShadow>();
    EXPECT_EQ(renderer->shadowCastingMode, engine::Renderer::ShadowCastingMode::Off);
    Step(1, kFrame);
    EXPECT_EQ(crate->transform->Parent(), nullptr);
    // 5 from the group plus 1 of its own: leaving the group must keep the world position and not
    // the local one.
    EXPECT_NEAR(crate->transform->Position().x, 6, 1e-4) << "it stays where it was";
}

TEST_F(ScenePropsTest, SceneSoundPlay_PlaysWhileEnabledAndStopsWhenDisabled) {
    Create("AudioManager")->AddComponent<engine::AudioManager>();
    auto* sea = Create("Sea")->AddComponent<SceneSoundPlay>();
    sea->soundName = "PersonHello";
    Step(1, kFrame);
    EXPECT_FALSE(engine::AudioManager::PlayingSourcesOf("PersonHello").empty());
    // Only the component is disabled; its object stays active, and the sound must stop all the
    // same.
    sea->SetEnabled(false);
    Step(1, kFrame);
    EXPECT_TRUE(engine::AudioManager::PlayingSourcesOf("PersonHello").empty());
}

}  // namespace
