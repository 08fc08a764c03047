// Layout groups place their children with padding, spacing, alignment and flexible space;
// content size fitters grow with them.
#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// A child rect relative to the group's top-left corner, y downwards, as layouts are specified.
struct Placed {
    float left, top, width, height;
};

// Children are compared in the space of their group, so the expected numbers do not depend on
// where the group lies on the screen.
class LayoutGroupTest : public testing_support::UIFixture {
protected:
    // A 300x500 group in the middle of the screen.
    RectTransform* MakeGroupRect(Vector2 size = {300, 500}) {
        canvas = MakeCanvas();
        return MakeRect("Group", canvas->transform, {}, size);
    }
    // A negative size means "not given". The LayoutElement is added only when at least one of the
    // four values is zero or more, and the remaining -1 values are passed on to it; {-1, 50} thus
    // gives a preferred height and no preferred width. A child without any of them has just its
    // own rect size.
    RectTransform* AddChild(RectTransform* group, const std::string& name, Vector2 size, Vector2 preferred = {-1, -1},
                            Vector2 flexible = {-1, -1}) {
        RectTransform* child = MakeRect(name, group, {}, size);
        if (preferred.x >= 0 || preferred.y >= 0 || flexible.x >= 0 || flexible.y >= 0) {
            auto* e = child->gameObject->AddComponent<LayoutElement>();
            e->preferredWidth = preferred.x;
            e->preferredHeight = preferred.y;
            e->flexibleWidth = flexible.x;
            e->flexibleHeight = flexible.y;
        }
        return child;
    }
    // Screen y grows upwards, so the distance from the top is the difference of the upper edges. A
    // 300x500 group in the middle of a 1280x720 screen has its upper edge at 610; a child whose
    // upper edge is at 580 gets top 30.
    static Placed PlacedIn(RectTransform* group, RectTransform* child) {
        Rect g = group->ScreenRect();
        Rect c = child->ScreenRect();
        return {c.x - g.x, g.YMax() - c.YMax(), c.width, c.height};
    }
    static void ExpectPlaced(Placed actual, Placed expected, const std::string& label) {
        EXPECT_NEAR(actual.left, expected.left, 1e-3f) << label;
        EXPECT_NEAR(actual.top, expected.top, 1e-3f) << label;
        EXPECT_NEAR(actual.width, expected.width, 1e-3f) << label;
        EXPECT_NEAR(actual.height, expected.height, 1e-3f) << label;
    }

    Canvas* canvas = nullptr;
};

TEST_F(LayoutGroupTest, Vertical_StacksWithPaddingAndSpacing) {
    struct Case {
        const char* label;
        bool controlHeight, expandHeight;
        TextAnchor alignment;
        std::vector<Placed> expected;
    };
    // Children prefer heights 50, 60 and 70; their own sizes are 100x40 each.
    const Case cases[] = {
        {"preferred heights", true, false, TextAnchor::UpperLeft,
         {{10, 30, 280, 50}, {10, 85, 280, 60}, {10, 150, 280, 70}}},
        {"own heights", false, false, TextAnchor::UpperLeft,
         {{10, 30, 280, 40}, {10, 75, 280, 40}, {10, 120, 280, 40}}},
        // 500 - 70 padding - 10 spacing - 180 preferred = 240 spare, 80 each.
        {"expanded", true, true, TextAnchor::UpperLeft,
         {{10, 30, 280, 130}, {10, 165, 280, 140}, {10, 310, 280, 150}}},
        // The block of 190 sits in the middle of the 430 inside the padding.
        {"centred block", true, false, TextAnchor::MiddleCenter,
         {{10, 150, 280, 50}, {10, 205, 280, 60}, {10, 270, 280, 70}}},
        {"bottom block", true, false, TextAnchor::LowerLeft,
         {{10, 270, 280, 50}, {10, 325, 280, 60}, {10, 390, 280, 70}}},
    };
    for (const Case& c : cases) {
        // Each case starts from its own world, canvas and group, so no setting or child carries
        // over from the case before.
        MakeWorld(testing_support::SourceDir() + "/content");
        RectTransform* group = MakeGroupRect();
        auto* layout = group->gameObject->AddComponent<VerticalLayoutGroup>();
        // The order is left, right, top, bottom: rows start at 10 from the left and 30 from the
        // top, and are 300 - 10 - 10 = 280 wide.
        layout->padding = {10, 10, 30, 40};
        layout->spacing = 5;
        // When on, rows take their preferred heights and the tops are 30, 30 + 50 + 5 = 85 and 85
        // + 60 + 5 = 150. When off, they keep their own 40 and the tops are 30, 75 and 120.
        layout->childControlHeight = c.controlHeight;
        layout->childForceExpandHeight = c.expandHeight;
        // Alignment moves the rows as one block within the padding. At the bottom the block of 190
        // starts at 500 - 40 - 190 = 270.
        layout->childAlignment = c.alignment;
        std::vector<RectTransform*> children;
        for (int i = 0; i < 3; ++i)
            children.push_back(AddChild(group, "Row" + std::to_string(i), {100, 40}, {-1, 50.0f + 10 * i}));
        Step();
        for (int i = 0; i < 3; ++i) ExpectPlaced(PlacedIn(group, children[i]), c.expected[i], std::string(c.label) + " " + std::to_string(i));
    }
}

