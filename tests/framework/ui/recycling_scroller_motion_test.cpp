// The recycling list's motion: jumps to a data index at once and eased, the tween's timing and
// callbacks, snapping after drags with inertia (also with the game paused), and the drag-end
// event's centre item.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event_data.h"
#include "framework/ui/recycling_scroller.h"
#include "tests/framework/ui/list_controls_test_support.h"

using namespace engine;
using Position = RecyclingScroller::CellViewPositionEnum;
using Tween = RecyclingScroller::TweenType;

namespace {

// Moves a list of cells through JumpToDataIndex, Snap, simulated drags and set velocities, then
// checks where ScrollPosition comes to rest. Unless a case changes it, the list has 20 cells of
// 100 with 10 between them in a view of 450, so cell i starts at 110 * i and the content is 2190
// long. The snapping tests record cell indices in snaps and centre items in dragEnds, and Settle
// steps until a snap has been reported and the list rests. The easing curves are checked on their
// own, without a list.
class RecyclingScrollerMotionTest : public testing_support::RecyclingScrollerFixture {
protected:
    void TearDown() override {
        // timeScale is static, so a test that stops early at a failed ASSERT while it is 0 would
        // freeze the tests after it.
        Time::timeScale = 1;
        RecyclingScrollerFixture::TearDown();
    }
    // A snapping list: the cell under the view's centre glides, linearly over 0.2 s, until its
    // centre is at the view's centre.
    void BuildSnappingList(int cells = 20) {
        BuildList({.cells = cells}, [](RecyclingScroller& l) {
            l.snapping = true;
            l.snapVelocityThreshold = 30;
            l.snapWatchOffset = 0.5f;
            l.snapJumpToOffset = 0.5f;
            l.snapCellCenterOffset = 0.5f;
            l.snapUseCellSpacing = false;
            l.snapTweenType = Tween::linear;
            l.snapTweenTime = 0.2f;
        });
        list->scrollerSnapped = [this](RecyclingScroller*, int cellIndex, int dataIndex) {
            snaps.push_back(cellIndex);
            EXPECT_EQ(dataIndex, cellIndex % source.count);
            EXPECT_TRUE(scroll->inertia) << "inertia is back before the snap is reported";
        };
        list->DragEndEvent.AddListener([this](int item) { dragEnds.push_back(item); });
    }
    // Steps until the list rests (no velocity, no tween) or the seconds run out.
    void Settle(double seconds = 10) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            Step();
            // An empty snaps keeps the loop going through moments of rest before the snap begins.
            // If none ever comes, the loop runs out its seconds and returns without failing, so a
            // caller has to check snaps itself.
            if (scroll->Velocity() == Vector2{} && !list->IsTweening() && !snaps.empty()) return;
        }
    }
    // Calls the handler with blank event data and no drag before it, so the motion comes from
    // SetVelocity or from where the list stands.
    void EndDrag() {
        PointerEventData data;
        list->OnEndDrag(data);
    }
    // The centre of the cell under the view's centre, as an offset from the view's centre.
    float CentredCellOffset() {
        // 225 is half the 450 view and the 50 below is half a 100 cell. At position 45 the centre
        // is 270, in cell 2, and 220 + 50 - 270 gives 0.
        float centre = list->ScrollPosition() + 225;
        int cell = list->GetCellViewIndexAtPosition(centre);
        return list->GetScrollPositionForCellViewIndex(cell, Position::Before) + 50 - centre;
    }

    std::vector<int> snaps;
    std::vector<int> dragEnds;
};

TEST_F(RecyclingScrollerMotionTest, JumpToDataIndex_Defaults_MoveAtOnceToTheLeadingEdgeLessSpacing) {
    BuildList({});
    struct Case {
        int dataIndex;
        float expected;
    };
    // Cell i starts at 110 * i and the jump stops one spacing earlier: cell 5 gives 550 - 10 =
    // 540. Cell 0 has no spacing before it and stays at 0; index 25, past the last cell, comes out
    // at 2070.
    const Case cases[] = {{0, 0}, {1, 100}, {5, 540}, {19, 2080}, {25, 2070}};
    for (const Case& c : cases) {
        bool completed = false;
        list->JumpToDataIndex(c.dataIndex, 0, 0, true, Tween::immediate, 0, [&] {
            completed = true;
            EXPECT_FLOAT_EQ(list->ScrollPosition(), c.expected) << "completion after the final position";
        });
        EXPECT_TRUE(completed) << c.dataIndex;
        EXPECT_FLOAT_EQ(list->ScrollPosition(), c.expected) << c.dataIndex;
        list->JumpToDataIndex(0);
        list->JumpToDataIndex(c.dataIndex);
        EXPECT_FLOAT_EQ(list->ScrollPosition(), c.expected) << c.dataIndex;
        Step();
    }
}

