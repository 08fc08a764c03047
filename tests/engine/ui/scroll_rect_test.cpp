// Scroll views driven by simulated drags on the stepped clock: following the pointer, gliding on
// and coming to rest within bounds, springing back when elastic, and normalized positions.
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scrollbar.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Each test builds a masked list through Build, queues a simulated drag on the EventSystem,
// advances frames with Step and then reads the content's anchored position. Because the content
// hangs from the view's top edge, anchoredPosition.y is the distance scrolled: 0 shows the top,
// and a 1000-tall column in the 300-tall view ends at 700. SettleSeconds carries a test on from
// the release to the moment of rest. Build must run first, since it fills the pointers the helpers
// and tests use, and a second Build in one test follows a fresh MakeWorld.
class ScrollRectTest : public testing_support::UIFixture {
protected:
    // A 400x300 view in the middle of the screen, scrolling a column `contentHeight` tall whose top
    // starts at the view's top.
    void Build(float contentHeight, ScrollRect::MovementType movement) {
        canvas = MakeCanvas();
        Image* view = MakeImage("List", canvas->transform, {}, {400, 300});
        view->gameObject->AddComponent<RectMask2D>();
        content = MakeRect("Content", view->transform, {}, {0, contentHeight});
        // Stretched across the view's width and pinned to its top, so the zero width in sizeDelta
        // means as wide as the view, while the height stays contentHeight.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        scroll = view->gameObject->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = movement;
        Step();
    }
    // Steps until the content stops moving (or the time runs out); returns the seconds it took.
    float SettleSeconds(float limit = 10) {
        float elapsed = 0;
        const float frame = 1.0f / 60;
        while (elapsed < limit) {
            Vector2 before = content->anchoredPosition;
            Step(1, frame);
            elapsed += frame;
            // Both must hold: content held at a bound can keep its position while some velocity is
            // left.
            if (content->anchoredPosition == before && scroll->Velocity() == Vector2{}) break;
        }
        return elapsed;
    }

    Canvas* canvas = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, Drag_MovesTheContentWithThePointer) {
    Build(1000, ScrollRect::MovementType::Clamped);
    scroll->inertia = false;
    EventSystem::SimulateDrag(Centre(), {0, 150}, 0.25f);
    Step(20);
    // The drag starts once past the 10-pixel threshold, so the content lags by that much.
    EXPECT_NEAR(content->anchoredPosition.y, 150, 12);
    EXPECT_GT(content->anchoredPosition.y, 125);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);
    // Without inertia nothing moves after the release, so the first frame already counts as
    // settled.
    EXPECT_FLOAT_EQ(SettleSeconds(), 1.0f / 60);
}

TEST_F(ScrollRectTest, Inertia_GlidesOnAndComesToRestWithinBounds) {
    struct Case {
        ScrollRect::MovementType movement;
        Vector2 drag;
        float minY, maxY;  // where the content may rest
    };
    // A 200 drag leaves room to glide, so it may rest anywhere from 200 to 700. A 2000 drag
    // overshoots and must end at 1000 - 300 = 700. A downward drag starts at the top, so it must
    // end back at 0.
    const Case cases[] = {
        {ScrollRect::MovementType::Clamped, {0, 200}, 200, 700},
        {ScrollRect::MovementType::Clamped, {0, 2000}, 700, 700},
        {ScrollRect::MovementType::Elastic, {0, 200}, 200, 700},
        {ScrollRect::MovementType::Elastic, {0, 2000}, 700, 700},
        {ScrollRect::MovementType::Elastic, {0, -200}, 0, 0},
        {ScrollRect::MovementType::Clamped, {0, -200}, 0, 0},
    };
    for (const Case& c : cases) {
        // A new world for each case drops the previous canvas, which would otherwise take part in
        // the next drag.
        MakeWorld(testing_support::SourceDir() + "/content");
        Build(1000, c.movement);
        Time::timeScale = 0;  // scroll views run on unscaled time
        EventSystem::SimulateDrag(Centre(), c.drag, 0.2f);
        Step(16);
        // Where the drag left the content, kept as the baseline for how far inertia carries it.
        float released = content->anchoredPosition.y;
        float seconds = SettleSeconds();
        std::string label = std::to_string(static_cast<int>(c.movement)) + " drag " + std::to_string(c.drag.y);
        EXPECT_LT(seconds, 10) << label;
        EXPECT_EQ(scroll->Velocity(), (Vector2{0, 0})) << label;
        EXPECT_GE(content->anchoredPosition.y, c.minY - 0.5f) << label;
        EXPECT_LE(content->anchoredPosition.y, c.maxY + 0.5f) << label;
        // The other drags end at a bound, where there is no room left to glide.
        if (c.drag.y == 200) {
            EXPECT_GT(content->anchoredPosition.y, released + 20) << label << ": glided on";
        }
        // Clamped content may not pass the top even at release, while elastic content may still be
        // stretched below 0 here.
        if (c.movement == ScrollRect::MovementType::Clamped) {
            EXPECT_GE(released, -0.01f) << label;
        }
    }
}