TEST_F(LayoutGroupTest, Horizontal_SharesSpareWidthByFlexibility) {
    RectTransform* group = MakeGroupRect({400, 100});
    auto* layout = group->gameObject->AddComponent<HorizontalLayoutGroup>();
    layout->padding = {5, 15, 10, 10};
    layout->spacing = 10;
    // Forced expansion is off on both axes, so spare width goes only to children with a flexible
    // width, and heights stay at the preferred 20, 30 and 40 although 80 is available.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    RectTransform* a = AddChild(group, "A", {10, 10}, {50, 20}, {1, -1});
    RectTransform* b = AddChild(group, "B", {10, 10}, {70, 30}, {2, -1});
    RectTransform* fixed = AddChild(group, "Fixed", {10, 10}, {60, 40});
    Step();
    // 400 - 20 padding - 20 spacing - 180 preferred = 180 spare: A gets 60, B 120.
    ExpectPlaced(PlacedIn(group, a), {5, 10, 110, 20}, "A");
    // B starts at 5 + 110 + 10 = 125 and Fixed at 125 + 190 + 10 = 325. Fixed ends at 385, which
    // leaves exactly the right padding of 15.
    ExpectPlaced(PlacedIn(group, b), {125, 10, 190, 30}, "B");
    ExpectPlaced(PlacedIn(group, fixed), {325, 10, 60, 40}, "Fixed");
}

// The two left-out children stand between First and Last, so if either still took up room, Last
// would be pushed below 50.
TEST_F(LayoutGroupTest, Children_InactiveOrIgnoringLayout_AreLeftOut) {
    RectTransform* group = MakeGroupRect();
    auto* layout = group->gameObject->AddComponent<VerticalLayoutGroup>();
    layout->childForceExpandHeight = false;
    RectTransform* first = AddChild(group, "First", {10, 10}, {-1, 50});
    RectTransform* hidden = AddChild(group, "Hidden", {10, 10}, {-1, 50});
    RectTransform* floating = AddChild(group, "Floating", {30, 30}, {-1, 50});
    RectTransform* last = AddChild(group, "Last", {10, 10}, {-1, 50});
    hidden->gameObject->SetActive(false);
    // The element exists because AddChild was given a preferred height for this child.
    floating->gameObject->GetComponent<LayoutElement>()->ignoreLayout = true;
    Step();
    ExpectPlaced(PlacedIn(group, last), {0, 50, 300, 50}, "last follows first");
    // A 30x30 rect in the middle of 300x500 has its corner at (300 - 30) / 2 = 135 and (500 - 30)
    // / 2 = 235, untouched by the group.
    ExpectPlaced(PlacedIn(group, floating), {135, 235, 30, 30}, "ignored keeps its own place");
    EXPECT_NEAR(PlacedIn(group, first).top, 0, 1e-3f);
}

