// Page snapping and page points over a scrolled list, driven by simulated drags and the stepped
// clock: page counts, flicks, drags past half a page, constant-speed snapping, the points' layout
// and count, and the idle auto-action stepping the pages.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/core/time.h"
#include "engine/ui/scroll_rect.h"
#include "framework/ui/empty_touch_auto_action_deal.h"
#include "services/promotion/views/promot_scroll_list.h"
#include "services/promotion/views/promot_scroll_list_page_point.h"
#include "services/promotion/views/promot_scroll_list_page_select.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using namespace Lumora;
using engine::Vector2;

// Build may run several times in one test if the earlier list is destroyed first. Each run
// replaces the pointers below, but `pageEvents` keeps counting until a test clears it.
class PromotScrollListPageTest : public testing_support::UIFixture {
protected:
    // A 400x300 view in the middle of the screen scrolling a row of `games` pages sideways; the
    // next page lies to the right, so the content moves left (a negative page offset).
    void Build(int games, int perPage = 1) {
        auto* canvas = MakeCanvas();
        engine::Image* viewImage = MakeImage("List", canvas->transform, {}, {400, 300});
        // The content is 400 units wide for each game, whatever `perPage` is: four games give
        // 1600. The tests that check positions therefore use one game a page.
        content = MakeRect("Content", viewImage->transform, {}, {400.0f * static_cast<float>(games), 300});
        // With the anchors and the pivot on the left edge, x = 0 shows the first page and page n
        // lies at -400 * n, which is what Value reads.
        content->anchorMin = {0, 0.5f};
        content->anchorMax = {0, 0.5f};
        content->pivot = {0, 0.5f};
        content->anchoredPosition = {0, 0};
        view = viewImage->gameObject->AddComponent<engine::ScrollRect>();
        view->content = content;
        // Paging needs a single scroll direction; the pager reports a view that scrolls both ways.
        view->vertical = false;
        list = viewImage->gameObject->AddComponent<PromotScrollList>();
        list->scrollRect = view;
        for (int i = 0; i < games; ++i) {
            auto game = std::make_shared<PromotResponseBodyGameInfoAndResource>();
            game->game_id = "g" + std::to_string(i);
            list->infos.push_back(game);
        }
        pager = viewImage->gameObject->AddComponent<PromotScrollListPageSelect>();
        pager->scrollList = list;
        pager->pageElementCount = perPage;
        pager->pageOffset = -400;
        pager->pageChangeEvent.AddListener([this] { ++pageEvents; });
        // The list and the pager are fully set up before this frame, so the pager's first update
        // already sees its games, page size and listener.
        Step();
    }
    float Value() { return content->anchoredPosition.x; }
    void Settle(double seconds = 1.5) { StepSeconds(seconds); }

    engine::RectTransform* content = nullptr;
    engine::ScrollRect* view = nullptr;
    PromotScrollList* list = nullptr;
    PromotScrollListPageSelect* pager = nullptr;
    int pageEvents = 0;
};

TEST_F(PromotScrollListPageTest, PageCount_FromTheGamesAndThePageSize) {
    struct Case {
        int games, perPage, pages;
    };
    // The count is rounded up: 7 games at 3 a page fill two pages and leave one game, so 3 pages.
    // No games still make 1 page, and a page size of 0 works like 1, so 4 games give 4 pages.
    for (Case c : {Case{7, 3, 3}, Case{6, 3, 2}, Case{0, 3, 1}, Case{0, 1, 1}, Case{5, 1, 5}, Case{4, 0, 4}}) {
        Build(c.games, c.perPage);
        EXPECT_EQ(pager->maxPage(), c.pages) << c.games << " games, " << c.perPage << " a page";
        // Removed, with a frame to take effect, so that two lists never lie over each other in the
        // middle of the screen.
        engine::Destroy(pager->gameObject);
        Step();
    }
    // Without a list the count is whatever was set.
    Build(3);
    // Detached first, because a pager with a list counts its pages from the games again and would
    // replace the 9.
    pager->scrollList = nullptr;
    pager->maxPage(9);
    Step();
    EXPECT_EQ(pager->maxPage(), 9);
    // Zero is raised to 1, the same lower limit as for an empty list.
    pager->maxPage(0);
    EXPECT_EQ(pager->maxPage(), 1);
}

TEST_F(PromotScrollListPageTest, PageStep_ClampsToTheLastPageAndStillRaisesTheEvent) {
    Build(3);
    // Drops any events from Build, so that the 3 expected below belong to the three PageStep
    // calls.
    pageEvents = 0;
    pager->PageStep(1);
    // From page 1 this would lead to page 6, but with 3 pages the last index is 2. The call after
    // it cannot move at all and still raises the event.
    pager->PageStep(5);
    EXPECT_EQ(pager->nowPage(), 2);
    pager->PageStep(1);
    EXPECT_EQ(pager->nowPage(), 2);
    EXPECT_EQ(pageEvents, 3);
    Settle();
    // Page 2 lies at 2 * -400. The glide may end a little short of it, hence the tolerance, while
    // the immediate move below is checked without one.
    EXPECT_NEAR(Value(), -800, 0.11);
    EXPECT_FALSE(pager->inSnapingPosition());
    pager->SetAndClampNowPageIndex(-3, true);  // at once, without gliding
    EXPECT_EQ(pager->nowPage(), 0);
    EXPECT_FLOAT_EQ(Value(), 0);
}

