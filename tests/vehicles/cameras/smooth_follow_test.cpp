/*
 * Drives a follow-camera rig through simulated frames and checks where its root, anchor and camera
 * end up. A preset is picked by name from cameraList and copied into nowFollowData, which the rig
 * then follows, either snapped at once or blended over the next frames. The tests set up a target
 * and presets, advance time with Step or StepSeconds, and compare poses, fields and raised events.
 * Order matters: presets are edited before the change that copies them, and a blend is judged only
 * after enough frames to settle. The rig, target and camera come from CameraRigFixture.
 */
#include "vehicles/cameras/smooth_follow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "framework/core/fade_effect.h"
#include "tests/vehicles/cameras/camera_rig_fixture.h"

namespace {

using engine::Vector3;

// Moves its object one unit along x in every update.
class StepMover : public engine::Behaviour {
    ENGINE_COMPONENT(StepMover, engine::Behaviour)
public:
    // Read at the end of the UpdateType test to show that the component really ran.
    int frames = 0;
    void Update() override {
        ++frames;
        // The step does not depend on frame time, so a rig's lag in units equals the number of
        // moves it has not yet followed.
        transform->SetPosition(transform->Position() + Vector3{1, 0, 0});
    }
};

}  // namespace

ENGINE_REGISTER(StepMover)
void StepMover::Reflect(engine::TypeBuilder<StepMover>&) {}

