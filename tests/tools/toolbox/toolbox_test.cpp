// Tracking and marker components: following positions and rotations per axis, pointing at a
// target with a roll, following a pitch, stored placements and file names.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/math/quaternion.h"
#include "tests/support/scene_fixture.h"
#include "tools/toolbox/animator_state_preview.h"
#include "tools/toolbox/axis_forward.h"
#include "tools/toolbox/marker_components.h"
#include "tools/toolbox/rotate_follow.h"
#include "tools/toolbox/transform_info.h"
#include "tools/toolbox/transform_track.h"

namespace {

using engine::Vector3;

// Checks marker and tracking components by placing objects, stepping the scene and comparing the
// resulting transforms; the file-name, area and placement checks need no step. Rotations are
// compared through ExpectNear with a tolerance of 0.001 per component, as angles that pass through
// quaternions pick up rounding errors. It compares plain numbers, so 360 does not match 0, and
// expected angles must be written in the range the transform reports.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

using ToolboxTest = testing_support::SceneFixture;

TEST_F(ToolboxTest, TransformTrackFollowsPerAxisAndKeepsPairsApart) {
    auto* target = Create("Target");
    target->transform->SetPosition({3, 5, 7});
    target->transform->SetEulerAngles({0, 40, 0});
    auto* follower = Create("Follower");
    follower->transform->SetEulerAngles({10, 0, 0});
    auto* track = follower->AddComponent<TransformTrack>();
    track->Reset();
    track->targetTrackPositionTransform = target->transform;
    // The flags are factors on the target's position: (3, 5, 7) times (1, 0, 1) gives (3, 0, 7).
    track->trackPositionFlag = {1, 0, 1};
    Step();
    EXPECT_EQ(follower->transform->Position(), Vector3(3, 0, 7));
    ExpectNear(follower->transform->EulerAngles(), {10, 0, 0}, "only the position pair is set");
    // A factor of 0 sets the axis to 0 rather than leaving it alone: the follower's z was 7 and
    // becomes 0, since (1, 2, 3) times (1, 1, 0) is (1, 2, 0).
    track->trackPositionFlag = {1, 1, 0};
    target->transform->SetPosition({1, 2, 3});
    Step();
    EXPECT_EQ(follower->transform->Position(), Vector3(1, 2, 0));
    EXPECT_EQ(track->targetPositionValue, Vector3(1, 2, 0));

    track->targetTrackPositionTransform = nullptr;
    track->targetTrackRotationTransform = target->transform;
    // Half of the target's yaw of 40 is 20. The follower's own pitch of 10 is replaced by the
    // target's 0.
    track->trackRotationFlag = {1, 0.5f, 1};
    Step();
    ExpectNear(follower->transform->EulerAngles(), {0, 20, 0}, "half the yaw");
    EXPECT_EQ(follower->transform->Position(), Vector3(1, 2, 0)) << "the rotation pair moves nothing";
}

TEST_F(ToolboxTest, AxisForwardPointsAtTheTargetAndRolls) {
    auto* target = Create("Target");
    target->transform->SetPosition({10, 0, 0});
    auto* pointer = Create("Pointer");
    auto* axis = pointer->AddComponent<AxisForward>();
    Step();
    ExpectNear(pointer->transform->Forward(), {0, 0, 1}, "no target: nothing");
    axis->targetTransform = target->transform;
    // Facing +x, a quarter turn about that axis carries the up direction from +y to +z.
    axis->rotationAdjust = 90;
    Step();
    ExpectNear(pointer->transform->Forward(), {1, 0, 0}, "points at the target");
    ExpectNear(pointer->transform->Up(), {0, 0, 1}, "rolled a quarter turn about its forward axis");
}

TEST_F(ToolboxTest, RotateFollowTakesThePitchOnly) {
    auto* target = Create("Target");
    target->transform->SetEulerAngles({30, 50, 0});
    auto* follower = Create("Follower");
    follower->transform->SetLocalEulerAngles({0, 0, 15});
    auto* follow = follower->AddComponent<RotateFollow>();
    Step();
    ExpectNear(follower->transform->LocalEulerAngles(), {0, 0, 15}, "no target");
    follow->target = target->transform;
    Step();
    // The target's yaw of 50 is left out, and the follower's own roll of 15 is reset to 0 instead
    // of being kept.
    ExpectNear(follower->transform->LocalEulerAngles(), {30, 0, 0}, "pitch of the target");
}

TEST_F(ToolboxTest, TransformInfoRestoresAWorldPlacement) {
    auto* object = Create("Object");
    object->transform->SetPosition({1, 2, 3});
    object->transform->SetEulerAngles({0, 90, 0});
    TransformInfo info;
    info.SaveInfo(object->transform);
    // Both values are changed after saving, so the restore also proves that the info holds copies
    // and not a view of the transform.
    object->transform->SetPosition({9, 9, 9});
    object->transform->SetEulerAngles({45, 0, 0});
    info.LoadInfo(object->transform);
    ExpectNear(object->transform->Position(), {1, 2, 3}, "position");
    ExpectNear(object->transform->EulerAngles(), {0, 90, 0}, "rotation");
}

TEST_F(ToolboxTest, FileNamesAndAreas) {
    struct Case {
        const char* source;
        const char* name;
    };
    // A forward slash takes precedence: a/b\c is cut after the slash and keeps its backslash. The
    // backslash separates only where there is no slash, as in a\b, and a path ending in a slash
    // gives an empty name.
    for (const Case& c : {Case{"a\\b", "b"}, Case{"abc", "abc"}, Case{"a/b\\c", "b\\c"}, Case{"x/y/z.anim", "z.anim"},
                          Case{"dir/", ""}})
        EXPECT_EQ(AnimatorStatePreview::GetFileName(c.source), c.name) << c.source;
    EXPECT_TRUE(AnimatorStatePreview::GetSelectedTypeObject<int>().empty());

    auto* object = Create("Zone");
    object->transform->SetPosition({1, 0, 2});
    object->transform->SetLocalScale({4, 2, 6});
    auto* area = object->AddComponent<DrawArea>();
    EXPECT_EQ(area->AreaColor, engine::Color(0, 1, 0, 1));
    // The area is centred on the position and as large as the scale. On x, 1 minus and plus half
    // of 4 gives -1 and 3; on z, 2 minus and plus 3 gives -1 and 5.
    EXPECT_EQ(area->Area().Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(area->Area().Max(), Vector3(3, 1, 5));
}

TEST_F(ToolboxTest, AnimatorPreviewPlaysAndCrossFadesStates) {
    // Replaces the fixture's world with one that reads the animation tests' content, where
    // Anim/Figure is found, so it has to come before the objects are created.
    MakeWorld(testing_support::SourceDir() + "/tests/engine/animation/content");
    auto* figure = Create("Figure");
    auto* animator = figure->AddComponent<engine::Animator>();
    animator->controller = engine::Resources::Load<engine::AnimatorController>("Anim/Figure");
    auto* preview = figure->AddComponent<AnimatorStatePreview>();
    preview->PlayState("Sit");  // no player yet: nothing
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Stand");
    preview->targetAnimator = animator;
    preview->PlayState("Sit");
    Step();
    // Playing switches at once, without a fade, in contrast to CrossState below.
    EXPECT_EQ(animator->CurrentStateName(), "Sit");
    EXPECT_FALSE(animator->IsInTransition());
    // Stand has no clip: its length counts as one second, so 0.3 of it fades over 0.3 s.
    preview->CrossState("Stand", 0.3f);
    // After 0.1 s of the 0.3 s fade the animator already names the state it is fading to, so the
    // transition flag is what tells that the fade is still running.
    StepSeconds(0.1);
    EXPECT_EQ(animator->CurrentStateName(), "Stand");
    EXPECT_TRUE(animator->IsInTransition());
    // 0.4 s in total, past the end of the fade.
    StepSeconds(0.3);
    EXPECT_FALSE(animator->IsInTransition());
}

}  // namespace
