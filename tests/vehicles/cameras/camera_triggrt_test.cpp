/*
 * Tests the scene components that change which camera or preset is shown. Most of them act on the
 * SmoothFollow built by the base fixture, and the tests read nowFollowData to see which preset is
 * live. Trigger callbacks are called directly with hand-made colliders, so no physics contact is
 * needed and no scene time passes between an enter and an exit. The remaining tests cover
 * replacing a preset's data, swapping whole camera objects and gliding the viewing camera.
 */
#include "vehicles/cameras/camera_triggrt.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "tests/vehicles/cameras/camera_rig_fixture.h"
#include "vehicles/cameras/camera_override_trigger.h"
#include "vehicles/cameras/cameras_collect.h"
#include "vehicles/cameras/show_car_camera_info.h"
#include "vehicles/cameras/override_zeko_camera.h"

namespace {

class CameraTriggrtTest : public CameraRigFixture {
protected:
    CameraTriggrt* MakeTrigger(const std::string& preset) {
        auto* trigger = Create("Trigger")->AddComponent<CameraTriggrt>();
        trigger->cameraName = preset;
        return trigger;
    }
    // A null parent leaves the object at the top level. The forklift test passes one to place both
    // colliders under the same vehicle.
    engine::Collider* MakeCollider(const std::string& name, const std::string& tag, engine::Transform* parent = nullptr) {
        engine::GameObject* object = Create(name);
        object->SetTag(tag);
        if (parent) object->transform->SetParent(parent, false);
        return object->AddComponent<engine::BoxCollider>();
    }
};

TEST_F(CameraTriggrtTest, Trigger_SwitchesOnEnterAndBackToTheRecordedPresetOnExit) {
    CameraTriggrt* outer = MakeTrigger("Cam2");
    CameraTriggrt* inner = MakeTrigger("CarBack_Far");
    engine::Collider* player = MakeCollider("Bus", "Player");
    engine::Collider* stranger = MakeCollider("Cone", "Untagged");
    follow->ChangeCameraByName("CarBack", false);
    // The trigger finds its follow camera while the scene steps, so this has to come before the
    // callbacks.
    Step();
    EXPECT_EQ(outer->scamera.Get(), follow);

    // Only the tag sets this collider apart from the player's, and neither its entry nor its later
    // exit may change the preset.
    outer->OnTriggerEnter(stranger);
    EXPECT_EQ(follow->nowFollowData.name, "CarBack");
    outer->OnTriggerEnter(player);
    EXPECT_EQ(follow->nowFollowData.name, "Cam2");
    // Entering a second trigger inside the first records the first trigger's preset.
    inner->OnTriggerEnter(player);
    EXPECT_EQ(follow->nowFollowData.name, "CarBack_Far");
    // Each trigger holds its own recorded preset, so nested exits unwind in reverse: CarBack_Far
    // returns to Cam2, and the outer exit returns Cam2 to CarBack.
    inner->OnTriggerExit(player);
    EXPECT_EQ(follow->nowFollowData.name, "Cam2");
    outer->OnTriggerExit(stranger);
    EXPECT_EQ(follow->nowFollowData.name, "Cam2");
    outer->OnTriggerExit(player);
    EXPECT_EQ(follow->nowFollowData.name, "CarBack");
}

TEST_F(CameraTriggrtTest, ForkliftTrigger_ReactsToTheParkingProbeAndReturnsByItselfOnlyFromSide) {
    // Side is not among the fixture's presets, and switching to it by name needs an entry in the
    // list.
    follow->cameraList.push_back(Preset("Side", 8, {}, {0, 90, 0}));
    engine::GameObject* forklift = Create("Forklift_01");
    engine::Collider* probe = MakeCollider("ParkCube", "Player", forklift->transform);
    // Body has the same tag and parent as the probe and differs only in name, so the tag alone is
    // not enough for a forklift trigger.
    engine::Collider* body = MakeCollider("Body", "Player", forklift->transform);
    struct Case {
        const char* before;
        const char* after3s;
    };
    // Coming from CarBack, the trigger's Cam2 stays. Coming from Side, the view goes to CarBack
    // after the delay, not back to Side.
    const Case cases[] = {{"CarBack", "Cam2"}, {"Side", "CarBack"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        CameraTriggrt* trigger = MakeTrigger("Cam2");
        trigger->isForkLift = true;
        trigger->autoBack = true;
        follow->ChangeCameraByName(c.before, false);
        Step();
        trigger->OnTriggerEnter(body);
        EXPECT_EQ(follow->nowFollowData.name, c.before);
        trigger->OnTriggerEnter(probe);
        EXPECT_EQ(follow->nowFollowData.name, "Cam2");
        EXPECT_TRUE(Logged().Contains("isForkLift"));
        trigger->OnTriggerExit(probe);
        // Leaving does not restore the earlier preset in forklift mode; only the timed return can
        // change it.
        EXPECT_EQ(follow->nowFollowData.name, "Cam2");
        // Slightly over 3 s, so that the timed return has certainly fired.
        StepSeconds(3.1);
        EXPECT_EQ(follow->nowFollowData.name, c.after3s);
    }
}

TEST_F(CameraTriggrtTest, OverrideTrigger_ReturnsToCarBackWhenThePlayerLeaves) {
    auto* trigger = Create("Override")->AddComponent<CameraOverrideTrigger>();
    engine::Collider* player = MakeCollider("Bus", "Player");
    follow->ChangeCameraByName("Cam2", false);
    Step();
    trigger->OnTriggerEnter(player);
    // Entering leaves the current preset alone. The exit then goes to CarBack even though Cam2 was
    // showing before.
    EXPECT_EQ(follow->nowFollowData.name, "Cam2");
    trigger->OnTriggerExit(player);
    EXPECT_EQ(follow->nowFollowData.name, "CarBack");
}

TEST_F(CameraTriggrtTest, OverrideZekoCamera_ReplacesTheRigPresetOfItsName) {
    auto* over = target->AddComponent<OverrideZekoCamera>();
    over->cameraName = "CarBack";
    over->cameraData = Preset("CarBack", 30, {0, 12, 0}, {});
    follow->ChangeCameraByName("CarBack", false);
    over->OverrideTargetData(follow);
    EXPECT_EQ(follow->ReturnCamera("CarBack")->distance, 30.0f);
    // The live data is checked apart from the list entry: both must take the new distance, or the
    // change would not show until the next switch.
    EXPECT_EQ(follow->nowFollowData.distance, 30.0f);
    StepSeconds(3);
    // With no angle offset, the settled position is simply {0, 0, -30} + {0, 12, 0}.
    ExpectNear(anchor->LocalPosition(), {0, 12, -30}, 0.01f);

    follow->ChangeCameraByName("Cam2", false);
    // Works the other way round, copying the name and data of the preset now showing into the
    // component.
    over->ReadNowCameraData();
    EXPECT_EQ(over->cameraName, "Cam2");
    EXPECT_EQ(over->cameraData.distance, 15.0f);
}

TEST_F(CameraTriggrtTest, CamerasCollect_FarAndBackRestoresTheOrdinaryRig) {
    auto* cameras = Create("Cameras")->AddComponent<CamerasCollect>();
    engine::GameObject* plane = Create("PlaneCamera");
    cameras->planeCamera = plane->AddComponent<engine::Camera>();
    // This is the rig's root object, so switching it off also stops the anchor and viewing camera
    // beneath it.
    cameras->mainCamera_F = rig;
    cameras->ChangeToFarDistanceCamera(true);
    EXPECT_FALSE(rig->ActiveSelf());
    EXPECT_TRUE(plane->ActiveSelf());
    cameras->ChangeToFarDistanceCamera(false);
    EXPECT_TRUE(rig->ActiveSelf());
    EXPECT_FALSE(plane->ActiveSelf());
}

TEST_F(CameraTriggrtTest, ShowCarCameraInfo_GlidesTheMainCameraWhenEnabled) {
    engine::GameObject* panel = Create("Panel");
    // The panel is inactive while the component is added, so targetPosition is set before enabling
    // starts the glide.
    panel->SetActive(false);
    panel->AddComponent<ShowCarCameraInfo>()->targetPosition = {1, 2, 3};
    panel->SetActive(true);
    StepSeconds(0.25);
    // After 0.25 s the camera must be under way but not there yet, which rules out a jump. At 0.65
    // s in total it must have arrived.
    EXPECT_GT(camera->transform->LocalPosition().x, 0.0f);
    EXPECT_LT(camera->transform->LocalPosition().x, 1.0f);
    StepSeconds(0.4);
    ExpectNear(camera->transform->LocalPosition(), {1, 2, 3}, 1e-4f);
}

}  // namespace