TEST_F(RecyclingScrollerMotionTest, JumpToDataIndex_ImmediateForm_GoesToEitherEdge) {
    BuildList({});
    struct Case {
        Position position;
        bool useSpacing;
        float expected;
    };
    // Cell 5 spans 550 to 650, and using the spacing moves either edge outwards by 10.
    const Case cases[] = {{Position::Before, true, 540},
                          {Position::After, true, 660},
                          {Position::Before, false, 550},
                          {Position::After, false, 650}};
    for (const Case& c : cases) {
        list->JumpToDataIndex(5, c.position, c.useSpacing);
        EXPECT_FLOAT_EQ(list->ScrollPosition(), c.expected) << static_cast<int>(c.position) << c.useSpacing;
    }
}

// Six looping cells: the copies of a data index start 660 apart.
TEST_F(RecyclingScrollerMotionTest, JumpToDataIndex_OnALoop_GoesToTheNearestCopyAndTiesGoLater) {
    BuildList({.cells = 6, .loop = true});
    Step();
    struct Case {
        float from;
        int dataIndex;
        float expected;
    };
    // The copies of cell 0 start at 0, 660 and 1320, those of cell 2 at 220, 880 and 1540. From
    // 650 the distances to cell 2 are 430, 230 and 890, so 880 wins, less 10 of spacing.
    const Case cases[] = {
        {650, 2, 880 - 10},  // the middle copy is nearest
        {330, 0, 660 - 10},  // halfway between the first two copies: the later one
        {990, 0, 1320 - 10},  // halfway between the last two copies: the last one
    };
    for (const Case& c : cases) {
        list->SetScrollPosition(c.from);
        Step();
        // Makes sure the loop has not carried the position to another copy during the frame, which
        // would change the nearest one.
        ASSERT_FLOAT_EQ(list->ScrollPosition(), c.from);
        list->JumpToDataIndex(c.dataIndex);
        EXPECT_FLOAT_EQ(list->ScrollPosition(), c.expected) << c.from << " " << c.dataIndex;
        Step();
    }
}

TEST_F(RecyclingScrollerMotionTest, Tween_StartsAtItsStartAndEndsExactlyAtItsEnd) {
    for (float timeScale : {1.0f, 0.0f}) {
        MakeWorld(testing_support::SourceDir() + "/content");
        // source outlives the world, so its counters and raw cellTemplate pointer are cleared
        // along with it.
        source = {};
        BuildList({});
        Time::timeScale = timeScale;
        std::vector<bool> tweening;
        list->scrollerTweeningChanged = [&](RecyclingScroller*, bool value) { tweening.push_back(value); };
        int completions = 0;
        list->JumpToDataIndex(5, 0, 0, true, Tween::linear, 0.2f, [&] {
            ++completions;
            EXPECT_FLOAT_EQ(list->ScrollPosition(), 540);
        });
        EXPECT_TRUE(list->IsTweening());
        EXPECT_FLOAT_EQ(list->ScrollPosition(), 0) << "the first step is the start";
        std::vector<float> positions;
        for (int frame = 0; frame < 30 && list->IsTweening(); ++frame) {
            Step();
            positions.push_back(list->ScrollPosition());
        }
        EXPECT_FALSE(list->IsTweening()) << timeScale;
        EXPECT_EQ(completions, 1) << timeScale;
        EXPECT_EQ(tweening, (std::vector<bool>{true, false})) << timeScale;
        // 0.2 s at 60 frames a second is 12 steps; up to two more allow for rounding of the clock.
        ASSERT_GE(positions.size(), 12u);
        EXPECT_LE(positions.size(), 14u);
        EXPECT_NEAR(positions[0], 540 / 12.0f, 1) << "linear steps of one frame each";
        for (size_t i = 1; i < positions.size(); ++i) EXPECT_GE(positions[i], positions[i - 1]);
        EXPECT_FLOAT_EQ(positions.back(), 540);
        Time::timeScale = 1;
    }
}

