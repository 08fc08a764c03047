// The recycling list's layout: container length, visible range, padders, the pool, position
// queries, looping copies and jumps between them, the scrollbar rule, and the guards for empty,
// one-cell and zero-length lists.
#include "framework/ui/recycling_scroller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/event_system.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "tests/framework/ui/list_controls_test_support.h"

using namespace engine;
using Position = RecyclingScroller::CellViewPositionEnum;
using Direction = RecyclingScroller::ScrollDirectionEnum;
using Visibility = RecyclingScroller::ScrollbarVisibilityEnum;

namespace {

// Tests share a default layout from BuildList: 20 cells of 100 with spacing 10 in a 450 view, so
// cell i spans 110 * i to 110 * i + 100. Many expected numbers below follow from that. A Step
// comes between SetScrollPosition and any look at the cells, as the list lays them out during the
// frame.
class RecyclingScrollerTest : public testing_support::RecyclingScrollerFixture {
protected:
    // Reads the length along the scroll axis. A missing padder or LayoutElement gives -1, which no
    // real length equals, so a wrong name fails the comparison instead of passing as a padder of
    // length 0.
    float PadderLength(const std::string& name) {
        Transform* padder = container->Find(name);
        auto* element = padder ? padder->gameObject->GetComponent<LayoutElement>() : nullptr;
        if (!element) return -1;
        return list->scrollDirection == Direction::Horizontal ? element->minWidth : element->minHeight;
    }
    // Showing cells 4 to 9 and then 0 to 4 again leaves one cell in the pool.
    void ScrollAwayAndBack() {
        list->SetScrollPosition(540);
        Step();
        list->SetScrollPosition(0);
        Step();
    }
    // A missing padder counts as not shown, so false alone does not prove that the padder exists;
    // ContainerChildren, which lists it with "(off)", does.
    bool PadderShown(const std::string& name) {
        Transform* padder = container->Find(name);
        return padder && padder->gameObject->ActiveSelf();
    }
};

// 20 cells of 100 with spacing 10 in a 450-wide view: the running sums end at 2190.
TEST_F(RecyclingScrollerTest, HorizontalList_LaysOutTheVisibleCellsBetweenPadders) {
    BuildList({});
    EXPECT_EQ(container->gameObject->Name(), "Container");
    // 20 * 100 + 19 * 10 = 2190: no spacing follows the last cell.
    EXPECT_FLOAT_EQ(container->GetRect().width, 2190);
    EXPECT_FLOAT_EQ(list->ScrollSize(), 2190 - 450);
    EXPECT_EQ(VisibleCells(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(ContainerChildren(),
              (std::vector<std::string>{"First Padder(off)", "CellTemplate(Clone)", "CellTemplate(Clone)",
                                        "CellTemplate(Clone)", "CellTemplate(Clone)", "CellTemplate(Clone)",
                                        "Last Padder"}));
    EXPECT_FALSE(PadderShown("First Padder"));
    // Cell 4 spans 440 to 540 and is the last to reach into the view, so 2190 - 540 = 1650 is left
    // for the last padder.
    EXPECT_FLOAT_EQ(PadderLength("Last Padder"), 1650);
    EXPECT_TRUE(PadderShown("Last Padder"));
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(ScreenOffsetOf(i), 110.0f * i, 0.01f) << i;
    EXPECT_EQ(source.cellRequests, 5);
    EXPECT_EQ(LiveCellCopies(), 5);
    EXPECT_EQ(container->Find("Left Over"), nullptr);

    // The trailing edge of cell 4 at the view's start: cell 4 still counts as visible.
    list->SetScrollPosition(540);
    Step();
    // The view covers 540 to 990. Cell 8 ends at 980 and the gap behind a cell counts towards the
    // next one, so cell 9, which starts exactly at 990, is already shown.
    EXPECT_EQ(VisibleCells(), (std::vector<int>{4, 5, 6, 7, 8, 9}));
    // Cell 4 starts at 440 and the layout puts one spacing of 10 between the padder and the cell,
    // hence 430. At position 0 the padder is switched off, since that spacing would otherwise push
    // cell 0 off the edge.
    EXPECT_FLOAT_EQ(PadderLength("First Padder"), 430);
    EXPECT_FLOAT_EQ(PadderLength("Last Padder"), 2190 - 1090);
    EXPECT_TRUE(PadderShown("First Padder"));
    EXPECT_NEAR(ScreenOffsetOf(5), 10, 0.01f);
    EXPECT_NEAR(ScreenOffsetOf(9), 450, 0.01f);
    EXPECT_EQ(list->StartCellViewIndex(), 4);
    EXPECT_EQ(list->EndCellViewIndex(), 9);
    // Cells 0 to 3 went to the pool and came back out for 5 to 8; only cell 9 is new.
    EXPECT_EQ(source.cellRequests, 10);
    EXPECT_EQ(LiveCellCopies(), 6);
    EXPECT_EQ(PooledCells(), 0);

    list->SetScrollPosition(0);
    Step();
    EXPECT_EQ(VisibleCells(), (std::vector<int>{0, 1, 2, 3, 4}));
    // Cell 4 stays in place, 5 to 9 go to the pool and four of them return as cells 0 to 3. One is
    // left over and no new copy is made.
    EXPECT_EQ(PooledCells(), 1);
    EXPECT_EQ(LiveCellCopies(), 6);
}

TEST_F(RecyclingScrollerTest, VerticalList_ReloadShowsTheTopOrTheBottom) {
    BuildList({.direction = Direction::Vertical});
    EXPECT_FLOAT_EQ(container->GetRect().height, 2190);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
    EXPECT_EQ(VisibleCells(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_NEAR(ScreenOffsetOf(1), 110, 0.01f);

    // The argument runs from the start of the list, so 1 means its end, while
    // VerticalNormalizedPosition reads 1 at the top and 0 at the bottom.
    list->ReloadData(1);
    Step();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 2190 - 450);
    // At 1740 cell 14 has ended at 1640 and cell 15 ends at 1750, so 15 is the first one shown.
    EXPECT_EQ(VisibleCells(), (std::vector<int>{15, 16, 17, 18, 19}));
    EXPECT_NEAR(ScreenOffsetOf(19), 450 - 100, 0.05f);
}

TEST_F(RecyclingScrollerTest, PositionQueries_FollowTheRunningSumsAndTheLeadPadding) {
    BuildList({}, [](RecyclingScroller& l) { l.padding.left = 7; l.padding.right = 3; });
    EXPECT_FLOAT_EQ(container->GetRect().width, 2200);
    struct Case {
        int index;
        Position position;
        float expected;
    };
    // Before is a cell's leading edge and After its trailing edge, both moved by the left padding
    // of 7: cell 5 ends at 5 * 110 + 100 + 7 = 657. Cell 0 is the exception, as its Before is 0
    // and not 7, so that going to it shows the padding too. A negative index is treated as the
    // first cell.
    const Case positions[] = {
        {0, Position::Before, 0},   {0, Position::After, 107},   {1, Position::Before, 117},
        {5, Position::After, 657},  {19, Position::Before, 2097}, {19, Position::After, 2197},
        {20, Position::Before, 2080},  // past the end: the second-to-last trailing edge, unpadded
        {-3, Position::Before, 0},
    };
    for (const Case& c : positions)
        EXPECT_FLOAT_EQ(list->GetScrollPositionForCellViewIndex(c.index, c.position), c.expected)
            << c.index << " " << static_cast<int>(c.position);

    struct AtCase {
        float position;
        int cell;
    };
    // A trailing edge still belongs to its own cell and the gap after it to the next: cell 4 ends
    // at 540 + 7 = 547, so 547 gives 4 and 547.5 gives 5. Positions outside the content clamp to
    // the first or last cell.
    const AtCase atPositions[] = {{-5, 0}, {0, 0}, {107, 0}, {107.5f, 1}, {547, 4}, {547.5f, 5}, {2197, 19}, {1e6f, 19}};
    for (const AtCase& c : atPositions) EXPECT_EQ(list->GetCellViewIndexAtPosition(c.position), c.cell) << c.position;
}

TEST_F(RecyclingScrollerTest, EmptyAndOneCellLists_AnswerPositionQueriesSafely) {
    BuildList({.cells = 0});
    EXPECT_TRUE(VisibleCells().empty());
    // With no cells there are no running sums to search, so the answer has to be a plain 0.
    EXPECT_EQ(list->GetCellViewIndexAtPosition(300), 0);
    EXPECT_FLOAT_EQ(list->GetScrollPositionForCellViewIndex(3, Position::After), 0);
    EXPECT_FLOAT_EQ(list->GetScrollPositionForDataIndex(0, Position::Before), 0);
    EXPECT_EQ(list->StartDataIndex(), 0);
    EXPECT_EQ(list->EndDataIndex(), 0);

    source.count = 1;
    list->ReloadData();
    Step();
    EXPECT_EQ(VisibleCells(), (std::vector<int>{0}));
    // Past the only cell: its own trailing edge, never a read before the first offset.
    EXPECT_FLOAT_EQ(list->GetScrollPositionForCellViewIndex(1, Position::Before), 100);
    EXPECT_FLOAT_EQ(list->GetScrollPositionForCellViewIndex(5, Position::After), 100);
    // Index 3 does not exist, and one cell of 100 leaves nothing to scroll in a 450 view, so the
    // position stays at 0.
    list->JumpToDataIndex(3);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);

    // A list that becomes empty keeps its padders as they were and shows nothing.
    source.count = 0;
    list->ReloadData();
    Step();
    EXPECT_TRUE(VisibleCells().empty());
    EXPECT_FALSE(Logged().Contains("SmallList"));
}

TEST_F(RecyclingScrollerTest, ContentShorterThanTheView_KeepsTheViewAtItsStart) {
    BuildList({.cells = 3});
    // Three cells take 3 * 100 + 2 * 10 = 320, so the scroll size is 320 - 450 = -130. Dividing
    // 150 by that would give a normalized position of about -1.15; the list has to settle at 0
    // instead.
    EXPECT_LE(list->ScrollSize(), 0);
    list->SetScrollPosition(150);
    Step(3);
    Vector2 normalized = scroll->NormalizedPosition();
    EXPECT_TRUE(std::isfinite(normalized.x));
    EXPECT_FLOAT_EQ(normalized.x, 0);
    EXPECT_NEAR(container->ScreenRect().XMin(), static_cast<RectTransform*>(view->transform)->ScreenRect().XMin(), 0.01f);
    EXPECT_TRUE(std::isfinite(list->ScrollPosition()));
}

// Two cells of 100 do not cover a 450 view: the block is repeated into 8 cells, laid out three
// times; the view starts on the middle copy.
TEST_F(RecyclingScrollerTest, LoopingShortList_RepeatsTheBlockAndStartsOnTheMiddleCopy) {
    BuildList({.cells = 2, .spacing = 0, .loop = true});
    Step();
    EXPECT_FLOAT_EQ(container->GetRect().width, 2400);
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 800);
    // Cell 7's trailing edge touches the view's start, so it still counts as visible.
    EXPECT_EQ(list->StartCellViewIndex(), 7);
    // The view covers 800 to 1250 and cell 12 spans 1200 to 1300.
    EXPECT_EQ(list->EndCellViewIndex(), 12);
    EXPECT_NEAR(ScreenOffsetOf(8), 0, 0.05f);
}

// Six cells of 100, spacing 10: each copy is 660 long and the list jumps by 650 (one copy less
// one spacing); the triggers sit at 215 and 1315.
TEST_F(RecyclingScrollerTest, LoopingList_JumpsByOneCopyKeepingTheCellsAndTheFling) {
    struct Case {
        float from;
        float velocityX;  // content velocity: negative scrolls forward
        float expectedAfterJump;
        std::vector<int> dataShown;
    };
    // From 1320 the view shows cells 12 to 16; after the jump to 670 it shows 6 to 10, which are
    // the same data 0 to 4. From 210 it lands at 860, where cells 7 to 11 show data 1 to 5. Each
    // start lies 5 beyond its trigger.
    const Case cases[] = {
        {1320, -600, 1320 - 650, {0, 1, 2, 3, 4}},
        {210, 600, 210 + 650, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        // Each case gets a new world and source, so neither the position nor the request counts
        // carry over.
        MakeWorld(testing_support::SourceDir() + "/content");
        source = {};
        BuildList({.cells = 6, .loop = true});
        Step();
        // The reload scrolls to 0, which lies before the first trigger: one jump forward.
        EXPECT_FLOAT_EQ(list->ScrollPosition(), 650);
        list->SetScrollPosition(c.from);
        scroll->SetVelocity({c.velocityX, 0});
        Step();
        // The fling moves on by one frame of 1/60 second besides the jump. Content velocity and
        // scroll position have opposite signs, so -600 adds about 10 and the first case ends near
        // 680.
        float glide = -scroll->Velocity().x / 60;
        EXPECT_NEAR(list->ScrollPosition(), c.expectedAfterJump + glide, 2) << c.from;
        // The jump must not be taken for movement: 650 within one frame would read as a speed of
        // 39000. The 10 percent leaves room for the normal slowing down.
        EXPECT_NEAR(scroll->Velocity().x, c.velocityX, std::fabs(c.velocityX) * 0.1f) << c.from;
        std::vector<int> shown;
        // Cell indices count through all three copies, so the remainder by 6 gives the data index:
        // cell 7 shows data 1.
        for (int cell : VisibleCells()) shown.push_back(cell % 6);
        EXPECT_EQ(shown, c.dataShown) << c.from;
    }
}

// A drag carries the view past a jump trigger: the list keeps jumping back onto the middle copy
// while the finger holds it and after the fling, and always shows neighbouring cells.
TEST_F(RecyclingScrollerTest, LoopingList_DraggedPastATrigger_StaysOnTheMiddleCopy) {
    // Starting from 650, a drag of 700 to the left heads for about 1350, past the trigger at 1315,
    // and one to the right for about -50, before the trigger at 215.
    for (float dragX : {-700.0f, 700.0f}) {
        MakeWorld(testing_support::SourceDir() + "/content");
        source = {};
        BuildList({.cells = 6, .loop = true});
        Step();
        EventSystem::SimulateDrag(Vector2{640, 360}, {dragX, 0}, 0.3f);
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            std::vector<int> shown = VisibleCells();
            ASSERT_FALSE(shown.empty()) << dragX << " frame " << frame;
            for (size_t i = 1; i < shown.size(); ++i) ASSERT_EQ(shown[i], shown[i - 1] + 1) << dragX << " frame " << frame;
            // The drag lasts 0.3 seconds, about 18 frames, so from here on the finger is up. The
            // margin of 30 allows for movement within a frame before the jump answers it.
            if (frame > 25) {
                EXPECT_GE(list->ScrollPosition(), 215 - 30) << dragX << " frame " << frame;
                EXPECT_LE(list->ScrollPosition(), 1315 + 30) << dragX << " frame " << frame;
            }
        }
        EXPECT_EQ(scroll->Velocity(), (Vector2{0, 0})) << dragX;
        // Compares the drawn place of the first shown cell, taken from its neighbour one pitch of
        // 110 further on, with the place worked out from the scroll position. At 670, for example,
        // cell 6 starts at 660 and cell 7 is drawn at 100, and both sides give -10.
        EXPECT_NEAR(ScreenOffsetOf(list->StartCellViewIndex() + 1) - 110,
                    list->GetScrollPositionForCellViewIndex(list->StartCellViewIndex(), Position::Before) -
                        list->ScrollPosition(),
                    0.05f)
            << dragX << ": the cells sit where the scroll position says";
    }
}

TEST_F(RecyclingScrollerTest, SettingTheCurrentValue_ChangesNothing) {
    BuildList({});
    list->SetScrollPosition(300);
    // Lets the real move to 300 finish before the counting starts, or its own scroll report would
    // be counted.
    Step(2);
    int scrolledReports = 0;
    list->scrollerScrolled = [&](RecyclingScroller*, Vector2, float) { ++scrolledReports; };
    int sizeQueries = source.sizeQueries;
    int requests = source.cellRequests;
    list->SetScrollPosition(300);
    // Loop is already off. A reload here would ask the source for cell sizes again, which the
    // count of size queries would reveal.
    list->SetLoop(false);
    Step(2);
    EXPECT_EQ(scrolledReports, 0);
    EXPECT_EQ(source.sizeQueries, sizeQueries);
    EXPECT_EQ(source.cellRequests, requests);
}

TEST_F(RecyclingScrollerTest, RefreshActiveCellViews_RedrawsWithoutRecycling) {
    BuildList({});
    std::vector<RecyclingScrollerCellView*> shown;
    for (int i = 0; i < list->activeCellViews().Count; ++i) shown.push_back(list->activeCellViews()[i].Get());
    int requests = source.cellRequests;
    list->RefreshActiveCellViews();
    for (RecyclingScrollerCellView* cell : shown) EXPECT_EQ(static_cast<CountingCellView*>(cell)->refreshes, 1);
    EXPECT_EQ(source.cellRequests, requests);
    // The same objects must stay in the same slots, so code that holds a pointer to a shown cell
    // can keep using it after a refresh.
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(list->activeCellViews()[static_cast<int>(i)].Get(), shown[i]);
}

TEST_F(RecyclingScrollerTest, Callbacks_ReportRecyclingBeforeVisibilityWithIndicesSet) {
    BuildList({});
    // Holds copies of the fields taken during the call. The cell object that leaves as cell 0 can
    // come back from the pool as cell 5, so reading a kept pointer later would show the new
    // values.
    struct Seen {
        std::string what;
        int cellIndex;
        int dataIndex;
        bool active;
    };
    std::vector<Seen> seen;
    list->cellViewWillRecycle = [&](RecyclingScrollerCellView* c) {
        seen.push_back({"recycle", c->cellIndex, c->dataIndex, c->active});
    };
    list->cellViewVisibilityChanged = [&](RecyclingScrollerCellView* c) {
        seen.push_back({"visibility", c->cellIndex, c->dataIndex, c->active});
    };
    list->SetScrollPosition(110);  // cell 0 leaves, cell 5 enters
    Step();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].what, "recycle");
    EXPECT_EQ(seen[0].cellIndex, 0);
    // The recycle report comes while the cell is still active, so a handler can read its state
    // before it is switched off.
    EXPECT_TRUE(seen[0].active);
    EXPECT_EQ(seen[1].what, "visibility");
    EXPECT_FALSE(seen[1].active);
    // The index is still 0 once the cell is inactive, which tells a handler which cell has gone.
    EXPECT_EQ(seen[1].cellIndex, 0);
    EXPECT_EQ(seen[2].what, "visibility");
    EXPECT_EQ(seen[2].cellIndex, 5);
    EXPECT_EQ(seen[2].dataIndex, 5);
    EXPECT_TRUE(seen[2].active);
    EXPECT_EQ(VisibleCells(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(RecyclingScrollerTest, ScrollbarRule_ShowsTheBarByLengthAndLoop) {
    struct Case {
        int cells;
        bool loop;
        Visibility rule;
        bool shown;
    };
    // Three cells take 320 and fit the 450 view, while 20 take 2190 and do not. Under OnlyIfNeeded
    // a looping list hides the bar whatever its length; Always and Never override both length and
    // loop.
    const Case cases[] = {
        {20, false, Visibility::OnlyIfNeeded, true}, {20, false, Visibility::Always, true},
        {20, false, Visibility::Never, false},       {3, false, Visibility::OnlyIfNeeded, false},
        {3, false, Visibility::Always, true},        {3, false, Visibility::Never, false},
        {20, true, Visibility::OnlyIfNeeded, false}, {20, true, Visibility::Always, true},
        {20, true, Visibility::Never, false},
    };
    for (const Case& c : cases) {
        MakeWorld(testing_support::SourceDir() + "/content");
        source = {};
        GameObject* bar = nullptr;
        BuildList({.cells = c.cells, .loop = c.loop}, [&](RecyclingScroller& l) {
            bar = Create("Bar");
            bar->AddComponent<RectTransform>();
            l.GetComponent<ScrollRect>()->horizontalScrollbar = bar->AddComponent<Scrollbar>();
            l.scrollbarVisibility = c.rule;
        });
        Step();
        EXPECT_EQ(bar->ActiveSelf(), c.shown) << c.cells << " " << c.loop << " " << static_cast<int>(c.rule);
    }
}

TEST_F(RecyclingScrollerTest, TenThousandCells_KeepOnlyTheVisibleCellsAndThePool) {
    BuildList({.cells = 10000});
    EXPECT_FLOAT_EQ(container->GetRect().width, 100 + 110 * 9999);
    size_t mostVisible = 0;
    // Each step of 12345 is far longer than the view, so no shown cell survives a move and the
    // whole set passes through the pool.
    for (float position = 0; position < 1'000'000; position += 12'345) {
        list->SetScrollPosition(position);
        Step();
        mostVisible = std::max(mostVisible, VisibleCells().size());
        // The 2 stands for the padders: pooled cells must not remain children of the container.
        EXPECT_LE(static_cast<size_t>(container->ChildCount()), VisibleCells().size() + 2);
    }
    EXPECT_LE(mostVisible, 6u);
    EXPECT_EQ(LiveCellCopies(), static_cast<int>(VisibleCells().size()) + PooledCells());
    // At most 6 cells are shown at once, so 12 allows for one full set on show and another in the
    // pool. Growth with the distance scrolled would break this limit.
    EXPECT_LE(LiveCellCopies(), 12);
    // The layout and the position query must agree on which cell lies at the view's far edge.
    EXPECT_EQ(VisibleCells().back(), list->GetCellViewIndexAtPosition(list->ScrollPosition() + 450));
}

TEST_F(RecyclingScrollerTest, Clearing_DestroysVisibleAndPooledCells) {
    BuildList({});
    ScrollAwayAndBack();
    ASSERT_GT(PooledCells(), 0);
    int visible = static_cast<int>(VisibleCells().size());
    list->ClearRecycled();
    EXPECT_EQ(PooledCells(), 0);
    // Read without a Step in between, so the clearing has to remove the copies at once and not at
    // the end of the frame.
    EXPECT_EQ(LiveCellCopies(), visible);
    list->ClearActive();
    EXPECT_EQ(LiveCellCopies(), 0);
    EXPECT_TRUE(VisibleCells().empty());
    // Moving on brings new copies in.
    list->SetScrollPosition(540);
    Step();
    EXPECT_EQ(VisibleCells(), (std::vector<int>{4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(LiveCellCopies(), 6);
}

TEST_F(RecyclingScrollerTest, GetCellView_MatchesPooledCellsByIdentifier) {
    BuildList({});
    ScrollAwayAndBack();
    ASSERT_EQ(PooledCells(), 1);
    auto* pooled = view->transform->Find("Recycled Cells")->GetChild(0)->gameObject->GetComponent<CountingCellView>();
    GameObject* otherObject = Create("OtherTemplate");
    otherObject->AddComponent<RectTransform>();
    auto* other = otherObject->AddComponent<CountingCellView>();
    other->cellIdentifier = "Other";
    // The one pooled cell carries the identifier "Cell", so a request for "Other" must pass it
    // over and make a new copy.
    RecyclingScrollerCellView* fresh = list->GetCellView(other);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, pooled);
    EXPECT_EQ(fresh->cellIdentifier, "Other");
    EXPECT_EQ(list->GetCellView(cellTemplate), pooled);
    // The pool was emptied by the request before, so this one falls back to copying the template.
    RecyclingScrollerCellView* second = list->GetCellView(cellTemplate);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, pooled);
    EXPECT_EQ(second->cellIdentifier, "Cell");
}

TEST_F(RecyclingScrollerTest, BrokenSetUpAndZeroLengthLoops_DoNotCrash) {
    // A scroll view without content: the list logs and stays empty.
    Canvas* c = MakeCanvas();
    GameObject* bare = Create("Bare");
    // Kept inactive while it is put together, so the list's set-up runs at SetActive(true), when
    // the ScrollRect without content is already there to be found.
    bare->SetActive(false);
    bare->AddComponent<RectTransform>()->SetParent(c->transform, false);
    bare->AddComponent<ScrollRect>();
    auto* broken = bare->AddComponent<RecyclingScroller>();
    bare->SetActive(true);
    EXPECT_TRUE(Logged().Contains("no content"));
    CountingDataSource none;
    // The source does offer three cells, so the list stays empty for want of content and not for
    // want of data.
    none.count = 3;
    broken->SetDelegate(&none);
    Step(2);
    broken->SetScrollPosition(100);
    broken->JumpToDataIndex(1);
    broken->Snap();
    EXPECT_TRUE(broken->activeCellViews().Count == 0);

    // Looping lists with nothing to repeat.
    for (float length : {0.0f, 100.0f}) {
        MakeWorld(testing_support::SourceDir() + "/content");
        source = {};
        // Either four cells of length 0 or no cells at all: both make a block of length 0, and no
        // number of repeats of it could fill the view. The position must stay finite all the same.
        BuildList({.cells = length == 0 ? 4 : 0, .cellLength = length, .spacing = 0, .loop = true});
        Step(3);
        EXPECT_TRUE(std::isfinite(list->ScrollPosition())) << length;
        EXPECT_FLOAT_EQ(container->GetRect().width, 0) << length;
    }
}

TEST_F(RecyclingScrollerTest, ScrollingFlag_FollowsTheVelocity) {
    BuildList({});
    std::vector<bool> changes;
    list->scrollerScrollingChanged = [&](RecyclingScroller*, bool scrolling) { changes.push_back(scrolling); };
    scroll->SetVelocity({-800, 0});
    Step();
    EXPECT_TRUE(list->IsScrolling());
    // Long enough for the fling to die out, so the flag has dropped again.
    StepSeconds(5);
    EXPECT_FALSE(list->IsScrolling());
    // One report for each change, not one for each frame of movement.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(RecyclingScrollerTest, ToggleLoop_KeepsTheShownCells) {
    BuildList({.cells = 6});
    list->SetScrollPosition(120);
    Step();
    int firstData = list->StartDataIndex();
    list->ToggleLoop();
    Step(2);
    EXPECT_TRUE(list->Loop());
    // At 785 the view starts in cell 7, which spans 770 to 870 and shows data 7 % 6 = 1. At 120 it
    // started in cell 1, so the first data index is the same. 785 also lies between the jump
    // triggers, so no jump follows.
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 120 + 665);
    EXPECT_EQ(list->StartDataIndex(), firstData);
    list->ToggleLoop();
    Step(2);
    EXPECT_FALSE(list->Loop());
    EXPECT_FLOAT_EQ(list->ScrollPosition(), 120);
    EXPECT_EQ(list->StartDataIndex(), firstData);
}

}  // namespace
