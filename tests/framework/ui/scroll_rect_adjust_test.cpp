// Scroll view arithmetic and the over-pull request: position ranges from sizes, anchors and
// pivots, content sizes for line and grid layouts, normalized positions of grid elements, the
// request event's timing and the scroll bar's fade-out.
#include "framework/ui/scroll_rect_adjust.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/framework/ui/list_controls_test_support.h"

using namespace engine;

namespace {

// Drives a ScrollRectAdjust on a vertical scroll view in a live scene and calls its static sizing
// functions directly with plain numbers. Build wires a view 200 high to a content 300 high and
// counts the adjuster's requests in one shared counter. Tests that depend on time place the
// content or start the countdown by hand, advance frames, then read the adjuster's state. A test
// that uses the scene must call Build first, because the shared pointers are null until then.
class ScrollRectAdjustTest : public testing_support::ListControlsFixture {
protected:
    // A 200x200 view over a column content 300 high, anchored and pivoted at its top.
    void Build() {
        Canvas* canvas = MakeCanvas();
        view = MakeRect("View", canvas->transform, {}, {200, 200});
        // Kept inactive while the components are added, so the content, the axis and the listener
        // are all set before the adjuster starts.
        view->gameObject->SetActive(false);
        content = MakeRect("Content", view, {}, {200, 300});
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        // The anchors stretch across the view's width, so an x delta of 0 means as wide as the
        // view; both y anchors are 1, so the y delta is the height itself.
        content->sizeDelta = {0, 300};
        scroll = view->gameObject->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        // Without a movement limit or inertia, the content stays where a test puts it, even past
        // the end of its range.
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        scroll->inertia = false;
        adjust = view->gameObject->AddComponent<ScrollRectAdjust>();
        adjust->requestMoreContensEvent.AddListener([this] { ++requests; });
        view->gameObject->SetActive(true);
        Step();
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    ScrollRectAdjust* adjust = nullptr;
    int requests = 0;
};

TEST_F(ScrollRectAdjustTest, PositionRange_FollowsSizesAnchorsAndPivot) {
    struct Case {
        float view, content, anchorMin, anchorMax, pivot;
        Vector2 expected;
    };
    // The range spans the excess of content over view, 300 - 200 = 100, and the anchor and pivot
    // decide how it lies around 0: centred gives -50 to 50, top gives 0 to 100, bottom gives -100
    // to 0. A content of 100 pinned to the top has no excess and is held at the view's centre,
    // which is position -50.
    const Case cases[] = {
        {200, 300, 0.5f, 0.5f, 0.5f, {-50, 50}},
        {200, 300, 1, 1, 1, {0, 100}},
        {200, 300, 0, 0, 0, {-100, 0}},
        {200, 100, 0.5f, 0.5f, 0.5f, {0, 0}},    // smaller than the view: no room at the centre
        {200, 100, 1, 1, 1, {-50, -50}},
        {200, 300, 0, 1, 0.5f, {-50, 50}},       // stretched anchors
    };
    for (const Case& c : cases) {
        float freeMove, anchorOffset, pivotOffset;
        Vector2 range = ScrollRectAdjust::GetPositionRange(freeMove, anchorOffset, pivotOffset, c.view, c.content,
                                                           c.anchorMin, c.anchorMax, c.pivot);
        EXPECT_EQ(range, c.expected) << c.content << " " << c.anchorMin << " " << c.pivot;
        EXPECT_FLOAT_EQ(freeMove, std::max(c.content - c.view, 0.0f));
    }
    Build();
    // The overload reads the same numbers from the live rects; Build's content matches the second
    // row of the table.
    EXPECT_EQ(ScrollRectAdjust::GetPositionRange(scroll, content, 1), (Vector2{0, 100}));
}

TEST_F(ScrollRectAdjustTest, OverPull_RaisesTheRequestOncePerPull) {
    Build();
    // The range ends at 100 and the pull only counts beyond a further offset of 10, so 115 is past
    // the threshold of 110.
    content->anchoredPosition = {0, 115};  // 15 past the high end
    // The state flips at once, but the request needs the pull to last: none after 0.4 s, one by
    // 0.6 s.
    StepSeconds(0.4);
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(adjust->inOutRangeState);
    StepSeconds(0.2);
    EXPECT_EQ(requests, 1);
    StepSeconds(2);
    EXPECT_EQ(requests, 1) << "held longer: nothing more";
    // Returning inside the range clears both the state and the timer, which is what lets the next
    // pull raise a request again.
    content->anchoredPosition = {0, 50};
    Step();
    EXPECT_FALSE(adjust->inOutRangeState);
    EXPECT_FLOAT_EQ(adjust->currentOutRangeRangeTime, 0);
    content->anchoredPosition = {0, 115};
    StepSeconds(0.6);
    EXPECT_EQ(requests, 2) << "a new pull asks again";

    content->anchoredPosition = {0, 110};  // exactly the offset: not pulled
    Step();
    EXPECT_FALSE(adjust->inOutRangeState);
    StepSeconds(1);
    EXPECT_EQ(requests, 2);
}

TEST_F(ScrollRectAdjustTest, AutoHide_FadesTheBarAfterTheLastScroll) {
    Build();
    GameObject* barObject = Create("Bar");
    auto* group = barObject->AddComponent<CanvasGroup>();
    adjust->autoHideScrollbarCanvasGroup = group;
    group->alpha = 0.3f;
    StepSeconds(1);
    EXPECT_FLOAT_EQ(group->alpha, 0.3f) << "nothing to count down: the alpha stays";
    // Starts the countdown: the bar is fully opaque at 3.9 s, half faded at 4.5 s and gone by 5.5
    // s, which fits a wait of 4 s and a linear fade of 1 s.
    adjust->ResetAutoHideTimeLeft();
    StepSeconds(3.9);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    StepSeconds(0.6);
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(ScrollRectAdjustTest, DirectionAxis_NeedsExactlyOneAxis) {
    Build();
    struct Case {
        bool horizontal, vertical;
        int axis;
        bool logged;
    };
    // With both axes on the answer falls back to 0, with neither to 1, and in both cases a message
    // starting with the view's object name is logged.
    const Case cases[] = {{true, false, 0, false}, {false, true, 1, false}, {true, true, 0, true}, {false, false, 1, true}};
    for (const Case& c : cases) {
        // Cleared for each case, or an earlier case's message would satisfy the check below.
        Logged().Clear();
        scroll->horizontal = c.horizontal;
        scroll->vertical = c.vertical;
        EXPECT_EQ(ScrollRectAdjust::GetScrollRectDirectionAxis(scroll), c.axis);
        EXPECT_EQ(Logged().Contains("View-> Unknow scroll Direction "), c.logged);
    }
}

TEST_F(ScrollRectAdjustTest, LayoutSize_OfLinesAndGrids) {
    Build();
    auto* column = content->gameObject->AddComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    column->padding.top = 5;
    column->padding.bottom = 5;
    GameObject* presetObject = Create("Preset");
    auto* preset = presetObject->AddComponent<LayoutElement>();
    preset->minHeight = 50;
    preset->minWidth = 80;

    // Padding 10, extra 3, four elements of 50 and three gaps of 10 make 243, and the call also
    // writes that height to the content.
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(4, column, preset, scroll, 3), 10 + 3 + 4 * 50 + 3 * 10);
    EXPECT_FLOAT_EQ(content->GetRect().height, 243);
    // Never shorter than the view.
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(1, column, preset, scroll, 0), 200);
    // Given null rects, this overload returns the bare sum of 120, with no view to raise it to
    // 200.
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(2, column, preset, 1, nullptr, 0, nullptr), 10 + 100 + 10);