TEST_F(RecyclingScrollerMotionTest, Tween_OfNoTime_BehavesAsAnImmediateJump) {
    BuildList({});
    std::vector<bool> tweening;
    list->scrollerTweeningChanged = [&](RecyclingScroller*, bool value) { tweening.push_back(value); };
    bool completed = false;
    list->JumpToDataIndex(3, 0, 0, true, Tween::easeOutBounce, 0, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 320);
    // With no time to run, the tween does not report true first, just the closing false.
    EXPECT_EQ(tweening, (std::vector<bool>{false}));
}

// Both tweens step in the same frames on one shared clock; each completes once, and the list
// ends where the last one to complete put it.
TEST_F(RecyclingScrollerMotionTest, Tween_ASecondJumpDoesNotStopTheFirst) {
    BuildList({});
    std::vector<float> completedAt;
    list->JumpToDataIndex(5, 0, 0, true, Tween::linear, 0.2f, [&] { completedAt.push_back(540); });
    Step(3);
    list->JumpToDataIndex(10, 0, 0, true, Tween::linear, 0.2f, [&] { completedAt.push_back(1090); });
    StepSeconds(1);
    ASSERT_EQ(completedAt.size(), 2u);
    EXPECT_NE(completedAt[0], completedAt[1]);
    // Which tween completes last is left open; the final position has to be the one its callback
    // recorded.
    EXPECT_FLOAT_EQ(list->ScrollPosition(), completedAt.back());
    EXPECT_FALSE(list->IsTweening());
}

TEST_F(RecyclingScrollerMotionTest, Drag_WithInertia_ComesToRestOnACentredCell) {
    struct Case {
        float timeScale;
        Vector2 drag;
    };
    const Case cases[] = {{1, {-300, 0}}, {0, {-300, 0}}, {1, {-120, 0}}, {0, {-700, 0}}};
    for (const Case& c : cases) {
        MakeWorld(testing_support::SourceDir() + "/content");
        source = {};
        snaps.clear();
        dragEnds.clear();
        BuildSnappingList();
        Time::timeScale = c.timeScale;
        // Starts at the screen's centre, where the list is. A drag to the left raises the scroll
        // position, and the 15 frames after it, 0.25 s, cover its 0.2 s.
        EventSystem::SimulateDrag(Vector2{640, 360}, c.drag, 0.2f);
        Step(15);
        EXPECT_GT(list->ScrollPosition(), 50) << "the content followed the drag";
        Settle();
        std::string label = "scale " + std::to_string(c.timeScale) + " drag " + std::to_string(c.drag.x);
        ASSERT_EQ(snaps.size(), 1u) << label;
        EXPECT_NEAR(CentredCellOffset(), 0, 0.05f) << label;
        EXPECT_EQ(list->GetCellViewIndexAtPosition(list->ScrollPosition() + 225), snaps[0]) << label;
        // The expected item counts in data sets of 4: a snap to cell 7 gives (2 + 7) % 4 = 1.
        EXPECT_EQ(dragEnds, (std::vector<int>{(2 + snaps[0]) % 4})) << label;
        EXPECT_EQ(list->centerDestNumber(), (2 + snaps[0]) % 4) << label;
        EXPECT_TRUE(scroll->inertia) << label;
        EXPECT_EQ(scroll->Velocity(), (Vector2{0, 0})) << label;
        Step(30);
        EXPECT_EQ(snaps.size(), 1u) << label << ": it stays snapped";
        Time::timeScale = 1;
    }
}

TEST_F(RecyclingScrollerMotionTest, ManyDragEndsDuringAFling_LeadToOneSnap) {
    BuildSnappingList();
    scroll->SetVelocity({-1500, 0});
    for (int i = 0; i < 4; ++i) {
        EndDrag();
        Step(2);
        // Above snapVelocityThreshold, 30, no snap may start, so none of the drag ends can have
        // snapped yet.
        ASSERT_GT(std::fabs(list->LinearVelocity()), 30) << "still fast";
    }
    EXPECT_TRUE(snaps.empty());
    Settle();
    EXPECT_EQ(snaps.size(), 1u);
    Step(60);
    EXPECT_EQ(snaps.size(), 1u);
    EXPECT_NEAR(CentredCellOffset(), 0, 0.05f);
}

