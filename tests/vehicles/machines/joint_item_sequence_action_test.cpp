/*
 * Checks joints driven one after another, and joints driven together toward a common percentage. A
 * sequence starts a step's joint, waits for it to report its target and then starts the next,
 * along with the group paired to that step by index; the last report ends the sequence. The
 * percent control takes a pose at once when it starts and later moves toward a changed value. Each
 * test takes one frame before driving the joints, except where only the lists are rearranged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/slider.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/machines/joint_item_kinds.h"
#include "vehicles/machines/joint_item_sequence_action.h"
#include "vehicles/machines/joint_item_target_percent_control.h"

namespace {

using JointItems::JointItemConfigure;
using JointItems::JointItemParallelAction;
using JointItems::JointItemSequenceAction;
using JointItems::JointItemTargetPercentControl;

class JointSequenceTest : public testing_support::SceneFixture {
protected:
    // Seconds per simulated frame; the waits below run slightly past a joint's travel time to
    // allow for whole frames.
    static constexpr double kFrame = 0.1;

    // The joint slides its own object along z between 0 and 10, so a value of 4 is 40 percent and
    // a value of 10 is already the full target.
    MoveLocalItem* MakeJoint(const std::string& name, float value = 0) {
        engine::GameObject* object = Create(name);
        object->transform->SetLocalPosition({0, 0, value});
        auto* joint = object->AddComponent<MoveLocalItem>();
        joint->itemRoot = object->transform;
        joint->zAxis = true;
        joint->actionLimit = {0, 10};
        return joint;
    }
    JointItemSequenceAction* MakeSequence(std::vector<JointItemConfigure> steps) {
        auto* sequence = Create("Sequence")->AddComponent<JointItemSequenceAction>();
        sequence->sequenceAction = std::move(steps);
        return sequence;
    }
};

// The group joint moves far more slowly than the steps, so it is still under way when the last
// step reports and the sequence finishes without it.
TEST_F(JointSequenceTest, Sequence_StepsRunInOrderWithTheirGroupAndFinishAfterTheLastStep) {
    auto* a = MakeJoint("A");
    auto* b = MakeJoint("B");
    auto* c = MakeJoint("C");
    auto* side = MakeJoint("Side");
    auto* sequence = MakeSequence({{a, 100, 1}, {b, 100, 1}, {c, 100, 1}});
    JointItemParallelAction group;
    group.parallelAction = {{side, 100, 10}};
    // Matched by index: step 0 has an empty group, step 1 has the side joint, and step 2 has no
    // entry at all.
    sequence->sequenceActionSynchronization = {{}, group};
    int begins = 0, finishes = 0, callbacks = 0;
    sequence->begineEvent.AddListener([&] { ++begins; });
    sequence->finishEvent.AddListener([&] { ++finishes; });
    Step(1, kFrame);

    sequence->BeginSequenceAction([&] { ++callbacks; });
    EXPECT_EQ(begins, 1);
    EXPECT_TRUE(sequence->inSequenceActionState);
    // Only the first step may be driven at this point; the second waits for its report.
    EXPECT_EQ(b->actionDirection, 0);
    StepSeconds(1.05, kFrame);
    EXPECT_FLOAT_EQ(a->GetPercentValue(), 100);
    EXPECT_EQ(b->actionDirection, 1) << "step 1 started when step 0 reported";
    EXPECT_EQ(side->actionDirection, 1) << "with its group";
    EXPECT_EQ(c->actionDirection, 0);
    // Time for the two remaining steps, b and then c.
    StepSeconds(2.1, kFrame);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(sequence->inSequenceActionState);
    EXPECT_LT(side->GetPercentValue(), 100) << "the finish does not wait for the group";

    // A finished sequence can be started again, unlike a running one.
    sequence->BeginSequenceAction([&] { callbacks += 100; });
    EXPECT_EQ(begins, 2);
}

// A start during a run drops its callback along with the request, so only the first callback
// fires.
TEST_F(JointSequenceTest, Sequence_StartWhileRunningIsIgnoredAndStaleReportsCountNothing) {
    auto* a = MakeJoint("A");
    auto* sequence = MakeSequence({{a, 100, 1}});
    int callbacks = 0, dropped = 0;
    Step(1, kFrame);
    sequence->BeginSequenceAction([&] { ++callbacks; });
    sequence->BeginSequenceAction([&] { ++dropped; });
    StepSeconds(1.1, kFrame);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(dropped, 0);

    // Driven back down and into its limit later, the joint still carries the sequence's callback.
    a->SetActionDirection(-1, -MoveLocalItem::kDirectionTarget);
    StepSeconds(1.5, kFrame);
    EXPECT_FLOAT_EQ(a->GetCurrentValue(), 0);
    // The joint reaches a limit again, but the sequence is no longer running, so the count stays
    // at 1.
    EXPECT_EQ(callbacks, 1) << "a report of an idle sequence finishes nothing";
}

// Joint A begins at 10, its full 100 percent, so it reports before BeginSequenceAction returns,
// and B is already driven without a frame in between.
TEST_F(JointSequenceTest, Sequence_StepAlreadyAtItsTargetReportsInsideTheStartCall) {
    auto* a = MakeJoint("A", 10);
    auto* b = MakeJoint("B");
    auto* sequence = MakeSequence({{a, 100, 1}, {b, 100, 1}});
    Step(1, kFrame);
    sequence->BeginSequenceAction();
    EXPECT_EQ(sequence->currentActionList.size(), 1u);
    EXPECT_EQ(b->actionDirection, 1);
}

// One group for three steps is padded with empty ones to three before reversing; otherwise the
// group would land beside c instead of moving to index 2 with a.
TEST_F(JointSequenceTest, Reverse_PadsTheGroupsAndKeepsEachWithItsStep) {
    auto* a = MakeJoint("A");
    auto* b = MakeJoint("B");
    auto* c = MakeJoint("C");
    auto* side = MakeJoint("Side");
    auto* sequence = MakeSequence({{a, 100, 1}, {b, 100, 1}, {c, 100, 1}});
    JointItemParallelAction group;
    group.parallelAction = {{side, 100, 1}};
    sequence->sequenceActionSynchronization = {group};
    sequence->ReverseSequence();
    ASSERT_EQ(sequence->sequenceActionSynchronization.size(), 3u);
    EXPECT_EQ(sequence->sequenceAction[0].item.Get(), c);
    EXPECT_TRUE(sequence->sequenceActionSynchronization[0].parallelAction.empty());
    EXPECT_EQ(sequence->sequenceActionSynchronization[2].parallelAction[0].item.Get(), side);
    sequence->ReverseSequence();
    EXPECT_EQ(sequence->sequenceAction[0].item.Get(), a);
    EXPECT_EQ(sequence->sequenceActionSynchronization.size(), 3u) << "the padding stays";
}

// The first frame puts the joints at 40 percent, a value of 4, without travel. After the change to
// 60 percent they move there over time and end at 6.
TEST_F(JointSequenceTest, TargetPercent_TakesThePoseAtStartThenMovesAtTheJointsSpeed) {
    engine::GameObject* root = Create("Pose");
    auto* control = root->AddComponent<JointItemTargetPercentControl>();
    auto* a = MakeJoint("A");
    auto* b = MakeJoint("B");
    a->transform->SetParent(root->transform);
    b->transform->SetParent(root->transform);
    // Called after the joints are parented, since it collects them from below the control's
    // object.
    control->GetJointItems();
    ASSERT_EQ(control->itemList.size(), 2u);
    control->targetPercentValue = 40;
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(a->GetCurrentValue(), 4);
    control->targetPercentValue = 60;
    Step(1, kFrame);
    EXPECT_EQ(b->actionDirection, 1);
    StepSeconds(2.5, kFrame);
    EXPECT_FLOAT_EQ(b->GetCurrentValue(), 6);

    auto* slider = Create("Slider")->AddComponent<engine::Slider>();
    slider->maxValue = 100;
    slider->value = 30;
    control->reverseSliderValue = true;
    control->OnSliderValueControl(slider);
    // Reversed against a maximum of 100: 100 - 30 = 70, and likewise 100 - 25 = 75 for the bound
    // call below.
    EXPECT_FLOAT_EQ(control->targetPercentValue, 70);

    // Wired as a scene wires it: the slider's change calls the control by name with the slider.
    engine::EventBinding binding;
    binding.target = root;
    binding.method = "OnSliderValueControl";
    // Passed as the engine's base object type, so the method called by name receives the slider
    // itself.
    binding.argument = engine::Variant(static_cast<engine::Object*>(slider));
    slider->onValueChanged.bindings.push_back(binding);
    slider->SetValue(25);
    EXPECT_FLOAT_EQ(control->targetPercentValue, 75);
    // And the pose re-applied by name, at once with the immediate flag.
    control->immediatelyFlag = true;
    control->currentPercentValue = 20;
    // No frame is stepped after this call, so the value of 2, 20 percent of 10, must be set inside
    // it.
    root->SendMessage("SetTargetPercentValue");
    EXPECT_FLOAT_EQ(a->GetCurrentValue(), 2);
    EXPECT_FLOAT_EQ(b->GetCurrentValue(), 2);
}

}  // namespace
