// The mission node graph: starting children, completing, sibling steps, the three bare kinds.
#include "levels/mission_node.h"

#include <gtest/gtest.h>

#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "framework/core/notification_center.h"
#include "levels/crane/button_check_node.h"
#include "levels/crane/fold_crane_node.h"
#include "levels/no_use_node.h"
#include "levels/node_start.h"
#include "levels/success_node.h"
#include "tests/levels/park/test_level.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/machines/crane_control.h"
#include "vehicles/user_vehicles.h"

namespace {

// Where probes record their starts. It points at the running test's own list between SetUp and
// TearDown and is null otherwise, so a probe must check it before writing.
std::vector<std::string>* startLog = nullptr;

// A working node that waits for the test to complete it and records when it starts.
class ProbeNode : public MissionNode {
    ENGINE_COMPONENT(ProbeNode, MissionNode)
public:
    // Logs the name before calling the base, because the base call may start children or siblings
    // before it returns. Logged afterwards, a group would appear behind its own children instead
    // of in front of them.
    void MissionStart() override {
        if (startLog) startLog->push_back(nodeName);
        MissionNode::MissionStart();
    }
};
ENGINE_REGISTER(ProbeNode)
void ProbeNode::Reflect(engine::TypeBuilder<ProbeNode>&) {}

class MissionNodeTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        startLog = &started;
        root = Create("Root");
    }
    // The log pointer is cleared before the scene goes down, so a node started during the teardown
    // writes nothing and the pointer never outlives the list, which is a member of this fixture.
    void TearDown() override {
        startLog = nullptr;
        SceneFixture::TearDown();
    }
    // Creates an object carrying one node, under the given parent or else under root. Siblings
    // stand in the order of the calls, and the jump tests rely on this: the first Node call gives
    // index 0, the second index 1.
    template <typename T = ProbeNode>
    T* Node(const std::string& name, engine::GameObject* parent = nullptr) {
        auto* object = Create(name);
        object->transform->SetParent((parent ? parent : root)->transform);
        auto* node = object->AddComponent<T>();
        node->nodeName = name;
        return node;
    }
    // Counts the "MissionComplete" posts made while `run` executes. Each call registers a fresh
    // counter, so wins from an earlier call are not included in the result.
    int WinsAfter(const std::function<void()>& run) {
        auto* counter = Create("Counter")->AddComponent<park_test::WinCounter>();
        NotificationCenter::DefaultCenter()->AddObserver(counter, "MissionComplete");
        run();
        return counter->wins;
    }

    engine::GameObject* root = nullptr;
    std::vector<std::string> started;
};

// From B (index 1) of A, B, C, NEXT starts C and BACK starts A, while JUMP takes JumpTo as a
// zero-based sibling index. A target outside 0 to 2 starts nothing: 3 equals the child count and
// is already one too far, and there is no wrapping round at either end.
TEST_F(MissionNodeTest, Jump_StartsTheChosenSiblingOrNothing) {
    struct Case {
        const char* label;
        MissionNode::JumpType jump;
        int from;
        int jumpTo;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"next", MissionNode::JumpType::NEXT, 1, 0, {"C"}},
        {"next on the last", MissionNode::JumpType::NEXT, 2, 0, {}},
        {"back", MissionNode::JumpType::BACK, 1, 0, {"A"}},
        {"back on the first", MissionNode::JumpType::BACK, 0, 0, {}},
        {"jump", MissionNode::JumpType::JUMP, 0, 2, {"C"}},
        {"jump to the count", MissionNode::JumpType::JUMP, 0, 3, {}},
        {"jump below zero", MissionNode::JumpType::JUMP, 2, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Every case gets a new world, so root has to be created again before the nodes: the
        // fixture's root belongs to the world just replaced.
        MakeWorld(testing_support::SourceDir() + "/content");
        root = Create("Root");
        MissionNode* nodes[] = {Node("A"), Node("B"), Node("C")};
        nodes[c.from]->jumpType = c.jump;
        nodes[c.from]->JumpTo = c.jumpTo;
        started.clear();
        nodes[c.from]->MissionComplete();
        EXPECT_EQ(started, c.expected);
    }
}

TEST_F(MissionNodeTest, StartAndComplete_RenameTheObjectAndTrackActivity) {
    auto* node = Node("Park");
    // Node() has already named the object "Park", so it is given another name first; otherwise the
    // check could not tell whether MissionInit renamed it.
    node->gameObject->SetName("Template");
    node->MissionInit();
    EXPECT_EQ(node->gameObject->Name(), "Park");
    node->MissionStart();
    EXPECT_TRUE(node->isActive);
    EXPECT_EQ(node->gameObject->Name(), "Park--Running...");
    node->MissionComplete();
    EXPECT_FALSE(node->isActive);
    EXPECT_EQ(node->gameObject->Name(), "Park--Done");
}

