// The idle auto-action: its timing against touches, stepping a paged list with both loop kinds,
// scrolling a scroll view by one element within the content's range, and its set-up from the
// object's children.
#include "framework/ui/empty_touch_auto_action_deal.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/ui/i_paged_scroll_list.h"
#include "tests/framework/ui/list_controls_test_support.h"

using namespace engine;
using Loop = EmptyTouchAutoActionDeal::LoopType;

// A paged list that clamps as the promotion package's does and remembers the pages it showed.
class FakePagedList : public Behaviour, public IPagedScrollList {
    ENGINE_COMPONENT(FakePagedList, Behaviour)
public:
    int nowPage = 0;
    int maxPage = 3;
    std::vector<int> shown;
    int NowPage() const override { return nowPage; }
    int MaxPage() const override { return maxPage; }
    void SetAndClampNowPageIndex(int pageIndex) override {
        nowPage = pageIndex < 0 ? 0 : (pageIndex > maxPage - 1 ? maxPage - 1 : pageIndex);
        shown.push_back(nowPage);
    }
    void PageStep(int step) override { SetAndClampNowPageIndex(nowPage + step); }
};

ENGINE_REGISTER(FakePagedList)
void FakePagedList::Reflect(TypeBuilder<FakePagedList>&) {}

namespace {

class EmptyTouchAutoActionDealTest : public testing_support::ListControlsFixture {
protected:
    void TearDown() override {
        Input::SetTouches({});
        Time::timeScale = 1;
        ListControlsFixture::TearDown();
    }
    EmptyTouchAutoActionDeal* MakeAction(const std::function<void(EmptyTouchAutoActionDeal&)>& configure = {}) {
        GameObject* object = Create("Auto");
        object->SetActive(false);
        auto* action = object->AddComponent<EmptyTouchAutoActionDeal>();
        action->addtionActionAfterAutoAction.AddListener([this] { actionTimes.push_back(Time::unscaledTime); });
        if (configure) configure(*action);
        object->SetActive(true);
        return action;
    }
    // A horizontal scroll view 200 wide over content 1000 wide anchored at its left edge, whose
    // positions then range from -800 to 0.
    ScrollRect* MakeScrollView() {
        Canvas* canvas = MakeCanvas();
        RectTransform* view = MakeRect("View", canvas->transform, {}, {200, 100});
        RectTransform* content = MakeRect("Content", view, {}, {1000, 100});
        content->anchorMin = {0, 0.5f};
        content->anchorMax = {0, 0.5f};
        content->pivot = {0, 0.5f};
        auto* scroll = view->gameObject->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        return scroll;
    }
    static void SetFinger(bool down) {
        if (down) Input::SetTouches({engine::Touch{0, {100, 100}, {}, TouchPhase::Stationary}});
        else Input::SetTouches({});
    }

    std::vector<double> actionTimes;
};

TEST_F(EmptyTouchAutoActionDealTest, Timing_WaitsAfterATouchThenRepeats) {
    MakeAction();
    double start = Time::unscaledTime;
    StepSeconds(4.55);
    ASSERT_EQ(actionTimes.size(), 3u);
    EXPECT_NEAR(actionTimes[0] - start, 2, 0.05);
    EXPECT_NEAR(actionTimes[1] - actionTimes[0], 1, 0.05);
    EXPECT_NEAR(actionTimes[2] - actionTimes[1], 1, 0.05);

    SetFinger(true);
    StepSeconds(3);
    EXPECT_EQ(actionTimes.size(), 3u) << "nothing while a finger is down";
    SetFinger(false);
    double released = Time::unscaledTime;
    StepSeconds(2.5);
    ASSERT_EQ(actionTimes.size(), 4u);
    EXPECT_NEAR(actionTimes[3] - released, 2, 0.05);
}

TEST_F(EmptyTouchAutoActionDealTest, Timing_WithoutAnAfterTouchInterval_UsesTheRepeatInterval) {
    Time::timeScale = 0;  // real time by default
    MakeAction([](EmptyTouchAutoActionDeal& a) { a.actionIntervalAfterPointUp = 0; });
    double start = Time::unscaledTime;
    StepSeconds(1.1);
    ASSERT_EQ(actionTimes.size(), 1u);
    EXPECT_NEAR(actionTimes[0] - start, 1, 0.05);
}

TEST_F(EmptyTouchAutoActionDealTest, PagedList_LoopsByRestartOrYoyo) {
    struct Case {
        Loop loop;
        int pages;
        std::vector<int> expected;
    };
    const Case cases[] = {{Loop::Restart, 3, {1, 2, 0, 1, 2, 0}},
                          {Loop::Yoyo, 3, {1, 2, 1, 0, 1, 2}},
                          {Loop::Restart, 1, {0, 0, 0}},
                          {Loop::Yoyo, 1, {0, 0, 0}}};
    for (const Case& c : cases) {
        GameObject* listObject = Create("Pages");
        auto* pages = listObject->AddComponent<FakePagedList>();
        pages->maxPage = c.pages;
        auto* action = MakeAction([&](EmptyTouchAutoActionDeal& a) {
            a.pageSelect = pages;
            a.moveLoopType = c.loop;
        });
        for (size_t i = 0; i < c.expected.size(); ++i) action->TriggerAutoAction();
        EXPECT_EQ(pages->shown, c.expected) << static_cast<int>(c.loop) << " " << c.pages;
    }
}

TEST_F(EmptyTouchAutoActionDealTest, Scroll_MovesOneElementWithinTheRange) {
    struct Case {
        Loop loop;
        float from;
        int direction;
        float expected;
        int directionAfter;
    };
    const Case cases[] = {
        {Loop::Restart, 0, -1, -100, -1},
        {Loop::Restart, -750, -1, -800, -1},  // clamped to the low end
        {Loop::Restart, -800, -1, 0, -1},     // at the end: back to the other end
        {Loop::Restart, 0, 1, -800, 1},
        {Loop::Yoyo, -800, -1, -700, 1},
        {Loop::Yoyo, 0, 1, -100, -1},
    };
    for (const Case& c : cases) {
        ScrollRect* scroll = MakeScrollView();
        scroll->content->anchoredPosition = {c.from, 0};
        auto* action = MakeAction([&](EmptyTouchAutoActionDeal& a) {
            a.scrollRect = scroll;
            a.moveDirection = c.direction;
            a.moveLoopType = c.loop;
        });
        Step();
        action->TriggerAutoAction();
        EXPECT_EQ(action->contentPositionRange, (Vector2{-800, 0})) << "computed before the first scroll";
        StepSeconds(0.6);
        EXPECT_NEAR(scroll->content->anchoredPosition.x, c.expected, 0.01f) << c.from << " " << c.direction;
        EXPECT_EQ(action->moveDirection, c.directionAfter);
    }
}

TEST_F(EmptyTouchAutoActionDealTest, Scroll_CompletesTheRunningScrollBeforeTheNext) {
    ScrollRect* scroll = MakeScrollView();
    auto* action = MakeAction([&](EmptyTouchAutoActionDeal& a) {
        a.scrollRect = scroll;
        a.moveDirection = -1;
        a.scrollContentTweenDuration = 5;
    });
    Step();
    action->TriggerAutoAction();
    Step(3);
    float halfway = scroll->content->anchoredPosition.x;
    EXPECT_LT(halfway, 0);
    EXPECT_GT(halfway, -100);
    action->TriggerAutoAction();
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition.x, -100) << "the first scroll jumped to its end";
    // Each scroll lasts no longer than the wait for the next action (1 s), not its 5 s: when the
    // next action comes by itself, the scroll before it has arrived.
    std::vector<float> atNextAction;
    action->addtionActionAfterAutoAction.AddListener(
        [&] { atNextAction.push_back(scroll->content->anchoredPosition.x); });
    StepSeconds(0.95);
    EXPECT_NEAR(scroll->content->anchoredPosition.x, -200, 0.5f);
    EXPECT_TRUE(atNextAction.empty());
    StepSeconds(0.1);
    ASSERT_EQ(atNextAction.size(), 1u);
    EXPECT_FLOAT_EQ(atNextAction[0], -200);
}