TEST_F(RecyclingScrollerMotionTest, DragEndDuringASnapJump_IsIgnored) {
    BuildSnappingList();
    // At 300 the view's centre is 525, in cell 4, whose own centre is 490; the snap therefore has
    // to glide back to 265, which leaves time to interrupt it.
    list->SetScrollPosition(300);
    Step();
    list->Snap();
    Step(2);
    ASSERT_TRUE(list->IsTweening());
    scroll->SetVelocity({-1500, 0});
    EndDrag();
    Settle();
    Step(60);
    EXPECT_EQ(snaps.size(), 1u);
    EXPECT_TRUE(scroll->inertia);
}

TEST_F(RecyclingScrollerMotionTest, SnapDuringASnapJump_KeepsTheListsInertia) {
    BuildSnappingList();
    list->SetScrollPosition(300);
    Step();
    list->Snap();
    Step(2);
    // Inertia is off during the jump; a second Snap that took this for the list's own setting
    // would leave it off afterwards.
    list->Snap();
    Settle();
    Step(30);
    EXPECT_TRUE(scroll->inertia);
}

TEST_F(RecyclingScrollerMotionTest, SwitchedOffDuringASnapJump_ComesBackReadyToSnap) {
    BuildSnappingList();
    list->SetScrollPosition(300);
    Step();
    list->Snap();
    Step(2);
    ASSERT_TRUE(list->IsTweening());
    // Deactivating the view cuts the tween short, so both inertia and the readiness to snap must
    // come back without its completion.
    view->SetActive(false);
    Step();
    view->SetActive(true);
    Step();
    EXPECT_TRUE(scroll->inertia);
    EXPECT_FALSE(list->IsTweening());
    EXPECT_TRUE(snaps.empty()) << "the cut-short jump reports nothing";
    EndDrag();
    Settle();
    EXPECT_EQ(snaps.size(), 1u) << "drag ends snap again";
    EXPECT_NEAR(CentredCellOffset(), 0, 0.05f);
}

TEST_F(RecyclingScrollerMotionTest, CentreItem_CountsWithinOneDataSet) {
    struct Case {
        int cells;
        int repeats;
        int snapCell;
        int expected;  // -1: no whole data set, no event
    };
    // 20 cells in 5 repeats make sets of 4, and the item is (snapCell + 2) % 4: cell 18 gives 0,
    // cell 3 gives 1. 3 cells in 5 repeats make no whole set, and 0 repeats make none either.
    const Case cases[] = {{20, 5, 18, 0}, {20, 5, 3, 1}, {20, 5, 0, 2}, {3, 5, 1, -1}, {20, 0, 4, -1}};
    for (const Case& c : cases) {
        MakeWorld(testing_support::SourceDir() + "/content");
        source = {};
        snaps.clear();
        dragEnds.clear();
        BuildSnappingList(c.cells);
        list->dataNumberMuti = c.repeats;
        list->snapWatchOffset = 0;
        list->snapJumpToOffset = 0;
        list->snapCellCenterOffset = 0;
        // An immediate jump reports the snap inside Snap, so the checks need no frame in between.
        list->snapTweenType = Tween::immediate;
        list->JumpToDataIndex(c.snapCell, Position::Before, false);
        // One unit past the start of the cell, so that the watched point is inside it and not on
        // its edge.
        list->SetScrollPosition(list->ScrollPosition() + 1);
        list->Snap();
        ASSERT_EQ(snaps, (std::vector<int>{c.snapCell})) << c.cells << " " << c.snapCell;
        EXPECT_EQ(list->centerDestNumber(), c.expected) << c.cells << " " << c.repeats;
        if (c.expected < 0) EXPECT_TRUE(dragEnds.empty());
        else EXPECT_EQ(dragEnds, (std::vector<int>{c.expected})) << c.cells << " " << c.snapCell;
    }
}