TEST_F(MissionNodeTest, Parent_StartsFirstChildOrAllInParallel) {
    auto* group = Node("Group");
    group->isParent = true;
    Node("One", group->gameObject);
    Node("Two", group->gameObject);
    // A child object without a node, which a parallel start has to pass over without failing.
    Create("NoNode")->transform->SetParent(group->transform);
    group->MissionStart();
    EXPECT_EQ(started, (std::vector<std::string>{"Group", "One"}));

    started.clear();
    // The group is started a second time without being completed: now both children start, in
    // child order, and "One" starts again although it is already running.
    group->isParallel = true;
    group->MissionStart();
    EXPECT_EQ(started, (std::vector<std::string>{"Group", "One", "Two"}));
}

// The children start before the group completes itself, hence "After" comes last in the log.
// Completing the group does not complete its children: both remain active.
TEST_F(MissionNodeTest, ParallelAutoCompleteParent_StartsItsNextSiblingWhileChildrenRun) {
    auto* group = Node("Group");
    group->isParent = group->isParallel = group->isAutoComplete = true;
    auto* one = Node("One", group->gameObject);
    auto* two = Node("Two", group->gameObject);
    Node("After");
    group->MissionStart();
    EXPECT_EQ(started, (std::vector<std::string>{"Group", "One", "Two", "After"}));
    EXPECT_TRUE(one->isActive);
    EXPECT_TRUE(two->isActive);
    EXPECT_FALSE(group->isActive);
}

// With isCompleteParent the child completes its parent first, and only then moves on to its own
// next sibling. The parent's completion starts "GroupNext", so that name precedes "ChildNext".
TEST_F(MissionNodeTest, CompleteParent_ChainsTheParentBeforeTheChild) {
    auto* group = Node("Group");
    auto* child = Node("Child", group->gameObject);
    child->isCompleteParent = true;
    Node("ChildNext", group->gameObject);
    Node("GroupNext");
    child->MissionComplete();
    EXPECT_EQ(started, (std::vector<std::string>{"GroupNext", "ChildNext"}));
    EXPECT_EQ(group->gameObject->Name(), "Group--Done");
}

// Only probes write to the log, so "Skip" itself is missing from it. "Before" stands there to show
// that the chain moves forward and not to the first sibling.
TEST_F(MissionNodeTest, NoUseNode_CompletesAtOnceAndKeepsTheChain) {
    Node("Before");
    auto* skip = Node<NoUseNode>("Skip");
    Node("After");
    skip->MissionStart();
    EXPECT_EQ(started, (std::vector<std::string>{"After"}));
    EXPECT_EQ(skip->gameObject->Name(), "Skip--Done");
}

// Without auto-complete the two starts post 1 and 0 times. Auto-complete adds one post to each
// start, giving 2 and then 1: the start's own post happens once, the completion's post every time.
TEST_F(MissionNodeTest, SuccessNode_PostsOnFirstStartOnlyAndTwiceWithAutoComplete) {
    auto* plain = Node<SuccessNode>("Win");
    EXPECT_EQ(WinsAfter([&] { plain->MissionStart(); }), 1);
    EXPECT_EQ(WinsAfter([&] { plain->MissionStart(); }), 0);

    auto* automatic = Node<SuccessNode>("AutoWin");
    automatic->isAutoComplete = true;
    EXPECT_EQ(WinsAfter([&] { automatic->MissionStart(); }), 2);
    EXPECT_EQ(WinsAfter([&] { automatic->MissionStart(); }), 1);
}

// No MissionStart call here: stepping the frames is enough. The checks fall on both sides of the
// 50 ms delay, with nothing started after 4 steps (0.04 s) and "First" started after 7 (0.07 s).
TEST_F(MissionNodeTest, NodeStart_StartsItselfAndCompletesAfterFiftyMilliseconds) {
    auto* start = Node<NodeStart>("Begin");
    start->gameObject->SetName("Template");
    Node("First");
    Step(1, 0.01);
    EXPECT_EQ(start->gameObject->Name(), "Begin--Running...");
    EXPECT_TRUE(started.empty());
    Step(3, 0.01);
    EXPECT_TRUE(started.empty());
    Step(3, 0.01);
    EXPECT_EQ(started, (std::vector<std::string>{"First"}));
    EXPECT_EQ(start->gameObject->Name(), "Begin--Done");
    EXPECT_FALSE(start->doOnce);
}