TEST_F(EmptyTouchAutoActionDealTest, Range_IsComputedOnceUnlessAskedEveryTime) {
    for (bool always : {false, true}) {
        ScrollRect* scroll = MakeScrollView();
        auto* action = MakeAction([&](EmptyTouchAutoActionDeal& a) {
            a.scrollRect = scroll;
            a.moveDirection = -1;
            a.alwayCaculatePositionRange = always;
        });
        Step();
        action->TriggerAutoAction();
        scroll->content->sizeDelta = {600, 100};
        action->TriggerAutoAction();
        EXPECT_EQ(action->contentPositionRange, (always ? Vector2{-400, 0} : Vector2{-800, 0})) << always;
    }
}

TEST_F(EmptyTouchAutoActionDealTest, Reset_FindsTheListAndTheElementStep) {
    // A paged list below wins.
    GameObject* root = Create("Root");
    auto* action = root->AddComponent<EmptyTouchAutoActionDeal>();
    GameObject* pagedChild = Create("Pages");
    pagedChild->transform->SetParent(root->transform, false);
    auto* pages = pagedChild->AddComponent<FakePagedList>();
    action->Reset();
    EXPECT_EQ(action->pageSelect.Get(), pages);
    EXPECT_EQ(action->scrollRect.Get(), nullptr);

    // A scroll view with a grid: cell plus spacing.
    ScrollRect* gridScroll = MakeScrollView();
    auto* gridAction = gridScroll->gameObject->AddComponent<EmptyTouchAutoActionDeal>();
    auto* grid = gridScroll->content->gameObject->AddComponent<GridLayoutGroup>();
    grid->cellSize = {120.7f, 50};
    grid->spacing = {9, 4};
    gridAction->Reset();
    EXPECT_EQ(gridAction->scrollRect.Get(), gridScroll);
    EXPECT_EQ(gridAction->scrollAxis, RectTransform::Axis::Horizontal);
    EXPECT_EQ(gridAction->elementOffset, 129);

    // A row: the first child's size plus the row's spacing.
    ScrollRect* rowScroll = MakeScrollView();
    auto* rowAction = rowScroll->gameObject->AddComponent<EmptyTouchAutoActionDeal>();
    rowScroll->content->gameObject->AddComponent<HorizontalLayoutGroup>()->spacing = 12;
    RectTransform* first = MakeRect("First", rowScroll->content, {}, {80, 40});
    rowAction->Reset();
    EXPECT_EQ(rowAction->elementOffset, 92);
    first->gameObject->AddComponent<LayoutElement>()->preferredWidth = 150;
    rowAction->Reset();
    EXPECT_EQ(rowAction->elementOffset, 162);
}

TEST_F(EmptyTouchAutoActionDealTest, TestInfo_ShowsTheTimers) {
    Canvas* canvas = MakeCanvas();
    Text* info = MakeRect("Info", canvas->transform, {}, {300, 100})->gameObject->AddComponent<Text>();
    MakeAction([&](EmptyTouchAutoActionDeal& a) { a.testInfo = info; });
    StepSeconds(0.5);
    EXPECT_EQ(info->text, "Auto -> TouchDelay 0 -> DelayLeft 0.0 -> AfterPointUp 2\n-> actionInterval 1 -> nextTimeLeft 1.5, Count1 0");
}

}  // namespace
