// The animator's inverse-kinematics pass: a two-bone arm puts its hand on a reachable goal and
// keeps its bone lengths, reaches straight toward one too far away, moves part way by weight,
// turns the hand by the rotation weight, never piles its bends up, and lets go when the handler
// goes; a stiff one-bone limb points at the goal, over a clip that swings it.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "tests/support/scene_fixture.h"

namespace {

using namespace engine;

// Sets one goal in every pass from its fields.
class GoalSetter : public Behaviour, public AnimatorIKHandler {
    ENGINE_COMPONENT(GoalSetter, Behaviour)
public:
    // Must be set before the component is first enabled, because OnEnable uses it without a check.
    Ref<Animator> animator;
    AvatarIKGoal goal = AvatarIKGoal::RightHand;
    Vector3 position;
    float weight = 1;
    Quaternion rotation = Quaternion::Identity();
    float rotationWeight = 0;
    int passes = 0;
    void OnEnable() override { animator->AddIKHandler(this, this); }
    void OnDisable() override {
        // The reference can be empty by the time the setter is disabled; then there is nothing to
        // unregister from.
        if (animator) animator->RemoveIKHandler(this);
    }
    // Sends all four values again in each pass, so a test can change a field between two steps and
    // see it in the next pass. The count of passes shows that the animator called the handler.
    void OnAnimatorIK(int) override {
        ++passes;
        animator->SetIKPosition(goal, position);
        animator->SetIKPositionWeight(goal, weight);
        animator->SetIKRotation(goal, rotation);
        animator->SetIKRotationWeight(goal, rotationWeight);
    }
};

}  // namespace

ENGINE_REGISTER(GoalSetter)
void GoalSetter::Reflect(TypeBuilder<GoalSetter>&) {}