    // With two axes on there is no single direction to size, so the result is 0 and the content
    // keeps the 200 from the one-element call.
    scroll->horizontal = true;
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(9, column, preset, scroll, 0), 0);
    EXPECT_FLOAT_EQ(content->GetRect().height, 200) << "unchanged";
    // Back to one axis, so the zeros below come from the null arguments.
    scroll->horizontal = false;

    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(4, nullptr, preset, scroll, 0), 0);
    EXPECT_TRUE(Logged().Contains("target layoutGroup is null.  "));
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(4, column, nullptr, scroll, 0), 0);
    EXPECT_TRUE(Logged().Contains("target layoutElementPreset is null.  "));

    // A grid 330 wide fits three 100-wide cells with spacing 10 per line.
    Canvas* canvas = MakeCanvas("GridCanvas");
    RectTransform* gridRect = MakeRect("Grid", canvas->transform, {}, {330, 100});
    auto* grid = gridRect->gameObject->AddComponent<GridLayoutGroup>();
    grid->spacing = {10, 10};
    grid->cellSize = {100, 50};
    // Three cells and two gaps take 320 of the 330, so ten cells need four lines. The cell size
    // stands in for the preset, which may be null for a grid.
    EXPECT_FLOAT_EQ(ScrollRectAdjust::CaculateLayoutSize(10, grid, nullptr, 1, gridRect, 0, nullptr), 4 * 50 + 3 * 10);
    EXPECT_FLOAT_EQ(gridRect->GetRect().height, 230);
    // Seven cells fill three lines: 5 + 120 + 20 = 145. The size passed in is also stored as the
    // grid's cell size.
    EXPECT_FLOAT_EQ(ScrollRectAdjust::GetMinLayoutSize(7, {100, 40}, grid, 1, 5), 5 + 3 * 40 + 2 * 10);
    EXPECT_EQ(grid->cellSize, (Vector2{100, 40}));
    gridRect->sizeDelta = {50, 100};  // narrower than one cell: still one per line
    EXPECT_FLOAT_EQ(ScrollRectAdjust::GetMinLayoutSize(3, {100, 40}, grid, 1, 0), 3 * 40 + 2 * 10);
}

