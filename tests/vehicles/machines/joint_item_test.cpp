/*
 * Drives the machine joints (sliding, turning, stretching, telescoping and aiming parts) frame by
 * frame and checks where they stop, what they report and what they log. MakeJoint builds a joint
 * on its own object. After Settle has run a first frame, a test gives the joint a direction, a
 * target value or a timed action and steps the clock. Speeds are in units a second and a frame is
 * 0.1 s, so the expected values can be worked out by hand. Joints linked through connectedItems or
 * subJointItem are built separately and wired up before Settle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/machines/joint_item_kinds.h"

namespace {

using JointItems::JointItem;
using JointItems::LineItem;
using JointItems::RotateLocalItem;
using JointItems::TowardSupportItem;

class JointItemTest : public testing_support::SceneFixture {
protected:
    static constexpr double kFrame = 0.1;

    // Builds a joint with the range low to high along x, standing at value. The part's position
    // and actionCurrentValue are both set to value, because the joint is to start with its number
    // and its placement in agreement. Objects get the same name unless one is passed, which
    // matters when a test has several joints.
    template <typename T = MoveLocalItem>
    T* MakeJoint(float low, float high, float speed, float value, const std::string& name = "Joint") {
        engine::GameObject* object = Create(name);
        auto* joint = object->AddComponent<T>();
        joint->itemRoot = object->transform;
        joint->actionLimit = {low, high};
        joint->actionSpeed = speed;
        joint->xAxis = true;
        object->transform->SetLocalPosition({value, 0, 0});
        joint->actionCurrentValue = {value, 0, 0};
        return joint;
    }
    // One frame so that every joint has started and the clock has a frame time.
    void Settle() { Step(1, kFrame); }
};

// The range is 0 to 10, so 3.33333 is 33.3333 percent and is cut to 33.33. Input outside the range
// is clamped in both conversions: -5 gives 0 percent and 150 percent gives 10.
TEST_F(JointItemTest, Percent_TruncatesToHundredthsAndReachesExactlyHundred) {
    auto* joint = MakeJoint(0, 10, 1, 0);
    EXPECT_FLOAT_EQ(joint->GetPercentFromValue(3.33333f), 33.33f);
    EXPECT_FLOAT_EQ(joint->GetPercentFromValue(10), 100);
    EXPECT_FLOAT_EQ(joint->GetPercentFromValue(-5), 0);
    EXPECT_FLOAT_EQ(joint->GetValueFromPercent(150), 10);
    joint->SetCurrentValue(12);
    EXPECT_FLOAT_EQ(joint->GetCurrentValue(), 10) << "every write clamps to the limits";
}

// The joint starts on its upper end, 10. A direction of 1 is refused there and actionDirection
// stays 0, while -1 is taken at once, before a frame runs. At the lower end, 0, the same request
// for -1 is refused. The target passed along carries the sign of the direction.
TEST_F(JointItemTest, Direction_RefusedPastEitherEndAndAcceptedBackward) {
    auto* joint = MakeJoint(0, 10, 1, 10);
    Settle();
    joint->SetActionDirection(1, JointItem::kDirectionTarget);
    EXPECT_EQ(joint->actionDirection, 0);
    joint->SetActionDirection(-1, -JointItem::kDirectionTarget);
    EXPECT_EQ(joint->actionDirection, -1);
    // The joint is halted first, so that the 0 expected at the end comes from the refusal at the
    // lower end and not from an earlier state.
    joint->SetActionDirection(0);
    joint->SetCurrentValue(0);
    joint->SetActionDirection(-1, -JointItem::kDirectionTarget);
    EXPECT_EQ(joint->actionDirection, 0);
}

// From 5 to 5.05 is 0.05, less than the 0.1 the joint covers in a frame. SetTargetValue therefore
// lands on the target and calls the callback inside the call itself; no frame is stepped between
// the call and the checks.
TEST_F(JointItemTest, Target_WithinOneStepEndsAtOnceAndImmediateJumpKeepsDirection) {
    auto* joint = MakeJoint(0, 10, 1, 5);
    int ends = 0;
    joint->endActionCallBack = [&ends](engine::GameObject*) { ++ends; };
    Settle();  // step 0.1 s at speed 1: one step is 0.1
    joint->SetTargetValue(5.05f, false);
    EXPECT_FLOAT_EQ(joint->GetCurrentValue(), 5.05f);
    EXPECT_EQ(ends, 1);

    // The joint is set moving up toward 9 so that there is a direction to keep. The jump to 2 goes
    // the other way and still must not turn, stop or report it.
    joint->SetActionDirection(1, 9);
    joint->SetTargetValue(2, true);
    EXPECT_FLOAT_EQ(joint->GetCurrentValue(), 2);
    EXPECT_EQ(joint->actionDirection, 1) << "an immediate jump leaves the direction";
    EXPECT_EQ(ends, 1) << "and reports no end";
}

// With speed -1 a direction of -1 moves the value up, since the two signs cancel. Comparing 5 with
// the current 2 gives -1 for the same reason. The way from 2 to 3 takes 10 frames of 0.1, and 15
// are run to show that the joint stays on the target afterwards.
TEST_F(JointItemTest, NegativeSpeed_ComparesInvertedAndStillReachesTheTarget) {
    auto* joint = MakeJoint(0, 10, -1, 2);
    Settle();
    EXPECT_EQ(joint->CompareWithCurrentValue(5), -1);
    joint->SetTargetValue(3, false);
    EXPECT_EQ(joint->actionDirection, -1);
    Step(15, kFrame);
    EXPECT_FLOAT_EQ(joint->GetCurrentValue(), 3);
    EXPECT_EQ(joint->actionDirection, 0);
}

// BeginAction takes a percentage: 10 percent of 0 to 10 is 1.0. At speed 3 a frame adds 0.3, so
// the fourth frame would pass the target. The callback runs before the value is put on the target,
// which is why it reads 0.9 while the test reads 1.0 after the frame. Code in a callback must not
// expect the final value.
TEST_F(JointItemTest, Overshoot_StopsOnTheTargetAndTheCallbackSeesThePreviousValue) {
    auto* joint = MakeJoint(0, 10, 3, 0);
    std::vector<float> seen;
    Settle();
    joint->BeginAction(10, [&](engine::GameObject*) { seen.push_back(joint->GetCurrentValue()); });  // target 1.0
    Step(3, kFrame);  // 0.3, 0.6, 0.9
    EXPECT_TRUE(seen.empty());
    Step(1, kFrame);  // 1.2 passes 1.0
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 0.9f, 1e-5);
    EXPECT_FLOAT_EQ(joint->GetCurrentValue(), 1.0f);
    EXPECT_FLOAT_EQ(joint->transform->LocalPosition().x, 1.0f) << "a move joint places its part";
}

// The numbers in subJointItem are the step's joint, its percentage and its time in seconds.
// RecaculateActionSpeed(1) must come before BeginAction: at the initial speed of 1 a way of 10
// units would take 10 s, far beyond the 3.5 s run here. At 1.3 s main (1 s) and fast (0.5 s) are
// through, and slow needs until 3 s. The callback then fires once for the whole group, not once
// for each joint.
TEST_F(JointItemTest, SubSteps_ReportOnlyAfterEveryStepAndItselfHaveEnded) {
    auto* main = MakeJoint(0, 10, 1, 0, "Main");
    auto* fast = MakeJoint(0, 10, 1, 0, "Fast");
    auto* slow = MakeJoint(0, 10, 1, 0, "Slow");
    main->subJointItem = {{fast, 100, 0.5f}, {slow, 100, 3}};
    int ends = 0;
    Settle();
    main->RecaculateActionSpeed(1);
    main->BeginAction(100, [&ends](engine::GameObject*) { ++ends; });
    StepSeconds(1.3, kFrame);
    EXPECT_EQ(ends, 0) << "main and the fast step are done, the slow one is not";
    StepSeconds(2.2, kFrame);
    EXPECT_EQ(ends, 1);
}

// At speed 10 a frame covers 1 unit, so 50 percent, or 5, is reached in five frames. The later
// SetTargetValue(8) passes no callback, yet the one given to BeginAction fires again. A caller
// that wants a single report has to allow for that.
TEST_F(JointItemTest, Callback_StaysAndFiresAgainAtALaterEnd) {
    auto* joint = MakeJoint(0, 10, 10, 0);
    int ends = 0;
    Settle();
    joint->BeginAction(50, [&ends](engine::GameObject*) { ++ends; });
    StepSeconds(1, kFrame);
    EXPECT_EQ(ends, 1);
    joint->SetTargetValue(8, false);
    StepSeconds(1, kFrame);
    EXPECT_FLOAT_EQ(joint->GetCurrentValue(), 8);
    EXPECT_EQ(ends, 2);

    // Held by direction, only the range end stops it; the value stays clamped there.
    joint->SetActionDirection(1, JointItem::kDirectionTarget);
    StepSeconds(1, kFrame);
    EXPECT_FLOAT_EQ(joint->GetCurrentValue(), 10);
    EXPECT_FALSE(joint->InActionState());
}

// A direction held on the 0 to 360 range sets unlimit: 350 plus 20 is 370, which wraps to 10
// instead of stopping at 360. BeginAction clears unlimit, because a percentage needs fixed ends.
// 50 percent is 180, and the 170 degrees left take nine frames of the 20 run.
TEST_F(JointItemTest, RotateLoop_WrapsWhileDrivenAndIsLimitedAgainAfterATimedAction) {
    auto* joint = MakeJoint<RotateLocalItem>(0, 360, 200, 350);  // 20 degrees a frame
    Settle();
    joint->SetActionDirection(1, JointItem::kDirectionTarget);
    EXPECT_TRUE(joint->unlimit);
    Step(1, kFrame);
    EXPECT_NEAR(joint->GetCurrentValue(), 10, 1e-3);
    EXPECT_EQ(joint->actionDirection, 1) << "an endless turn never ends";
    int ends = 0;
    joint->BeginAction(50, [&ends](engine::GameObject*) { ++ends; });
    EXPECT_FALSE(joint->unlimit);
    StepSeconds(2, kFrame);
    EXPECT_FLOAT_EQ(joint->GetCurrentValue(), 180);
    EXPECT_EQ(ends, 1);
}

// The line's limits come from its sections: initLength 2 is the shortest, and 2 + 3 + 3 = 8 the
// longest. FreshItem takes the distance to the tip, 5, as its value. That is (5 - 2) / (8 - 2), or
// 50 percent, and both sections are set to 50 percent of their own range, 1.5 of 3.
TEST_F(JointItemTest, LineItem_IsATelescopeOfItsSections) {
    auto* section1 = MakeJoint(0, 3, 1, 0, "Section1");
    auto* section2 = MakeJoint(0, 3, 1, 0, "Section2");
    engine::GameObject* lineObject = Create("Line");
    auto* line = lineObject->AddComponent<LineItem>();
    line->itemRoot = lineObject->transform;
    line->zAxis = true;
    line->initLength = 2;
    line->connectedItems = {section1, section2};
    engine::GameObject* tip = Create("Tip");
    tip->transform->SetPosition({0, 0, 5});
    line->targetConnect = tip->transform;
    Settle();
    EXPECT_FLOAT_EQ(line->actionLimit.x, 2);
    EXPECT_FLOAT_EQ(line->actionLimit.y, 8);
    line->FreshItem();
    EXPECT_FLOAT_EQ(line->GetCurrentValue(), 5);
    EXPECT_FLOAT_EQ(section1->GetPercentValue(), 50);
    EXPECT_FLOAT_EQ(section2->GetCurrentValue(), 1.5f);
}

// The anchor is 6 away and a scale of 1 covers unitLength 2, so the z scale must become 6 / 2 = 3.
// The cylinder starts with a z scale of 0, so the result cannot be had by multiplying the scale it
// already has.
TEST_F(JointItemTest, ScaleItem_StretchesToItsAnchorFromZero) {
    engine::GameObject* cylinder = Create("Cylinder");
    auto* scale = cylinder->AddComponent<ScaleLocalItem>();
    scale->itemRoot = cylinder->transform;
    scale->zAxis = true;
    scale->actionLimit = {0, 10};
    scale->unitLength = 2;
    engine::GameObject* anchor = Create("Anchor");
    anchor->transform->SetPosition({0, 0, 6});
    scale->targetConnect = anchor->transform;
    cylinder->transform->SetLocalScale({1, 1, 0});
    Settle();
    scale->FreshItem();
    EXPECT_FLOAT_EQ(scale->GetCurrentValue(), 3);
    EXPECT_FLOAT_EQ(cylinder->transform->LocalScale().z, 3);
}

// Two content mistakes are set up: a unit length of 0, which the distance cannot be divided by,
// and two joints that refresh one another. Both are provoked twice, and a repeat must add no
// further line. The count takes in errors of whatever origin, so an unrelated one fails the test
// too.
TEST_F(JointItemTest, ContentErrors_LogOnceAndSkip) {
    engine::GameObject* cylinder = Create("Cylinder");
    auto* scale = cylinder->AddComponent<ScaleLocalItem>();
    scale->itemRoot = cylinder->transform;
    scale->actionLimit = {0, 10};
    scale->unitLength = 0;
    scale->targetConnect = Create("Anchor")->transform;
    auto* a = MakeJoint(0, 10, 1, 0, "A");
    auto* b = MakeJoint(0, 10, 1, 0, "B");
    a->connectedItems = {b};
    b->connectedItems = {a};
    Settle();
    scale->FreshItem();
    scale->FreshItem();
    a->SetCurrentValue(3);  // refreshes b, which would refresh a again
    a->SetCurrentValue(4);
    int errors = 0;
    for (auto& entry : Logged().Entries())
        if (entry.level == engine::LogLevel::Error) ++errors;
    EXPECT_EQ(errors, 2) << "one line for the zero unit length, one for the loop";
    EXPECT_FLOAT_EQ(a->GetCurrentValue(), 4);
}

TEST_F(JointItemTest, TelescopeLoop_IsCutWithOneLogLine) {
    // Telescopes push their value to their sections by target, not by refresh: the loop must be cut there too.
    auto* a = MakeJoint<LineItem>(0, 10, 1, 0, "TelescopeA");
    auto* b = MakeJoint<LineItem>(0, 10, 1, 0, "TelescopeB");
    a->connectedItems = {b};
    b->connectedItems = {a};
    Settle();
    a->SetCurrentValue(5);
    a->SetCurrentValue(6);
    // Matched by phrase, so that other errors a telescope may log do not disturb the count. The 60
    // percent expected of b is a's 6 in the range of 0 to 10.
    int loopLines = 0;
    for (auto& entry : Logged().Entries())
        if (entry.level == engine::LogLevel::Error && entry.message.find("leads back to itself") != std::string::npos)
            ++loopLines;
    EXPECT_EQ(loopLines, 1);
    EXPECT_FLOAT_EQ(a->GetCurrentValue(), 6);
    EXPECT_FLOAT_EQ(b->GetPercentValue(), 60) << "the section still follows its telescope";
}

// ResetItem has to fill itemRoot and targetConnect by itself, as no frame is run. The counterpart
// is looked up by name: in RootArmRoot both occurrences of Root are replaced, giving
// TargetArmTarget. The decoy, which still has one Root in its name, is a sibling created earlier
// and must be passed over.
TEST_F(JointItemTest, TowardSupportReset_FindsTheCounterpartNamedWithEveryRootAsTarget) {
    struct Case {
        const char* joint;
        const char* counterpart;
    };
    const Case cases[] = {{"CylinderRoot", "CylinderTarget"}, {"RootArmRoot", "TargetArmTarget"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.joint);
        engine::GameObject* parent = Create("Boom");
        engine::GameObject* decoy = Create("RootArmTarget");  // only the first "Root" replaced
        decoy->transform->SetParent(parent->transform, false);
        engine::GameObject* object = Create(c.joint);
        object->transform->SetParent(parent->transform, false);
        engine::GameObject* target = Create(c.counterpart);
        target->transform->SetParent(parent->transform, false);
        target->transform->SetLocalPosition({0, 0, 4});
        auto* support = object->AddComponent<TowardSupportItem>();
        support->ResetItem();
        EXPECT_EQ(support->itemRoot.Get(), object->transform);
        EXPECT_EQ(support->targetConnect.Get(), target->transform);
    }
}

}  // namespace
