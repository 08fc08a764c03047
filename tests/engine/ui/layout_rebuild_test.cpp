// Layouts are rebuilt when something they depend on changes (a size, anchors, the children, a
// text, activity), and left alone in frames where nothing did.
#include "engine/ui/layout_rebuilder.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/reflection.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// A vertical group that counts its layout passes.
class CountingGroup : public VerticalLayoutGroup {
    ENGINE_COMPONENT(CountingGroup, VerticalLayoutGroup)
public:
    // Grows for as long as the group lives, so tests compare the count before and after a change,
    // not its value.
    int passes = 0;
    // Counts first, then does the real layout, so positions can be checked along with the number
    // of passes.
    void SetLayout() override {
        ++passes;
        VerticalLayoutGroup::SetLayout();
    }
};
ENGINE_REGISTER(CountingGroup)
void CountingGroup::Reflect(TypeBuilder<CountingGroup>&) {}

// Members are public because the case table's lambdas reach them through a LayoutRebuildTest
// reference; from within a derived test class, protected members could not be used that way.
class LayoutRebuildTest : public testing_support::UIFixture {
public:
    void SetUp() override {
        UIFixture::SetUp();
        canvas = MakeCanvas();
        groupRect = MakeRect("Group", canvas->transform, {}, {300, 500});
        group = groupRect->gameObject->AddComponent<CountingGroup>();
        // Rows keep their own heights of 40, 60 and 10, which puts Second at 40 and makes any
        // change of a child's size visible in the tops below it.
        group->childControlHeight = false;
        group->childForceExpandHeight = false;
        first = MakeRect("First", groupRect, {}, {100, 40});
        second = MakeRect("Second", groupRect, {}, {100, 60});
        label = MakeRect("Label", groupRect, {}, {100, 10})->gameObject->AddComponent<Text>();
        label->text = "one";
        label->fontSize = 20;
        // Lets the first layout settle, so that later counts hold only passes caused by the test's
        // own change.
        Step(3);
    }
    // Layout passes of the group over a few frames after `change`.
    int PassesAfter(const std::function<void()>& change) {
        int before = group->passes;
        change();
        Step(3);
        return group->passes - before;
    }
    float TopOf(RectTransform* child) { return groupRect->ScreenRect().YMax() - child->ScreenRect().YMax(); }
    RectTransform* AddRect(const std::string& name, Transform* parent, Vector2 size) {
        return MakeRect(name, parent, {}, size);
    }
    // Runs the fixture's hooks by hand between cases. The calls stay paired: this TearDown closes
    // the SetUp before it, and the test framework's final TearDown closes the last SetUp. Pointers
    // taken before a restart must not be used after it; SetUp assigns the members again.
    void Restart() {
        TearDown();
        SetUp();
    }

    Canvas* canvas = nullptr;
    RectTransform* groupRect = nullptr;
    CountingGroup* group = nullptr;
    RectTransform* first = nullptr;
    RectTransform* second = nullptr;
    Text* label = nullptr;
};

TEST_F(LayoutRebuildTest, SteadyFrames_NoLayoutPass) {
    EXPECT_EQ(PassesAfter([] {}), 0);
    EXPECT_FLOAT_EQ(TopOf(second), 40);
}

