// The crane cab's operator: levers tilted by the crane's inputs, the figure shown only while the
// crane is not under control, and its hands pinned to goals by weight.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/machines/animator_ik_control.h"
#include "vehicles/machines/crane_control.h"
#include "vehicles/machines/crane_operator.h"

namespace {

// Builds a truck with a cab under it, and a lever and a figure under the cab. The operator sits on
// the cab, not on the figure, so hiding the figure does not switch off the component that has to
// show it again.
class CraneOperatorTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject* truck = Create("CraneTruck");
        crane = truck->AddComponent<CraneControl>();
        engine::GameObject* cab = Create("Cab");
        cab->transform->SetParent(truck->transform);
        lever = Create("Lever")->transform;
        lever->SetParent(cab->transform);
        figure = Create("Figure");
        figure->transform->SetParent(cab->transform);
        ik = figure->AddComponent<FigureIK>();
        control = figure->AddComponent<AnimatorIKControl>();
        // The IK control writes its goals into this FigureIK, where the tests read them back.
        control->animator = ik;
        knobA = Create("KnobA")->transform;
        knobB = Create("KnobB")->transform;
        // Two distinct positions, so a goal shows which knob it was pinned to.
        knobA->SetPosition({1, 2, 3});
        knobB->SetPosition({4, 5, 6});
        auto* op = cab->AddComponent<CraneOperator>();
        op->rotationHandler = lever;
        // A y other than zero shows that tilting the lever changes x and keeps the configured
        // rest.
        op->rotationHandlerTargetRotation = {0, 20, 0};
        op->handlerAngle = 30;
        op->craneOperatorAnimator = control;
        oper = op;
    }
    CraneControl* crane = nullptr;
    CraneOperator* oper = nullptr;
    engine::Transform* lever = nullptr;
    engine::GameObject* figure = nullptr;
    FigureIK* ik = nullptr;
    AnimatorIKControl* control = nullptr;
    engine::Transform* knobA = nullptr;
    engine::Transform* knobB = nullptr;
};

// Half input times a handler angle of 30 tilts the lever by 15 degrees.
TEST_F(CraneOperatorTest, Levers_FollowTheCraneInputsAndTheFigureHidesWhileControlled) {
    EXPECT_EQ(oper->targetCrane.Get(), crane) << "found among its ancestors";
    crane->craneRotationInput = {0.5f, 0};
    Step();
    engine::Vector3 angles = lever->LocalEulerAngles();
    EXPECT_NEAR(angles.x, 15, 1e-3);
    EXPECT_NEAR(angles.y, 20, 1e-3) << "the configured y stays";
    EXPECT_FALSE(figure->ActiveSelf()) << "hidden while the crane is controlled";
    crane->canControl = false;
    Step();
    EXPECT_TRUE(figure->ActiveSelf());
}

// Operator and figure share one object here. Hiding it would stop the operator's own updates, so
// it stays shown, and the notice is logged once over three frames instead of each time.
TEST_F(CraneOperatorTest, Operator_OnItsOwnFigureNeverHidesItself) {
    auto* alone = Create("Alone");
    auto* own = alone->AddComponent<AnimatorIKControl>();
    auto* op = alone->AddComponent<CraneOperator>();
    op->targetCrane = crane;
    op->craneOperatorAnimator = own;
    Step(3);
    EXPECT_TRUE(alone->ActiveSelf());
    EXPECT_EQ(Logged().Count("stays shown"), 1);
}

TEST_F(CraneOperatorTest, IK_GoalsByWeightInactiveAtZeroAndTheLaterGoalOfALimbWins) {
    // LeftFoot is listed twice: the later entry wins with knobB and 0.25, although the earlier one
    // weighs more.
    control->iKConfigures = {{true, AvatarIKGoal::LeftHand, knobA, 1},
                             {false, AvatarIKGoal::RightHand, knobA, 1},
                             {true, AvatarIKGoal::LeftFoot, knobA, 0.5f},
                             {true, AvatarIKGoal::LeftFoot, knobB, 0.25f}};
    control->iKHintConfigures = {{true, AvatarIKHint::LeftElbow, knobB, 1}, {true, AvatarIKHint::RightKnee, knobA, 1}};
    // Shows the figure, which would otherwise be hidden during the step that applies the goals.
    crane->canControl = false;
    Step();
    EXPECT_FLOAT_EQ(ik->GetGoal(AvatarIKGoal::LeftHand).positionWeight, 1);
    EXPECT_EQ(ik->GetGoal(AvatarIKGoal::LeftHand).position, knobA->Position());
    EXPECT_FLOAT_EQ(ik->GetGoal(AvatarIKGoal::RightHand).positionWeight, 0) << "an inactive goal weighs nothing";
    EXPECT_FLOAT_EQ(ik->GetGoal(AvatarIKGoal::LeftFoot).positionWeight, 0.25f);
    EXPECT_EQ(ik->GetGoal(AvatarIKGoal::LeftFoot).position, knobB->Position());
    EXPECT_EQ(ik->GetHint(AvatarIKHint::LeftElbow).position, knobB->Position());

    // The weight is stored in the configuration even though the goal is inactive, but it must not
    // reach the figure.
    control->SetTargetIkControlWeight(AvatarIKGoal::RightHand, 0.7f);
    // Takes no hint name: both configured hints change from 1 to 0.3.
    control->SetIkHintControlWeight(0.3f);
    Step();
    EXPECT_FLOAT_EQ(control->iKConfigures[1].weight, 0.7f);
    EXPECT_FLOAT_EQ(ik->GetGoal(AvatarIKGoal::RightHand).positionWeight, 0) << "still inactive";
    EXPECT_FLOAT_EQ(ik->GetHint(AvatarIKHint::LeftElbow).weight, 0.3f);
    EXPECT_FLOAT_EQ(ik->GetHint(AvatarIKHint::RightKnee).weight, 0.3f);
}

}  // namespace