TEST_F(PromotScrollListPageTest, Flick_TurnsOnePageOnlyWhenQuick) {
    struct Case {
        float seconds;
        int page;
    };
    // A drag of 50 units is far below half a page, which is 200, so only its quickness can turn
    // the page: 0.2 s is quick enough and 0.3 s is not.
    for (Case c : {Case{0.2f, 1}, Case{0.3f, 0}}) {
        Build(4);
        engine::EventSystem::SimulateDrag(Centre(), {-50, 0}, c.seconds);
        // Just past the release, when the page has been decided but the content may still be
        // gliding. Its position is therefore checked only after Settle.
        StepSeconds(c.seconds + 0.05);
        EXPECT_EQ(pager->nowPage(), c.page) << c.seconds << " s";
        Settle();
        EXPECT_NEAR(Value(), -400.0f * static_cast<float>(c.page), 0.11) << c.seconds << " s";
        engine::Destroy(pager->gameObject);
        Step();
    }
    // The other way from page 1 goes back to page 0.
    Build(4);
    // Placed on page 1 at once, so that no glide is under way when the drag begins.
    pager->SetAndClampNowPageIndex(1, true);
    engine::EventSystem::SimulateDrag(Centre(), {50, 0}, 0.2f);
    StepSeconds(0.25);
    EXPECT_EQ(pager->nowPage(), 0);
}

TEST_F(PromotScrollListPageTest, DragPastHalfAPage_ChangesThePageWhileDraggingAndSnapsThere) {
    Build(4);
    engine::EventSystem::SimulateDrag(Centre(), {-300, 0}, 0.6f);
    // The drag lasts 0.6 s, so the pointer is still down. At an even pace about 250 of the 300
    // units are done, which is past the half page at 200.
    StepSeconds(0.5);
    EXPECT_TRUE(pager->dragging);
    EXPECT_EQ(pager->nowPage(), 1);  // the content is more than 200 units along
    EXPECT_LT(Value(), -200);
    StepSeconds(0.2);
    EXPECT_FALSE(pager->dragging);
    Settle();
    EXPECT_EQ(pager->nowPage(), 1);
    EXPECT_NEAR(Value(), -400, 0.11);
}

TEST_F(PromotScrollListPageTest, ConstantSpeedSnapping_OnePageInTheGivenTime_EvenWhilePaused) {
    Build(4);
    pager->pageOffset = 100;
    // One page of 100 units in 0.5 s is 200 units a second, so the content is at 50 after 0.25 s
    // and reaches page 2, at 200, after 1 s.
    pager->forceLinerMoveTime = 0.5f;
    engine::Time::timeScale = 0;
    pager->SetAndClampNowPageIndex(2);
    StepSeconds(0.25, 0.05);
    EXPECT_NEAR(Value(), 50, 0.01);  // 200 units a second
    EXPECT_TRUE(pager->inSnapingPosition());
    StepSeconds(1, 0.05);
    // Constant-speed movement ends on the page itself, so this check needs no tolerance for the
    // distance left.
    EXPECT_FLOAT_EQ(Value(), 200);
    engine::Time::timeScale = 1;
}

TEST_F(PromotScrollListPageTest, ConfigurationFaults_AreReportedAndMended) {
    Build(2);
    EXPECT_FALSE(view->inertia);  // switched off at the start, so nothing glides past a page
    EXPECT_EQ(view->movementType, engine::ScrollRect::MovementType::Unrestricted);
    // Undoes the choice made in Build, so the view now scrolls both ways and the pager has a fault
    // to report.
    view->vertical = true;
    pager->PageStep(1);
    Step(3);
    EXPECT_EQ(Logged().Count("List->  Error Scroll Direction Config! ->"), 1u);  // once, not every frame
}

TEST_F(PromotScrollListPageTest, IdleAutoAction_StepsThePagesAndWrapsToTheFirst) {
    Build(3);
    auto* idle = pager->gameObject->AddComponent<EmptyTouchAutoActionDeal>();
    idle->pageSelect = pager;
    idle->actionIntervalAfterPointUp = 2;
    idle->actionIntervalAfterPreAction = 2;
    // With both intervals at 2 s the steps come at about 2, 4 and 6 s and lead to pages 1, 2 and
    // 0. The checks are made at 2.2, 3.2 and 7.2 s, clear of those moments.
    StepSeconds(2.2);
    EXPECT_EQ(pager->nowPage(), 1);
    StepSeconds(1);
    EXPECT_NEAR(Value(), -400, 0.11);
    StepSeconds(4);
    EXPECT_EQ(pager->nowPage(), 0);  // after the last page, the first again
}

