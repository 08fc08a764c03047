/*
 * Checks the shipped CameraRig prefab instead of a rig assembled in code. It first confirms that
 * loading yields the expected tag, components, presets and references, then points the rig at a
 * bus and switches presets. The later steps depend on the earlier ones, so missing pieces end the
 * test through ASSERT before they are dereferenced.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "tests/vehicles/cameras/camera_rig_fixture.h"
#include "vehicles/cameras/smooth_follow.h"
#include "vehicles/cameras/smooth_follow_car_back.h"

namespace {

// Derives from the plain scene fixture, since CameraRigFixture would add a second rig with the
// same two tags.
class CameraRigPrefabTest : public testing_support::SceneFixture {};

TEST_F(CameraRigPrefabTest, Prefab_CarriesEveryNamedPresetAndFollowsATarget) {
    auto* prefab = engine::Resources::Load<engine::GameObject>("CameraRig");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* rig = engine::Instantiate(prefab);
    EXPECT_FALSE(Logged().Contains("unknown"));
    EXPECT_EQ(rig->Tag(), "ZekoCamera");
    auto* follow = rig->GetComponent<SmoothFollow>();
    ASSERT_NE(follow, nullptr);
    ASSERT_NE(rig->GetComponent<SmoothFollowCarBack>(), nullptr);
    for (const char* name : {"CarBack", "CarBack_Far", "CarBack2", "FristCamera", "Cam2", "Side", "Dead"})
        EXPECT_NE(follow->ReturnCamera(name), nullptr) << name;
    ASSERT_TRUE(follow->AnchorPoint);
    ASSERT_TRUE(follow->nunRotate);
    ASSERT_TRUE(follow->touchRotate);
    ASSERT_TRUE(follow->touchCamera);

    engine::GameObject* bus = Create("Bus");
    bus->transform->SetPosition({5, 0, 5});
    follow->target = bus->transform;
    follow->ChangeCameraByName("CarBack", false);
    engine::Camera* main = engine::Camera::Main();
    ASSERT_NE(main, nullptr);
    // No step runs between the switch and this reading, so passing false has to place the camera
    // at once. The bus is unrotated, which makes behind it negative z.
    engine::Vector3 behind = main->transform->Position() - bus->transform->Position();
    EXPECT_LT(behind.z, -5.0f);
    EXPECT_GT(behind.y, 1.0f);

    follow->ChangeCameraByName("FristCamera", false);
    EXPECT_EQ(main->fieldOfView, 70.0f);
    // Four seconds give delayed work on the rig time to run before the log is searched for the
    // message about a missing camera name.
    StepSeconds(4);
    EXPECT_FALSE(Logged().Contains("没有这个名字的摄像头."));
}

}  // namespace
