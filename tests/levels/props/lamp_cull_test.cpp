// A street lamp's light pool is on only while the lamp is in view: off at start when unseen, on
// as the camera turns to it, off again as it turns away.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projector.h"
#include "levels/props/lamp_cull.h"
#include "tests/support/scene_fixture.h"

namespace {

// The tests turn a camera about its vertical axis, step a frame so that visibility is worked out
// anew, and read whether the pool's projector is enabled. One uses the authored PropsYard scene,
// the other a lamp put together in code with its renderer on a child object.
constexpr double kFrame = 0.02;

class LampCullTest : public testing_support::SceneFixture {};

TEST_F(LampCullTest, YardLamp_PoolFollowsTheLampsVisibility) {
    MakeWorld(testing_support::SourceDir() + "/tests/levels/props/content");
    LoadScene("PropsYard");
    auto* pool = engine::GameObject::Find("StreetLamp/Pool")->GetComponent<engine::Projector>();
    engine::Transform* camera = engine::GameObject::Find("Camera")->transform;
    Step(1, kFrame);
    EXPECT_TRUE(pool->Enabled()) << "the lamp is ahead of the camera";
    EXPECT_FLOAT_EQ(pool->farClipPlane, 6) << "its settings stay as authored";

    camera->SetEulerAngles({0, 180, 0});
    Step(1, kFrame);
    EXPECT_FALSE(pool->Enabled()) << "looking away";
    // From one unseen direction to another: the pool has to stay off when visibility doesn't
    // change.
    camera->SetEulerAngles({0, 90, 0});
    Step(1, kFrame);
    EXPECT_FALSE(pool->Enabled());
    camera->SetEulerAngles({0, 10, 0});
    Step(1, kFrame);
    EXPECT_TRUE(pool->Enabled()) << "back in view";
}

TEST_F(LampCullTest, UnseenLamp_SwitchesItsPoolOffAtStart) {
    auto* camera = Create("Camera");
    camera->AddComponent<engine::Camera>();
    camera->transform->SetEulerAngles({0, 180, 0});
    auto* lamp = Create("Lamp");
    // The lamp stays inactive while it is put together, so the cull wakes only when the head's
    // renderer and the light field are both in place.
    lamp->SetActive(false);
    lamp->transform->SetPosition({0, 0, 15});
    auto* head = Create("Head");
    head->transform->SetParent(lamp->transform, false);
    head->AddComponent<engine::MeshFilter>()->builtin = "Sphere";
    head->AddComponent<engine::MeshRenderer>();
    auto* pool = Create("Pool")->AddComponent<engine::Projector>();
    lamp->AddComponent<LampCull>()->light = pool;
    lamp->SetActive(true);
    // Still on right after activation, so it is the frames stepped next that switch it off.
    ASSERT_TRUE(pool->Enabled());
    Step(2, kFrame);
    EXPECT_FALSE(pool->Enabled());
    camera->transform->SetEulerAngles({0, 0, 0});
    Step(1, kFrame);
    EXPECT_TRUE(pool->Enabled()) << "the head below the lamp's object is its renderer";
    // The cull is disabled while the pool is on and before the camera turns away; in the other
    // order the pool would already be off.
    lamp->GetComponent<LampCull>()->SetEnabled(false);
    camera->transform->SetEulerAngles({0, 180, 0});
    Step(1, kFrame);
    EXPECT_TRUE(pool->Enabled()) << "a switched-off cull leaves the pool as it was";

    // No frame is stepped before the log is read, so the missing renderer has to be reported as
    // the component is added.
    Create("BareLamp")->AddComponent<LampCull>();
    EXPECT_TRUE(Logged().Contains("LampCull: no renderer on the lamp"));
}

}  // namespace
