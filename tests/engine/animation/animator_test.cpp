#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/legacy_animation.h"
#include "engine/assets/resources.h"
#include "engine/core/transform.h"
#include "tests/support/scene_fixture.h"

namespace {

// Degrees of a small rotation about x, signed.
float PitchDegrees(const engine::Transform& t) {
    float x = t.LocalEulerAngles().x;
    return x > 180 ? x - 360 : x;
}

class AnimatorTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        MakeWorld(testing_support::SourceDir() + "/tests/engine/animation/content");
        figure = Create("Figure");
        arm = Create("Arm")->transform;
        arm->SetParent(figure->transform, false);
        animator = figure->AddComponent<engine::Animator>();
        animator->controller = engine::Resources::Load<engine::AnimatorController>("Anim/Figure");
    }
    engine::GameObject* figure = nullptr;
    engine::Transform* arm = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, Animator_StartsInDefaultStateWithParameterDefaults) {
    ASSERT_NE(animator->controller, nullptr);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Stand");
    EXPECT_EQ(animator->GetInteger("Gear"), 2);
    EXPECT_FLOAT_EQ(animator->GetFloat("Pace"), 1);
    EXPECT_FALSE(animator->GetBool("Seated"));
    EXPECT_EQ(animator->GetInteger("NeverDeclared"), 0);
    EXPECT_EQ(animator->StateChanges(), 1);
}

TEST_F(AnimatorTest, Animator_StateClipDrivesTheChildAndLoops) {
    animator->Play("Swing");
    StepSeconds(0.25);
    EXPECT_NEAR(PitchDegrees(*arm), 0, 0.5);
    StepSeconds(0.25);
    EXPECT_NEAR(PitchDegrees(*arm), 30, 0.5);
    StepSeconds(0.75);  // 1.25 s: a quarter into the second loop
    EXPECT_NEAR(PitchDegrees(*arm), 0, 0.5);
    EXPECT_NEAR(animator->NormalizedTime(), 1.25f, 0.01f);
}

TEST_F(AnimatorTest, Animator_SpeedAndSpeedParameterScaleTheClip) {
    struct Case {
        float animatorSpeed, pace, expectedPitch;
    };
    // After 0.125 s of play: 0.125 s clip time gives -15, 0.25 s gives 0, 0.0625 s gives -22.5.
    const Case kCases[] = {{1, 1, -15}, {2, 1, 0}, {1, 0.5f, -22.5f}, {2, 0.5f, -15}};
    for (const Case& c : kCases) {
        animator->speed = c.animatorSpeed;
        animator->SetFloat("Pace", c.pace);
        animator->Play("Swing");
        Step(15, 1.0 / 120.0);
        EXPECT_NEAR(PitchDegrees(*arm), c.expectedPitch, 0.5) << c.animatorSpeed << " x " << c.pace;
    }
}

TEST_F(AnimatorTest, Animator_CrossFadeBlendsFromTheRestPoseAndNamesTheNewStateAtOnce) {
    Step();
    animator->CrossFade("Swing", 0.2f);
    EXPECT_EQ(animator->CurrentStateName(), "Swing");
    EXPECT_TRUE(animator->IsInTransition());
    StepSeconds(0.1);
    // Swing alone would read -18 here; halfway through the fade from the rest pose (0) it reads -9.
    EXPECT_NEAR(PitchDegrees(*arm), -9, 0.6);
    StepSeconds(0.15);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(PitchDegrees(*arm), 0, 0.6);  // 0.25 s into the swing
}

TEST_F(AnimatorTest, Animator_TriggerIsUsedUpAndExitTimeReturns) {
    Step();
    animator->SetTrigger("Wave");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Lift");
    EXPECT_FALSE(animator->IsTriggerSet("Wave"));
    StepSeconds(0.2);  // Lift plays at twice its speed: 0.4 s of its 0.5 s
    EXPECT_NEAR(arm->LocalPosition().y, 0.8f, 0.05f);
    StepSeconds(0.1);
    EXPECT_EQ(animator->CurrentStateName(), "Stand");
    EXPECT_NEAR(arm->LocalPosition().y, 1, 1e-4);  // a state without a clip keeps the pose
    Step(5);
    EXPECT_EQ(animator->CurrentStateName(), "Stand");  // the trigger does not fire twice
}