namespace {

class SmoothFollowTest : public CameraRigFixture {};

// The target is moved and turned away from the origin first, so a rig that merely stayed at its
// starting pose would fail the position checks.
TEST_F(SmoothFollowTest, ChangeCameraByName_SnappedLandsOnTargetWithFullOffsetsAtOnce) {
    target->transform->SetPosition({10, 1, 5});
    target->transform->SetEulerAngles({0, 90, 0});
    Step();
    std::vector<std::string> changes;
    // Recording names in a list also catches a second raise, which a simple flag would miss.
    follow->OnChangeCamera.AddListener(
        [&](engine::Transform* t, const SmoothFollowData& d) { changes.push_back(t->Name() + ":" + d.name); });

    follow->ChangeCameraByName("CarBack", false);

    ExpectNear(rig->transform->Position(), {10, 1, 5}, 1e-4f);
    // This is the offset in the rig's own space, 4 up and 12 behind, so the target's yaw of 90
    // does not show in it.
    ExpectNear(anchor->LocalPosition(), {0, 4, -12}, 1e-4f);
    ExpectNear(camera->transform->Position(), SettledCameraPosition(follow->cameraList[0]), 1e-3f);
    ExpectNear(follow->wantPosition, {0, 4, -12}, 1e-4f);
    EXPECT_EQ(follow->nowFollowData.name, "CarBack");
    EXPECT_EQ(changes, std::vector<std::string>{"Target:CarBack"});
    // Damping carries on from the snapped pose: nothing moves while the target stands still.
    Step(10);
    ExpectNear(camera->transform->Position(), SettledCameraPosition(follow->cameraList[0]), 1e-3f);
}

// The snapped change to CarBack gives the blend a known start at z = -12; the smooth change then
// heads for z = -20.
TEST_F(SmoothFollowTest, ChangeCameraByName_SmoothBlendsOverFramesAndConvergesBehindMovingTarget) {
    follow->ChangeCameraByName("CarBack", false);
    follow->ChangeCameraByName("CarBack_Far", true);
    // A smooth change must not move the anchor inside the call itself; the movement belongs to the
    // frames that follow.
    ExpectNear(anchor->LocalPosition(), {0, 4, -12}, 1e-4f);
    Step();
    const float firstFrameZ = anchor->LocalPosition().z;
    // Strictly between -12 and -20 after one frame: the blend has begun but has not jumped to its
    // end.
    EXPECT_LT(firstFrameZ, -12.0f);
    EXPECT_GT(firstFrameZ, -20.0f);

    // The target drives forward and turns; the rig keeps its root on it and swings in behind.
    for (int frame = 0; frame < 600; ++frame) {
        engine::Transform* t = target->transform;
        // Yaw grows by half a degree per frame and reaches 60 at frame 120; the remaining 480
        // frames run straight so the damping can settle before the checks.
        float yaw = frame < 120 ? frame * 0.5f : 60.0f;
        t->SetEulerAngles({0, yaw, 0});
        // Turned first and moved second, so the move uses this frame's heading. 8 / 60 of a unit
        // per frame is 8 units per second at 60 frames per second, the value expected of
        // targetSpeed below.
        t->SetPosition(t->Position() + t->Forward() * (8.0f / 60.0f));
        Step();
    }
    ExpectNear(rig->transform->Position(), target->transform->Position(), 1e-3f);
    ExpectNear(anchor->LocalPosition(), {0, 7, -20}, 0.01f);
    ExpectNear(camera->transform->Position(), SettledCameraPosition(follow->cameraList[1]), 0.05f);
    EXPECT_NEAR(follow->targetSpeed.Magnitude(), 8.0f, 0.05f);
}

// With no damping on y the rig settles at the preset's own yaw of 30, neither at the target's 120
// nor at the sum of 150.
TEST_F(SmoothFollowTest, UpdateCamera_ZeroYawDampingHoldsWorldYawWhileTargetTurns) {
    SmoothFollowData fixed = Preset("Fixed", 10, {0, 0, 0}, {0, 30, 0});
    // Only y is zero; x and z keep following, so the test isolates the yaw.
    fixed.rotationVec3Damping = {1, 0, 1};
    follow->cameraList.push_back(fixed);
    follow->ChangeCameraByName("Fixed", true);
    target->transform->SetEulerAngles({0, 120, 0});
    StepSeconds(5);
    EXPECT_NEAR(rig->transform->EulerAngles().y, 30.0f, 0.05f);
}

// Both the direct and the fading call are tried with a name that cannot be found, once in a filled
// list and once in an empty one.
TEST_F(SmoothFollowTest, ChangeCameraByName_UnknownNameLogsAndKeepsTheCurrentPreset) {
    struct Case {
        const char* label;
        bool emptyList;
        const char* name;
    };
    const Case cases[] = {{"unknown name", false, "NoSuchCamera"}, {"empty preset list", true, "CarBack"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Selected before the list is emptied and before the listener is added, so Cam2 is found
        // and its own event is not counted.
        follow->ChangeCameraByName("Cam2", false);
        auto stored = follow->cameraList;
        if (c.emptyList) follow->cameraList.clear();
        int raised = 0;
        int id = follow->OnChangeCamera.AddListener([&](engine::Transform*, const SmoothFollowData&) { ++raised; });
        follow->ChangeCameraByName(c.name, false);
        follow->ChangeCameraByNameWithFade(c.name, 0.5f, 0);
        // Runs well past the fade time of 0.5, so a switch that came late would still be caught by
        // the checks below.
        StepSeconds(1.2);
        EXPECT_TRUE(Logged().Contains("没有这个名字的摄像头."));
        EXPECT_EQ(follow->nowFollowData.name, "Cam2");
        EXPECT_EQ(raised, 0);
        // The listener refers to raised, which dies with this pass of the loop; left in place, it
        // would write to a dead variable at the next pass's change to Cam2.
        follow->OnChangeCamera.RemoveListener(id);
        follow->cameraList = stored;
    }
}

// The switch is bracketed in time: at 0.45 s the old preset still holds, at 0.55 s the new one
// does. The fade object outlives the switch and is gone one second later.
TEST_F(SmoothFollowTest, ChangeCameraByNameWithFade_SwitchesSnappedAfterTheFadeTime) {
    follow->ChangeCameraByName("FristCamera", false);
    EXPECT_EQ(camera->fieldOfView, 70.0f);
    follow->ChangeCameraByNameWithFade("CarBack", 0.5f, 0);
    EXPECT_TRUE(FadeEffect::single);
    StepSeconds(0.45);
    EXPECT_EQ(follow->nowFollowData.name, "FristCamera");
    StepSeconds(0.1);
    EXPECT_EQ(follow->nowFollowData.name, "CarBack");
    // Checked with a tight tolerance just after the switch, which a blend over several frames
    // could not meet.
    ExpectNear(anchor->LocalPosition(), {0, 4, -12}, 1e-4f);
    EXPECT_EQ(camera->fieldOfView, 60.0f);
    StepSeconds(1);
    EXPECT_FALSE(FadeEffect::single);
}

TEST_F(SmoothFollowTest, ChangeCameraByNameWithFade_SecondRequestWinsBehindOneFade) {
    follow->ChangeCameraByName("CarBack", false);
    follow->ChangeCameraByNameWithFade("Cam2", 0.5f, 0);
    // Kept so that the second request can be shown to reuse the running fade instead of starting
    // another.
    engine::Ref<FadeEffect> firstFade = FadeEffect::single;
    StepSeconds(0.2);
    follow->ChangeCameraByNameWithFade("CarBack_Far", 0.5f, 0);
    EXPECT_EQ(FadeEffect::single, firstFade);
    // Added after the first snapped change, so the list holds only what the fading requests cause.
    std::vector<std::string> switched;
    follow->OnChangeCamera.AddListener([&](engine::Transform*, const SmoothFollowData& d) { switched.push_back(d.name); });
    StepSeconds(1);
    // Two requests give two events, but both carry the later name; Cam2 is never switched to.
    EXPECT_EQ(switched, (std::vector<std::string>{"CarBack_Far", "CarBack_Far"}));
}

// Drift is added to nowFollowData, while the stored preset keeps its yaw of 45. At 10 degrees per
// second, one second brings the working copy to about 55.
TEST_F(SmoothFollowTest, LineRotate_DriftLivesInTheCurrentCopyOnly) {
    // Index 3 is Cam2. It is edited before the change because the change takes a copy of the
    // entry.
    follow->cameraList[3].useLineRotate = true;
    follow->cameraList[3].rotateSpeed = {0, 10, 0};
    follow->ChangeCameraByName("Cam2", true);
    StepSeconds(1);
    EXPECT_NEAR(follow->nowFollowData.angleOffset.y, 55.0f, 0.2f);
    EXPECT_EQ(follow->ReturnCamera("Cam2")->angleOffset.y, 45.0f);

    // Even right after the current preset was overridden, the drift stays out of the list.
    SmoothFollowData replaced = follow->cameraList[3];
    replaced.distance = 30;
    // Overriding the preset in use also updates the working copy, hence the distance of 30 at
    // once. It must remain a copy, or the next second of drift would leak into the list.
    follow->OverrideCamera(replaced);
    EXPECT_EQ(follow->nowFollowData.distance, 30.0f);
    StepSeconds(1);
    EXPECT_EQ(follow->ReturnCamera("Cam2")->angleOffset.y, 45.0f);

    follow->ChangeCameraByName("CarBack", true);
    follow->ChangeCameraByName("Cam2", true);
    // Leaving and returning takes a fresh copy, so the yaw starts again at 45; it is read before a
    // frame can add drift.
    EXPECT_EQ(follow->nowFollowData.angleOffset.y, 45.0f);
}

// Two presets share the name CarBack: OverrideCamera changes the first and leaves the one at the
// back at 99.
TEST_F(SmoothFollowTest, OverrideCamera_ReplacesTheFirstStoredPresetOfItsName) {
    follow->cameraList.push_back(Preset("CarBack", 99, {}, {}));
    follow->ChangeCameraByName("Cam2", false);
    SmoothFollowData longer = Preset("CarBack", 25, {0, 9, 0}, {});
    follow->OverrideCamera(longer);
    EXPECT_EQ(follow->ReturnCamera("CarBack")->distance, 25.0f);
    EXPECT_EQ(follow->cameraList.back().distance, 99.0f);
    EXPECT_EQ(follow->nowFollowData.name, "Cam2");

    // An unknown name is ignored rather than appended.
    follow->OverrideCamera(Preset("Missing", 1, {}, {}));
    EXPECT_EQ(follow->ReturnCamera("Missing"), nullptr);

    follow->ChangeCameraByName("CarBack", false);
    ExpectNear(anchor->LocalPosition(), {0, 9, -25}, 1e-4f);

    // Unlike OverrideCamera, this call replaces both presets of the name.
    follow->FreashCameraData("CarBack", Preset("CarBack", 5, {}, {}));
    EXPECT_EQ(follow->cameraList[0].distance, 5.0f);
    EXPECT_EQ(follow->cameraList.back().distance, 5.0f);
}

// The queued target waits for the next camera change, which first snaps to the old target and only
// then takes over the new one.
TEST_F(SmoothFollowTest, Targets_NextTargetIsTakenAtTheNextChangeAfterTheSnap) {
    engine::GameObject* other = Create("Other");
    other->transform->SetPosition({50, 0, 0});
    std::vector<std::string> targets;
    follow->OnChangeTarget.AddListener([&](engine::Transform* t, const SmoothFollowData&) { targets.push_back(t->Name()); });

    follow->ChangeTargetAtNext(other->transform);
    EXPECT_EQ(follow->target.Get(), target->transform);
    follow->ChangeCameraByName("CarBack", false);
    EXPECT_EQ(follow->target.Get(), other->transform);
    EXPECT_EQ(follow->nextTarget, nullptr);
    ExpectNear(rig->transform->Position(), {0, 0, 0}, 1e-4f);  // the snap used the old target

    follow->ChangeTargetNow(target->transform);
    // The listener was present during both changes of target, yet one entry is expected, naming
    // the target given to ChangeTargetNow.
    EXPECT_EQ(targets, std::vector<std::string>{"Target"});
}

TEST_F(SmoothFollowTest, ShakeCamera_RunsOnceOnShakingPresetsAndResetsTheCamera) {
    follow->ChangeCameraByName("CarBack", false);
    follow->ShakeCamera(1, 10, 30, 90, false);
    EXPECT_FALSE(follow->isShaking);

    // Set on the working copy, which is the one in use; the same call was refused a moment ago
    // without this flag.
    follow->nowFollowData.useShake = true;
    follow->ShakeCamera(1, 10, 30, 90, false);
    EXPECT_TRUE(follow->isShaking);
    EXPECT_TRUE(Logged().Contains("Shake"));
    Step(5);
    EXPECT_GT(camera->transform->LocalPosition().Magnitude(), 0.0f);
    StepSeconds(1.1);
    EXPECT_FALSE(follow->isShaking);
    ExpectNear(camera->transform->LocalPosition(), {0, 0, 0}, 1e-6f);
}

TEST_F(SmoothFollowTest, UpdateType_SolvesInTheChosenStepOnly) {
    // The target moves one unit in every frame's update, after the rig's own update: a rig solved
    // in the update trails it by one unit, one solved after the frame sits on it, and one solved
    // in the physics step trails it further on frames that have no physics step.
    auto* mover = target->AddComponent<StepMover>();
    struct Case {
        SmoothFollowUpdateType type;
        const char* label;
        // The exact lag expected after each of the eight frames; left empty where the pattern is
        // checked instead.
        std::vector<int> lags;
    };
    // Frames of a quarter of the physics step: one step in every four frames.
    const double frame = engine::Time::fixedDeltaTime / 4;
    const Case cases[] = {{SmoothFollowUpdateType::EveryFrame, "every frame", {1, 1, 1, 1, 1, 1, 1, 1}},
                          {SmoothFollowUpdateType::AfterFrame, "after frame", {0, 0, 0, 0, 0, 0, 0, 0}},
                          {SmoothFollowUpdateType::PhysicsStep, "physics step", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        follow->updateType = c.type;
        // Snapping puts the rig back on the target, so lag built up under the previous update type
        // does not carry over.
        follow->ChangeCameraByName("CarBack", false);
        std::vector<int> lags;
        for (int i = 0; i < 8; ++i) {
            Step(1, frame);
            lags.push_back(static_cast<int>(std::lround(target->transform->Position().x - rig->transform->Position().x)));
        }
        if (!c.lags.empty()) {
            EXPECT_EQ(lags, c.lags);
            continue;
        }
        // Lags grow by one each frame and fall back to one on a frame with a physics step.
        int steps = 0;
        // Starts at the second frame because each lag is compared with the one before it. For lags
        // 3, 4, 1, 2, 3, 4, 1, 2 it counts two steps.
        for (size_t i = 1; i < lags.size(); ++i) {
            if (lags[i] == 1) ++steps;
            else EXPECT_EQ(lags[i], lags[i - 1] + 1) << "frame " << i;
        }
        EXPECT_GE(steps, 1) << "a physics step solves the rig";
        EXPECT_GE(*std::max_element(lags.begin(), lags.end()), 3) << "frames with no physics step leave it";
    }
    EXPECT_GT(mover->frames, 0);
}

// The preset is set directly on the component and is not looked up in a list; one step is enough
// because Start applies it without a blend.
TEST_F(SmoothFollowTest, Start_AppliesTheContentPresetSnapped) {
    engine::GameObject* second = Create("Rig2");
    auto* rigFollow = second->AddComponent<SmoothFollow>();
    engine::Transform* secondAnchor = Create("AnchorPoint")->transform;
    secondAnchor->SetParent(second->transform, false);
    rigFollow->AnchorPoint = secondAnchor;
    rigFollow->target = target->transform;
    rigFollow->nowFollowData = Preset("Start", 6, {0, 2, 0}, {});
    rigFollow->hasNowFollowData = true;
    Step();
    ExpectNear(secondAnchor->LocalPosition(), {0, 2, -6}, 1e-3f);
}

}  // namespace