TEST_F(ScrollRectAdjustTest, PlainArithmetic) {
    EXPECT_FLOAT_EQ(ScrollRectAdjust::GetMinLayoutSize(4, 50, 10, 6), 236);
    EXPECT_EQ(ScrollRectAdjust::GetMaxElementCount(330, 100, 10, 0), 3);
    // Three cells with two gaps need exactly 320, so 319 is one short.
    EXPECT_EQ(ScrollRectAdjust::GetMaxElementCount(319, 100, 10, 0), 2);
    // A zero element size yields 0 instead of a division by zero.
    EXPECT_EQ(ScrollRectAdjust::GetMaxElementCount(100, 0, 0, 0), 0);
    EXPECT_FLOAT_EQ(ScrollRectAdjust::GetElementSizeValue(1, nullptr), 0);
    EXPECT_FLOAT_EQ(ScrollRectAdjust::GetVectorAxisValue(1, {3, 4}), 4);
    EXPECT_FLOAT_EQ(ScrollRectAdjust::GetVectorAxisValue(0, {3, 4}), 3);

    struct Case {
        int index, total, perLine;
        float expected;
    };
    // The position depends on the line, not the index: ten elements, three per line, make four
    // lines. Index 4 is on the second line, 2/4 = 0.5, and index 6 on the third, 3/4 = 0.75, while
    // the whole first line maps to 0. An empty list or zero per line also gives 0.
    const Case cases[] = {{0, 10, 3, 0}, {9, 10, 3, 1}, {2, 10, 3, 0}, {4, 10, 3, 0.5f},
                          {6, 10, 3, 0.75f}, {0, 0, 3, 0}, {3, 10, 0, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ScrollRectAdjust::CacualteNormalizedPosition(c.index, c.total, c.perLine), c.expected)
            << c.index << "/" << c.total << "/" << c.perLine;
}

}  // namespace