TEST_F(LayoutRebuildTest, EachChangeOfAnInput_LaysOutAgain) {
    struct Case {
        const char* label;
        std::function<void(LayoutRebuildTest&)> change;
        std::function<void(LayoutRebuildTest&)> expect;
    };
    // Each change is chosen so that one top shows it: a spacing of 5 moves Second to 40 + 5 = 45,
    // Second placed first moves First to 60, and hiding or moving out First brings Second to 0.
    const Case cases[] = {
        {"child size by field", [](LayoutRebuildTest& t) { t.first->sizeDelta = {100, 70}; },
         [](LayoutRebuildTest& t) { EXPECT_FLOAT_EQ(t.TopOf(t.second), 70); }},
        {"child hidden", [](LayoutRebuildTest& t) { t.first->gameObject->SetActive(false); },
         [](LayoutRebuildTest& t) { EXPECT_FLOAT_EQ(t.TopOf(t.second), 0); }},
        {"group setting", [](LayoutRebuildTest& t) { t.group->spacing = 5; },
         [](LayoutRebuildTest& t) { EXPECT_FLOAT_EQ(t.TopOf(t.second), 45); }},
        {"padding", [](LayoutRebuildTest& t) { t.group->padding.top = 12; },
         [](LayoutRebuildTest& t) { EXPECT_FLOAT_EQ(t.TopOf(t.first), 12); }},
        {"children order", [](LayoutRebuildTest& t) { t.second->SetAsFirstSibling(); },
         [](LayoutRebuildTest& t) { EXPECT_FLOAT_EQ(t.TopOf(t.first), 60); }},
        {"child added", [](LayoutRebuildTest& t) { t.AddRect("New", t.groupRect, {100, 25})->SetAsFirstSibling(); },
         [](LayoutRebuildTest& t) { EXPECT_FLOAT_EQ(t.TopOf(t.first), 25); }},
        {"child moved out", [](LayoutRebuildTest& t) { t.first->SetParent(t.canvas->transform, false); },
         [](LayoutRebuildTest& t) { EXPECT_FLOAT_EQ(t.TopOf(t.second), 0); }},
        {"layout element", [](LayoutRebuildTest& t) {
             // A preferred height counts only when the group controls heights; otherwise First
             // would stay at its own 40.
             t.group->childControlHeight = true;
             t.first->gameObject->AddComponent<LayoutElement>()->preferredHeight = 33;
         },
         [](LayoutRebuildTest& t) { EXPECT_NEAR(t.first->ScreenRect().height, 33, 1e-3f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Restart();
        // Asks for at least one pass, not an exact number, since one change may take several
        // passes to settle.
        EXPECT_GT(PassesAfter([&] { c.change(*this); }), 0);
        c.expect(*this);
        // The layout itself writes to the children's rects; this shows that those writes do not
        // set off further passes.
        EXPECT_EQ(PassesAfter([] {}), 0);
    }
}

TEST_F(LayoutRebuildTest, TextChangeUnderAFitter_ResizesItsRect) {
    auto* fitter = label->gameObject->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    Step();
    float narrow = label->GetRectTransform()->ScreenRect().width;
    // Eighteen characters against three, so three times the width leaves a wide margin. The text
    // is changed here by field and below by SetText, and both have to be noticed.
    label->text = "a good deal longer";
    Step();
    EXPECT_GT(label->GetRectTransform()->ScreenRect().width, narrow * 3);
    label->SetText("one");
    Step();
    EXPECT_FLOAT_EQ(label->GetRectTransform()->ScreenRect().width, narrow);
}

TEST_F(LayoutRebuildTest, ScreenResize_LaysOutStretchedGroupsAgain) {
    // Stretched over the canvas with no size of its own, the group is as wide as the screen. Below
    // only the screen size changes, so the new width has to reach the group's children through the
    // anchors.
    groupRect->anchorMin = {0, 0};
    groupRect->anchorMax = {1, 1};
    groupRect->sizeDelta = {0, 0};
    group->childControlWidth = true;
    Step();
    EXPECT_FLOAT_EQ(first->ScreenRect().width, 1280);
    Screen::SetSize(800, 600);
    Step();
    EXPECT_FLOAT_EQ(first->ScreenRect().width, 800);
}

TEST_F(LayoutRebuildTest, DisabledGroup_LeavesItsChildrenWhereTheyAre) {
    group->SetEnabled(false);
    first->sizeDelta = {100, 90};
    Step(2);
    EXPECT_FLOAT_EQ(TopOf(second), 40);
    // First grew to 90 while the group was off, and enabling it must lay out with that size
    // although nothing changes in this frame but the group's state.
    group->SetEnabled(true);
    Step();
    EXPECT_FLOAT_EQ(TopOf(second), 90);
}

}  // namespace