TEST_F(MissionNodeTest, RestoredSettings_ReadJumpTypeByExactNameAndRenameTheObject) {
    auto* node = Node("Step");
    node->SetExData({{"jumpType", "MissionNode+JumpType", "JUMP"}, {"nodeName", "System.String", "Park"}});
    EXPECT_EQ(node->jumpType, MissionNode::JumpType::JUMP);
    EXPECT_EQ(node->nodeName, "Park");
    EXPECT_EQ(node->gameObject->Name(), "Park");
    // Enum names are matched with their case: "back" is not BACK, so the field keeps its earlier
    // value, JUMP.
    node->SetExData({{"jumpType", "MissionNode+JumpType", "back"}});
    EXPECT_EQ(node->jumpType, MissionNode::JumpType::JUMP);

    node->isParallel = true;
    node->JumpTo = 4;
    // GetExData writes the node's current fields into dataList, so the values are set beforehand.
    // The entries are checked by index, which makes their order part of what is tested, and the
    // same list then restores a second node.
    node->GetExData();
    ASSERT_EQ(node->dataList.size(), 8u);
    const char* keys[] = {"jumpType", "JumpTo", "isParent", "isParallel", "isAutoComplete", "isCompleteParent", "nodeName", "useJump"};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(node->dataList[i].Name, keys[i]);
    EXPECT_EQ(node->dataList[0].ToString(), "(jumpType,MissionNode+JumpType, JUMP)");

    auto* copy = Node("Copy");
    copy->SetExData(node->dataList);
    EXPECT_EQ(copy->jumpType, MissionNode::JumpType::JUMP);
    EXPECT_EQ(copy->JumpTo, 4);
    EXPECT_TRUE(copy->isParallel);
    EXPECT_FALSE(Logged().Contains("Set Value Error"));
}

// A goes on to B and B goes back to A, both completing as soon as they start, so the calls would
// nest without end. MissionStart has to return for the log check to be reached at all.
TEST_F(MissionNodeTest, LoopingContent_IsStoppedWithALogLineInsteadOfOverflowing) {
    auto* a = Node<NoUseNode>("A");
    auto* b = Node<NoUseNode>("B");
    b->jumpType = MissionNode::JumpType::BACK;
    a->MissionStart();
    EXPECT_TRUE(Logged().Contains("Mission chain loops without end"));
}

TEST_F(MissionNodeTest, NodeWithoutParent_LogsInsteadOfJumping) {
    // Created directly and not through Node(), which would put it under root: a node without a
    // parent has no siblings to jump to.
    auto* lonely = Create("Lonely")->AddComponent<ProbeNode>();
    lonely->MissionComplete();
    EXPECT_TRUE(Logged().Contains("has no parent object"));
}

TEST_F(MissionNodeTest, FoldCraneNode_CompletesOneSecondAfterItsStart) {
    auto* fold = Node<FoldCraneNode>("Fold");
    Node("After");
    fold->MissionStart();
    // The checks stand at 0.9 s and 1.1 s, either side of the one-second delay, leaving room for
    // the 0.05 s steps.
    StepSeconds(0.9, 0.05);
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(fold->isActive);
    StepSeconds(0.2, 0.05);
    EXPECT_EQ(started, std::vector<std::string>{"After"});
    EXPECT_FALSE(fold->isActive);
}

TEST_F(MissionNodeTest, ButtonCheckNode_WaitsForTheDrivenCraneToUnfoldOrForDoOver) {
    engine::GameObject* truck = Create("CraneTruck");
    engine::GameObject* craneObject = Create("Crane");
    craneObject->transform->SetParent(truck->transform, false);
    auto* crane = craneObject->AddComponent<CraneControl>();
    // The driven vehicle must be set before MissionStart, after which the node is expected to hold
    // the crane found on the truck's child object.
    UserVehicles::GetSington()->nowUserCar = truck;
    auto* check = Node<ButtonCheckNode>("Check");
    Node("After");
    check->MissionStart();
    EXPECT_EQ(check->craneControl.Get(), crane) << "the driven vehicle's crane";
    StepSeconds(0.5, 0.05);
    EXPECT_TRUE(started.empty()) << "folded: the node waits";
    crane->inOpenState = true;
    Step(1, 0.05);
    EXPECT_EQ(started, std::vector<std::string>{"After"});
    EXPECT_FALSE(check->doOnce);
    crane->inOpenState = false;
    crane->inOpenState = true;
    // The crane is still open during these two frames, yet "After" must not be started a second
    // time.
    Step(2, 0.05);
    EXPECT_EQ(started.size(), 1u) << "once only";

    // Bound in content: completes at once.
    started.clear();
    auto* other = Node<ButtonCheckNode>("Other");
    Node("Last");
    // The first crane is still open, so the driven vehicle is cleared to keep it from completing
    // this node; no frame is stepped either, which leaves DoOver to do it.
    UserVehicles::GetSington()->nowUserCar = nullptr;
    other->MissionStart();
    other->DoOver();
    EXPECT_EQ(started, std::vector<std::string>{"Last"});
}

}  // namespace