// The points need the view and the pager, so a test has to call Build before MakePoints.
class PromotScrollListPagePointTest : public PromotScrollListPageTest {
protected:
    void SetUp() override {
        PromotScrollListPageTest::SetUp();
        // The two sprites differ in size, 16 and 10, so a point's size shows whether it was fitted
        // to the lit one.
        on = engine::Sprite::FromTexture(std::make_unique<engine::Texture2D>(16, 16));
        off = engine::Sprite::FromTexture(std::make_unique<engine::Texture2D>(10, 10));
    }
    PromotScrollListPagePoint* MakePoints() {
        engine::RectTransform* row = MakeRect("Points", view->transform->Parent(), {0, -200}, {400, 40});
        auto* points = row->gameObject->AddComponent<PromotScrollListPagePoint>();
        points->scrollPageSelect = pager;
        points->spriteOn = on.get();
        points->spriteOff = off.get();
        // The test makes this connection itself. Each page event runs the default refresh, which
        // adds missing points but leaves surplus ones in place until FreshPointIndex(true) is
        // called.
        pager->pageChangeEvent.AddListener([points] { points->FreshPointIndex(); });
        Step();
        return points;
    }
    static std::vector<float> ActiveXs(PromotScrollListPagePoint* points) {
        std::vector<float> xs;
        // The list may hold empty entries and hidden points, which are not counted. The positions
        // keep the list's order, so the expected values also check that the points run from left
        // to right.
        for (const auto& point : points->pointList)
            if (point && point->gameObject->ActiveSelf())
                xs.push_back(dynamic_cast<engine::RectTransform*>(point->gameObject->transform)->anchoredPosition.x);
        return xs;
    }
    // The points are handed only the pointers, so the fixture has to keep the sprites alive while
    // they are shown.
    std::unique_ptr<engine::Sprite> on, off;
};

TEST_F(PromotScrollListPagePointTest, OnePointPerPage_CentredAndTheCurrentOneMarked) {
    Build(4);
    PromotScrollListPagePoint* points = MakePoints();
    // The points stand 50 apart around 0, so the first of n is at -50 * (n - 1) / 2: for four
    // points that is -75.
    EXPECT_EQ(ActiveXs(points), (std::vector<float>{-75, -25, 25, 75}));
    EXPECT_EQ(points->pointList[0]->sprite.Get(), on.get());
    EXPECT_EQ(points->pointList[1]->sprite.Get(), off.get());
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(points->pointList[0]->gameObject->transform)->sizeDelta, (Vector2{16, 16}));
    pager->PageStep(2);
    // No frame is needed: PageStep raises the page event, and its listener moves the mark within
    // the same call.
    EXPECT_EQ(points->pointList[0]->sprite.Get(), off.get());
    EXPECT_EQ(points->pointList[2]->sprite.Get(), on.get());
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(points->pointList[2]->gameObject->transform)->sizeDelta, (Vector2{16, 16}));
    EXPECT_FALSE(points->pointTemplate->gameObject->ActiveSelf());  // the template made at the start is hidden
}

TEST_F(PromotScrollListPagePointTest, OnePage_ShowsNoPoint) {
    Build(1);
    PromotScrollListPagePoint* points = MakePoints();
    ASSERT_NE(points->pointTemplate, nullptr);  // the point made at the start stays
    EXPECT_FALSE(points->pointTemplate->gameObject->ActiveInHierarchy());  // nothing shows for one page
    EXPECT_TRUE(ActiveXs(points).empty());
}

TEST_F(PromotScrollListPagePointTest, GrowingCountAddsPoints_AShrinkingOneWaitsForAFullRefresh) {
    Build(3);
    PromotScrollListPagePoint* points = MakePoints();
    EXPECT_EQ(ActiveXs(points).size(), 3u);
    // Blank entries will do, because only the number of games goes into the page count.
    for (int i = 0; i < 2; ++i) list->infos.push_back(std::make_shared<PromotResponseBodyGameInfoAndResource>());
    Step();  // the pager counts 5 pages and raises its event
    EXPECT_EQ(ActiveXs(points), (std::vector<float>{-100, -50, 0, 50, 100}));
    list->infos.resize(2);
    Step();
    // The pager has only 2 pages now, but the default refresh has left all five points active.
    EXPECT_EQ(ActiveXs(points).size(), 5u);
    points->FreshPointIndex(true);
    // The full refresh drops the surplus and centres the rest again: two points 50 apart stand at
    // -25 and 25.
    EXPECT_EQ(ActiveXs(points), (std::vector<float>{-25, 25}));
}

}  // namespace