TEST_F(ScrollRectTest, Elastic_StretchesLessThanThePointerAndSpringsBack) {
    Build(1000, ScrollRect::MovementType::Elastic);
    EventSystem::SimulateDrag(Centre(), {0, -200}, 0.2f);
    // Stops while the pointer is still down, because the stretch has to be measured before the
    // spring pulls the content back.
    Step(13);
    ASSERT_TRUE(scroll->IsDragging());
    float stretched = content->anchoredPosition.y;
    // Following the pointer freely would bring the content close to -200. The upper limit shows
    // that it gives way, the lower one that it resists.
    EXPECT_LT(stretched, -20);
    EXPECT_GT(stretched, -150);
    // Lets the drag end first, since SettleSeconds returns at the first frame without movement.
    Step(2);
    SettleSeconds();
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);
}

TEST_F(ScrollRectTest, NormalizedPosition_SpansTheScrollRange) {
    Build(1000, ScrollRect::MovementType::Clamped);
    // The vertical position runs from 1 at the top to 0 at the bottom, so y = 700 * (1 -
    // position): 0 gives 700 and 0.5 gives 350.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition.y, 700, 1e-3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);
    scroll->SetNormalizedPosition({0.3f, 0.5f});
    EXPECT_NEAR(content->anchoredPosition.y, 350, 1e-3f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.5f, 1e-4f);
}

TEST_F(ScrollRectTest, NormalizedPosition_WithContentNoLargerThanTheView_IsZero) {
    // No height here leaves anything to scroll. At 300 the range is exactly 300 - 300 = 0, where a
    // plain division would give no finite number.
    for (float height : {0.0f, -50.0f, 100.0f, 300.0f}) {
        MakeWorld(testing_support::SourceDir() + "/content");
        Build(height, ScrollRect::MovementType::Clamped);
        // Read rather than assumed, as the checks below ask just that the content stays at or
        // returns to this place.
        float rest = content->anchoredPosition.y;
        Vector2 position = scroll->NormalizedPosition();
        EXPECT_EQ(position, (Vector2{0, 0})) << height;
        scroll->SetVerticalNormalizedPosition(0.5f);
        EXPECT_FLOAT_EQ(content->anchoredPosition.y, rest) << height;
        EventSystem::SimulateDrag(Centre(), {0, 100}, 0.1f);
        Step(10);
        SettleSeconds();
        EXPECT_NEAR(content->anchoredPosition.y, rest, 0.5f) << height;
        EXPECT_TRUE(std::isfinite(scroll->NormalizedPosition().y)) << height;
        EXPECT_EQ(scroll->Velocity(), (Vector2{0, 0})) << height;
    }
}