TEST_F(RecyclingScrollerMotionTest, SnapWatchOffset_IsClampedToTheView) {
    struct Case {
        float watchOffset;
        int cell;
    };
    // From position 0 the watched point is 450 * offset: 0.5 gives 225, in cell 2 (220 to 320),
    // and 1 gives 450, in cell 4 (440 to 540). -1 counts as 0 and 3 as 1.
    const Case cases[] = {{-1, 0}, {0, 0}, {0.5f, 2}, {1, 4}, {3, 4}};
    for (const Case& c : cases) {
        MakeWorld(testing_support::SourceDir() + "/content");
        source = {};
        snaps.clear();
        BuildSnappingList();
        list->snapWatchOffset = c.watchOffset;
        list->Snap();
        Settle();
        EXPECT_EQ(snaps, (std::vector<int>{c.cell})) << c.watchOffset;
    }
}

TEST_F(RecyclingScrollerMotionTest, Snap_OnAnEmptyList_DoesNothing) {
    BuildSnappingList(0);
    list->Snap();
    Step(20);
    EXPECT_TRUE(snaps.empty());
    EXPECT_TRUE(scroll->inertia);
}

TEST_F(RecyclingScrollerMotionTest, Start_MovesToTheEndOneSecondLater) {
    BuildList({});
    list->start();
    StepSeconds(0.9);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
    StepSeconds(0.2);
    // The content of 2190 less the view of 450 is 1740, which lies in cell 15, from 1650 to 1750.
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 1740);
    EXPECT_EQ(list->StartCellViewIndex(), 15);
}

TEST(RecyclingScrollerEase, Kinds_FollowTheirCurves) {
    struct Case {
        Tween kind;
        float t;
        float expected;
    };
    // Values for a run from 0 to 1. Linear at 1.5 stays at 1, while easeInExpo at 0 and
    // easeOutExpo at 1 miss their ends by 2^-10, easeInBack dips below 0 and easeOutBack rises
    // above 1.
    const Case cases[] = {
        {Tween::linear, 0.5f, 0.5f},           {Tween::linear, 1.5f, 1},
        {Tween::easeInQuad, 0.5f, 0.25f},      {Tween::easeOutQuad, 0.5f, 0.75f},
        {Tween::easeInOutQuad, 0.25f, 0.125f}, {Tween::easeInOutQuad, 0.75f, 0.875f},
        {Tween::easeInCubic, 0.5f, 0.125f},    {Tween::easeOutCubic, 0.5f, 0.875f},
        {Tween::easeInOutCubic, 0.25f, 0.0625f}, {Tween::easeInQuart, 0.5f, 0.0625f},
        {Tween::easeOutQuart, 0.5f, 0.9375f},  {Tween::easeInQuint, 0.5f, 0.03125f},
        {Tween::easeOutQuint, 0.5f, 0.96875f}, {Tween::easeInSine, 1, 1},
        {Tween::easeOutSine, 0.5f, 0.70710678f}, {Tween::easeInOutSine, 0.5f, 0.5f},
        {Tween::easeInExpo, 0, 0.0009765625f}, {Tween::easeOutExpo, 1, 0.99902344f},
        {Tween::easeInCirc, 1, 1},             {Tween::easeOutCirc, 0, 0},
        {Tween::easeOutBounce, 0.5f, 0.765625f}, {Tween::easeInBounce, 0.5f, 0.234375f},
        {Tween::easeInOutBounce, 0.25f, 0.1171875f}, {Tween::easeInBack, 0.5f, -0.0876975f},
        {Tween::easeOutBack, 0.5f, 1.0876975f}, {Tween::easeInOutBack, 0.25f, -0.0996818f},
        {Tween::easeInElastic, 0, 0},          {Tween::easeInElastic, 1, 1},
        {Tween::easeOutElastic, 0.075f, 1},    {Tween::easeInOutElastic, 1, 1},
        {Tween::easeInOutElastic, 0, 0},       {Tween::spring, 1, 1},
        {Tween::spring, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RecyclingScroller::Ease(c.kind, 0, 1, c.t), c.expected, 1e-5f)
            << static_cast<int>(c.kind) << " at " << c.t;
    // Every kind spans start to end over its range.
    EXPECT_FLOAT_EQ(RecyclingScroller::Ease(Tween::easeInOutCubic, 100, 300, 1), 300);
    EXPECT_FLOAT_EQ(RecyclingScroller::Ease(Tween::easeOutQuad, 100, 300, 0), 100);
    // A falling range works the same way: a quarter of the way from 300 to 100 is 300 - 50 = 250.
    EXPECT_FLOAT_EQ(RecyclingScroller::Ease(Tween::easeInQuad, 300, 100, 0.5f), 250);
}

}  // namespace