TEST_F(AnimatorTest, Animator_AnyStateTransitionNeedsEveryCondition) {
    Step();
    animator->SetBool("Seated", true);
    Step(3);
    EXPECT_EQ(animator->CurrentStateName(), "Stand");  // Gear 2 is not less than 1
    animator->SetInteger("Gear", 0);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Sit");
    int changes = animator->StateChanges();
    Step(10);
    EXPECT_EQ(animator->StateChanges(), changes);  // an Any transition does not re-enter its own target
}

TEST_F(AnimatorTest, Animator_BrokenContentIsLoggedAndTheRestLoads) {
    EXPECT_TRUE(Logged().Contains("Nowhere"));
    EXPECT_TRUE(Logged().Contains("sideways") || Logged().Contains("not [parameter, mode, threshold]"));
    EXPECT_TRUE(Logged().Contains("names a missing clip Anim/Missing"));
    EXPECT_EQ(animator->controller->transitions.size(), 3u);
    auto* lift = engine::Resources::Load<engine::AnimationClip>("Anim/Lift");
    ASSERT_NE(lift, nullptr);
    EXPECT_EQ(lift->curves.size(), 2u);  // the curve of an unknown property is dropped
    EXPECT_TRUE(Logged().Contains("no property position, rotation or scale"));
    // A curve whose part is missing is skipped when playing.
    animator->Play("Lift");
    StepSeconds(0.3);
    EXPECT_NEAR(arm->LocalPosition().y, 1, 1e-4);
    animator->Play("NoSuchState");
    EXPECT_TRUE(Logged().Contains("Animator: no state \"NoSuchState\""));
    EXPECT_EQ(animator->CurrentStateName(), "Stand");  // Lift left on its exit time
}

TEST_F(AnimatorTest, Animator_WithoutControllerKeepsParametersAndRequestedState) {
    auto* bare = Create("Bare")->AddComponent<engine::Animator>();
    bare->SetInteger("GearState", -1);
    bare->CrossFade("IdleDrive", 0.1f);
    Step(3);
    EXPECT_EQ(bare->GetInteger("GearState"), -1);
    EXPECT_EQ(bare->CurrentStateName(), "IdleDrive");
    EXPECT_TRUE(bare->IsInState("IdleDrive"));
    EXPECT_FALSE(bare->IsInState("IdleDrive", 1));
}

TEST_F(AnimatorTest, LegacyAnimation_PlaysClipsOfItsListByName) {
    auto* holder = Create("Holder");
    auto* part = Create("Arm")->transform;
    part->SetParent(holder->transform, false);
    auto* animation = holder->AddComponent<engine::Animation>();
    animation->clips = {engine::Resources::Load<engine::AnimationClip>("Anim/Swing"),
                        engine::Resources::Load<engine::AnimationClip>("Anim/Lift")};
    animation->clip = animation->clips[0];
    Step();
    EXPECT_TRUE(animation->IsPlaying("Swing"));
    EXPECT_EQ(animation->GetClipCount(), 2);
    EXPECT_EQ(animation->GetClip(1)->Name(), "Lift");
    EXPECT_EQ(animation->GetClip(2), nullptr);
    EXPECT_FALSE(animation->Play("Dance"));
    EXPECT_TRUE(animation->Play("Lift"));
    StepSeconds(0.6);
    EXPECT_NEAR(part->LocalPosition().y, 1, 1e-4);
    EXPECT_FALSE(animation->IsPlaying());  // a clip that does not loop stops at its end
}

}  // namespace