TEST_F(ScrollRectTest, ValueChanged_ReportsTheNormalizedPositionAsItMoves) {
    Build(1000, ScrollRect::MovementType::Clamped);
    std::vector<Vector2> reported;
    scroll->onValueChanged.AddListener([&](Vector2 v) { reported.push_back(v); });
    EventSystem::SimulateDrag(Centre(), {0, 350}, 0.2f);
    Step(15);
    SettleSeconds();
    ASSERT_GT(reported.size(), 3u);
    // Dragging up moves towards the bottom, so the reported values may fall or stay equal but not
    // rise; the small slack absorbs rounding.
    for (size_t i = 1; i < reported.size(); ++i) EXPECT_LE(reported[i].y, reported[i - 1].y + 1e-5f);
    // The last report must match the resting place, so the end of the glide may not go unreported.
    EXPECT_NEAR(reported.back().y, scroll->VerticalNormalizedPosition(), 1e-5f);
}

TEST_F(ScrollRectTest, ButtonInTheContent_ScrollsInsteadOfClicking) {
    Build(1000, ScrollRect::MovementType::Clamped);
    scroll->inertia = false;
    Image* row = MakeImage("Row", content, {0, -100}, {300, 80});
    // Anchored to the content's top, the row sits about 100 below it and inside the view. Anchored
    // to the centre of the 1000-tall column it would lie near 600, hidden by the mask.
    row->GetRectTransform()->anchorMin = row->GetRectTransform()->anchorMax = {0.5f, 1};
    auto* button = row->gameObject->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Step();
    EventSystem::SimulateDrag(EventSystem::ScreenPointOf(button->gameObject).value(), {0, 60}, 0.2f);
    Step(15);
    EXPECT_EQ(clicks, 0);
    // The 60-pixel drag loses about 10 to the drag threshold, which leaves some 50.
    EXPECT_GT(content->anchoredPosition.y, 40);
    // A plain click still works after the drag. The row has moved up by about 50 and is still
    // within the view.
    EXPECT_TRUE(EventSystem::SimulateClick(button->gameObject));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, Scrollbar_ShowsAndSetsThePosition) {
    Build(1000, ScrollRect::MovementType::Clamped);
    Image* track = MakeImage("Bar", canvas->transform, {220, 0}, {20, 300});
    // The handle has no size of its own, because the scrollbar spreads its anchors along the
    // track. It has no Image either, so presses on it land on the track's Image.
    RectTransform* handle = MakeRect("Handle", track->transform, {}, {0, 0});
    auto* bar = track->gameObject->AddComponent<Scrollbar>();
    bar->direction = Scrollbar::Direction::BottomToTop;
    bar->handleRect = handle;
    scroll->verticalScrollbar = bar;
    scroll->SetVerticalNormalizedPosition(0.5f);
    Step();
    // Size is the visible share, 300 / 1000 = 0.3. The handle then starts at 0.5 * (1 - 0.3) =
    // 0.35 and ends at 0.35 + 0.3 = 0.65.
    EXPECT_NEAR(bar->Size(), 0.3f, 1e-4f);
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4f);
    EXPECT_NEAR(handle->anchorMin.y, 0.35f, 1e-4f);
    EXPECT_NEAR(handle->anchorMax.y, 0.65f, 1e-4f);
    // The link works both ways: setting the bar moves the content, here to the top.
    bar->SetValue(1);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3f);
    // Dragging the handle down by half the free track moves the view half-way down the list.
    EventSystem::SimulateDrag(EventSystem::ScreenPointOf(handle->gameObject).value(), {0, -105}, 0.2f);
    Step(15);
    // The free track is 300 * 0.7 = 210 pixels, so 0.02 allows about 4 pixels of error, less than
    // a 10-pixel drag threshold would cost.
    EXPECT_NEAR(bar->Value(), 0.5f, 0.02f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 0.02f);
}

}  // namespace