TEST_F(LayoutGroupTest, Grid_FillsCellsRowByRow) {
    RectTransform* group = MakeGroupRect({400, 400});
    auto* grid = group->gameObject->AddComponent<GridLayoutGroup>();
    grid->padding = {5, 0, 5, 0};
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(AddChild(group, "Cell" + std::to_string(i), {10, 10}));
    Step();
    // Columns start at 5 and 5 + 100 + 10 = 115, rows at 5, 75 and 145. The cell size replaces the
    // children's own 10x10, and the fifth child sits alone in the third row.
    const Placed expected[] = {{5, 5, 100, 50}, {115, 5, 100, 50}, {5, 75, 100, 50}, {115, 75, 100, 50}, {5, 145, 100, 50}};
    for (int i = 0; i < 5; ++i) ExpectPlaced(PlacedIn(group, cells[i]), expected[i], "cell " + std::to_string(i));
    // Axis 1 is the vertical one. Five children in two columns make three rows, and the bottom
    // padding is 0.
    EXPECT_NEAR(grid->PreferredSize(1), 5 + 3 * 50 + 2 * 20, 1e-3f);

    // The column count now follows from the width: three columns need 3 * 100 + 2 * 10 = 320, a
    // fourth would need 430. From the upper right corner the first row runs 225, 115, 5, so the
    // fourth child starts the second row at 225 again.
    grid->constraint = GridLayoutGroup::Constraint::Flexible;
    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    // Lays out on the spot, so the checks below need no Step.
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // Three columns fit in 395; the first cell is at the right.
    ExpectPlaced(PlacedIn(group, cells[0]), {225, 5, 100, 50}, "flexible, from the right");
    ExpectPlaced(PlacedIn(group, cells[3]), {225, 75, 100, 50}, "second row");
}

TEST_F(LayoutGroupTest, ContentSizeFitter_GrowsWithTheGroupsRows) {
    RectTransform* group = MakeGroupRect();
    // Anchors and pivot at the top edge pin that edge to the top of the screen, so a changing
    // height moves only the lower edge. With a centred pivot the upper edge would move as well,
    // and the checks for 720 would fail.
    group->anchorMin = group->anchorMax = {0.5f, 1};
    group->pivot = {0.5f, 1};
    auto* layout = group->gameObject->AddComponent<VerticalLayoutGroup>();
    layout->padding = {0, 0, 8, 12};
    layout->spacing = 4;
    layout->childForceExpandHeight = false;
    auto* fitter = group->gameObject->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) AddChild(group, "Row" + std::to_string(i), {10, 10}, {-1, 30});
    Step();
    EXPECT_NEAR(group->GetRect().height, 8 + 4 * 30 + 3 * 4 + 12, 1e-3f);
    EXPECT_NEAR(group->ScreenRect().YMax(), 720, 1e-3f);
    // Added after the first layout and without asking for a rebuild: the next Step has to notice
    // it, taking the height from 152 to 186.
    AddChild(group, "Row4", {10, 10}, {-1, 30});
    Step();
    EXPECT_NEAR(group->GetRect().height, 8 + 5 * 30 + 4 * 4 + 12, 1e-3f);
    EXPECT_NEAR(group->ScreenRect().YMax(), 720, 1e-3f);
}

TEST_F(LayoutGroupTest, NestedGroups_ReportTheirChildrensSizes) {
    RectTransform* outer = MakeGroupRect({500, 500});
    auto* column = outer->gameObject->AddComponent<VerticalLayoutGroup>();
    column->childForceExpandHeight = false;
    column->childForceExpandWidth = false;
    // The row has no LayoutElement and is only 10x10 itself, so the size it ends up with can come
    // only from its own layout group.
    RectTransform* row = AddChild(outer, "Row", {10, 10});
    auto* rowLayout = row->gameObject->AddComponent<HorizontalLayoutGroup>();
    rowLayout->spacing = 6;
    rowLayout->childForceExpandWidth = false;
    rowLayout->childForceExpandHeight = false;
    AddChild(row, "A", {10, 10}, {40, 25});
    AddChild(row, "B", {10, 10}, {60, 35});
    Step();
    // Along the row sizes add up, 40 + 6 + 60 = 106; across it the larger child counts, 35 rather
    // than 25 + 35.
    EXPECT_NEAR(row->GetRect().width, 106, 1e-3f);
    EXPECT_NEAR(row->GetRect().height, 35, 1e-3f);
}

}  // namespace