namespace {

constexpr double kFrame = 0.02;

// Builds the limb by hand from plain objects and compares world positions after stepping frames.
// The measured lengths and the rest position are taken before any pin exists, so they describe the
// pose without inverse kinematics.
class AnimatorIKTest : public testing_support::SceneFixture {
protected:
    // A figure whose right arm hangs from a shoulder at (0.3, 1.5, 0): upper and lower arm 0.3 m
    // each, the elbow a little forward so the arm has a side to bend to.
    void MakeFigure() {
        figure = Create("Figure");
        animator = figure->AddComponent<Animator>();
        shoulder = Part("Shoulder", figure->transform, {0.3f, 1.5f, 0});
        // The 0.03 forward offset makes the upper arm slightly longer than 0.3: the root of 0.09 +
        // 0.0009 is about 0.3015. That is why the lengths are measured below and not written as
        // constants.
        elbow = Part("Elbow", shoulder, {0, -0.3f, 0.03f});
        hand = Part("Hand", elbow, {0, -0.3f, 0});
        animator->rightHand = hand;
        upperLength = Vector3::Distance(shoulder->Position(), elbow->Position());
        lowerLength = Vector3::Distance(elbow->Position(), hand->Position());
        // With the offsets above this is (0.3, 0.9, 0.03) in world space, the place the hand has
        // to return to once released.
        rest = hand->Position();
    }
    Transform* Part(const std::string& name, Transform* parent, Vector3 local) {
        Transform* part = Create(name)->transform;
        // Passing false keeps the local values as they are instead of preserving the world
        // position; the local offset is then set relative to the parent.
        part->SetParent(parent, false);
        part->SetLocalPosition(local);
        return part;
    }
    GoalSetter* Pin(Vector3 position, float weight = 1) {
        auto* holder = Create("Pin");
        // The holder is inactive while the setter is added and filled in, so OnEnable runs only at
        // the activation below, when the animator is already known.
        holder->SetActive(false);
        auto* setter = holder->AddComponent<GoalSetter>();
        setter->animator = animator;
        setter->position = position;
        setter->weight = weight;
        holder->SetActive(true);
        return setter;
    }
    GameObject* figure = nullptr;
    Animator* animator = nullptr;
    Transform *shoulder = nullptr, *elbow = nullptr, *hand = nullptr;
    float upperLength = 0, lowerLength = 0;
    Vector3 rest;
};

TEST_F(AnimatorIKTest, TwoBoneArm_PutsTheHandOnAReachableGoalAndKeepsItsLengths) {
    MakeFigure();
    // About 0.44 from the shoulder, within the arm's reach of about 0.60, so the elbow has to
    // bend.
    const Vector3 goal{0.5f, 1.25f, 0.3f};
    GoalSetter* pin = Pin(goal);
    Step(1, kFrame);
    EXPECT_EQ(pin->passes, 1);
    EXPECT_LT(Vector3::Distance(hand->Position(), goal), 1e-3f);
    EXPECT_NEAR(Vector3::Distance(shoulder->Position(), elbow->Position()), upperLength, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(elbow->Position(), hand->Position()), lowerLength, 1e-4f);
    EXPECT_GT(elbow->Position().z, 0) << "it still bends the way it did";
    EXPECT_EQ(shoulder->Position(), Vector3(0.3f, 1.5f, 0)) << "the shoulder stays put";

    // Ten more passes over the same goal would show a drift if each pass bent the arm further from
    // the previous result.
    Step(10, kFrame);
    EXPECT_LT(Vector3::Distance(hand->Position(), goal), 1e-3f) << "the same every pass";
    // Disabling runs OnDisable, which removes the handler; the next step must then show the pose
    // without any trace of the goal.
    pin->SetEnabled(false);
    Step(1, kFrame);
    EXPECT_LT(Vector3::Distance(hand->Position(), rest), 1e-4f) << "released, the arm hangs as posed";
}

TEST_F(AnimatorIKTest, TwoBoneArm_WeightAndReachLimitWhereTheHandGoes) {
    MakeFigure();
    struct Case {
        Vector3 goal;
        float weight;
        Vector3 expected;  // none: checked as a straight reach below
        bool straight;
    };
    const Vector3 near{0.45f, 1.3f, 0.35f};
    const Vector3 far{0.3f, 1.5f, 2.0f};
    const Case kCases[] = {
        {near, 0.5f, Vector3::Lerp(rest, near, 0.5f), false},
        {near, 0, rest, false},
        {far, 1, {}, true},
    };
    for (const Case& c : kCases) {
        GoalSetter* pin = Pin(c.goal, c.weight);
        Step(1, kFrame);
        if (c.straight) {
            Vector3 reach = hand->Position() - shoulder->Position();
            EXPECT_NEAR(reach.Magnitude(), upperLength + lowerLength, 1e-3f) << "straightened";
            // A dot product of 0.9999 between unit vectors allows an angle of about 0.8 degrees.
            EXPECT_GT(Vector3::Dot(reach.Normalized(), (c.goal - shoulder->Position()).Normalized()), 0.9999f)
                << "toward the goal";
        } else {
            EXPECT_LT(Vector3::Distance(hand->Position(), c.expected), 1e-3f) << "weight " << c.weight;
        }
        // The pin has to go before the next case, or two setters would write the same right-hand
        // goal. The assert after the step makes sure that the next case starts from the rest pose.
        DestroyImmediate(pin->gameObject);
        Step(1, kFrame);
        ASSERT_LT(Vector3::Distance(hand->Position(), rest), 1e-4f);
    }
}

TEST_F(AnimatorIKTest, RotationWeight_TurnsTheHandTowardTheGoalsRotation) {
    MakeFigure();
    GoalSetter* pin = Pin({0.45f, 1.3f, 0.35f});
    pin->rotation = Quaternion::Euler(0, 90, 0);
    Step(1, kFrame);
    EXPECT_GT(Quaternion::Angle(hand->Rotation(), pin->rotation), 1) << "rotation weight 0: left as posed";
    pin->rotationWeight = 1;
    Step(1, kFrame);
    EXPECT_LT(Quaternion::Angle(hand->Rotation(), pin->rotation), 0.1f);
    pin->rotationWeight = 0.5f;
    Step(1, kFrame);
    // After a full turn in the previous pass, half weight leaves a gap again, so the hand is
    // turned from its pose and not from the last result.
    EXPECT_GT(Quaternion::Angle(hand->Rotation(), pin->rotation), 1);
}

TEST_F(AnimatorIKTest, OneBoneLimb_PointsAtTheGoalOverTheSwingOfItsClip) {
    MakeWorld(testing_support::SourceDir() + "/tests/engine/animation/content");
    figure = Create("Figure");
    Transform* arm = Part("Arm", figure->transform, {0, 1.36f, 0});
    Transform* tip = Part("Tip", arm, {0, -0.56f, 0});
    animator = figure->AddComponent<Animator>();
    animator->controller = Resources::Load<AnimatorController>("Anim/Figure");
    animator->rightHand = tip;
    // With one bone only the arm itself turns. The goal is 2 m ahead of the pivot and the limb is
    // 0.56 long, so the tip ends at z = 0.56 on the line to the goal.
    animator->ikBones = 1;
    animator->Play("Swing");
    Pin({0, 1.36f, 2});
    // Thirty frames of 0.02 s cover 0.6 s of the clip, so the tip must hold still while the clip
    // keeps moving the arm underneath.
    for (int frame = 0; frame < 30; ++frame) {
        Step(1, kFrame);
        ASSERT_LT(Vector3::Distance(tip->Position(), {0, 1.36f, 0.56f}), 1e-3f) << "frame " << frame;
    }
    EXPECT_EQ(arm->LocalPosition(), Vector3(0, 1.36f, 0)) << "the pivot stays put";
}

}  // namespace
