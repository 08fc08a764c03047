// The scroll bar's finger-following handle: the copies made at start, the copy following the bar's
// value, the value following a dragged copy within its limits, and the guards.
#include "framework/ui/scrollbar_adjust.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/scrollbar.h"
#include "tests/framework/ui/list_controls_test_support.h"

using namespace engine;

namespace {

// Builds a vertical scroll bar with a ScrollbarAdjust and checks the link between the bar's value
// and the cloned handle in both directions. While nothing is pressed, each frame places the clone
// from the value; during a drag the pointer handlers move the clone and the next frame derives the
// value from it. The tests call those handlers directly with screen points, so a Step is needed
// before the bar's value can be read.
class ScrollbarAdjustTest : public testing_support::ListControlsFixture {
protected:
    // A bar 20 wide and 200 tall in the middle of the screen, its handle a fifth of it.
    void Build(Scrollbar::Direction direction) {
        Canvas* canvas = MakeCanvas();
        barRect = MakeRect("Bar", canvas->transform, {}, {20, 200});
        // Inactive until the handle, size and area factor are set, because the adjuster makes its
        // copies from them when it starts.
        barRect->gameObject->SetActive(false);
        area = MakeRect("Sliding Area", barRect, {}, {0, 0});
        area->anchorMin = {0, 0};
        // Stretched anchors with a zero size delta make the area fill the bar, 20 by 200.
        area->anchorMax = {1, 1};
        handle = MakeRect("Handle", area, {}, {20, 40});
        handle->gameObject->AddComponent<Image>();
        bar = barRect->gameObject->AddComponent<Scrollbar>();
        bar->handleRect = handle;
        bar->direction = direction;
        bar->size = 0.2f;
        adjust = barRect->gameObject->AddComponent<ScrollbarAdjust>();
        adjust->expandScrollBarAreaValue = 3;
        barRect->gameObject->SetActive(true);
        Step();
    }
    void Press(Vector2 screenPoint) {
        PointerEventData data;
        data.position = screenPoint;
        adjust->OnPointerDown(data);
    }
    void DragTo(Vector2 screenPoint) {
        PointerEventData data;
        data.position = screenPoint;
        adjust->OnDrag(data);
    }
    void Release(Vector2 screenPoint) {
        PointerEventData data;
        data.position = screenPoint;
        adjust->OnPointerUp(data);
    }

    RectTransform* barRect = nullptr;
    RectTransform* area = nullptr;
    RectTransform* handle = nullptr;
    Scrollbar* bar = nullptr;
    ScrollbarAdjust* adjust = nullptr;
};

TEST_F(ScrollbarAdjustTest, Start_ReplacesTheHandleByAMovingCopyAndAWideTouchArea) {
    Build(Scrollbar::Direction::BottomToTop);
    // The original handle stays in place but is no longer drawn; its copy is what the player sees.
    EXPECT_FALSE(handle->gameObject->GetComponent<Image>()->Enabled());
    RectTransform* touch = adjust->expandArea.Get();
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->gameObject->Name(), "ExpandScrollArea");
    EXPECT_EQ(touch->Parent(), area);
    // The factor of 3 widens only the side across the bar: 20 becomes 60, the length stays 200.
    EXPECT_EQ(touch->GetRect().Size(), (Vector2{60, 200}));
    auto* touchImage = touch->gameObject->GetComponent<Image>();
    EXPECT_TRUE(touchImage->Enabled());
    // Enabled but fully transparent, so it can take touches without being seen.
    EXPECT_FLOAT_EQ(touchImage->color.a, 0);

    RectTransform* copy = adjust->targetCloneHandle.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), area);
    EXPECT_EQ(copy->GetRect().Size(), (Vector2{20, 40}));
    // The bar's press and highlight tints now go to the copy, as the original image is off.
    EXPECT_EQ(bar->targetGraphic.Get(), copy->gameObject->GetComponent<Image>());
    EXPECT_TRUE(copy->gameObject->GetComponent<Image>()->Enabled());

    bar->SetSize(0.5f);
    Step();
    EXPECT_EQ(copy->GetRect().Size(), (Vector2{20, 100})) << "the copy follows the bar's size";
}

TEST_F(ScrollbarAdjustTest, Copy_FollowsTheValueAlongTheBar) {
    struct Case {
        Scrollbar::Direction direction;
        float value;
        float expected;  // the copy's offset from the centre along the bar
    };
    // A handle of 40 on a bar of 200 can travel 160, so its centre lies between -80 and 80. From
    // the top down, value 0.25 gives 80 - 0.25 * 160 = 40.
    const Case cases[] = {{Scrollbar::Direction::BottomToTop, 0, -80},
                          {Scrollbar::Direction::BottomToTop, 1, 80},
                          {Scrollbar::Direction::BottomToTop, 0.5f, 0},
                          {Scrollbar::Direction::TopToBottom, 1, -80},
                          {Scrollbar::Direction::TopToBottom, 0.25f, 40}};
    for (const Case& c : cases) {
        // A fresh world for each case, so that no bar from an earlier direction remains.
        MakeWorld(testing_support::SourceDir() + "/content");
        Build(c.direction);
        bar->SetValue(c.value);
        Step();
        EXPECT_NEAR(adjust->targetCloneHandle->anchoredPosition.y, c.expected, 1e-3f)
            << static_cast<int>(c.direction) << " " << c.value;
        EXPECT_FLOAT_EQ(adjust->targetCloneHandle->anchoredPosition.x, 0);
    }
}

TEST_F(ScrollbarAdjustTest, DraggedCopy_SetsTheValueWithinItsLimits) {
    Build(Scrollbar::Direction::BottomToTop);
    // The bar's centre is at (640, 360), so this point asks for an offset of 110, which is limited
    // to 80, or (1 - 0.2) / 2 of the length.
    Press({640, 470});  // above the bar's top end
    EXPECT_TRUE(adjust->drag);
    EXPECT_FLOAT_EQ(adjust->targetCloneHandle->anchoredPosition.y, 0.4f * 200);
    Step();
    EXPECT_FLOAT_EQ(bar->Value(), 1);

    DragTo({650, 360});
    EXPECT_FLOAT_EQ(adjust->targetCloneHandle->anchoredPosition.x, 0) << "held on the bar's line";
    Step();
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4f);
    // 60 below the centre: -60 / 200 is -0.3 of the length, divided by the free share 0.8 and
    // shifted by 0.5 gives 0.125.
    DragTo({640, 300});
    Step();
    EXPECT_NEAR(bar->Value(), -60 / 200.0f / 0.8f + 0.5f, 1e-4f);

    // The release point still moves the copy, to the lower limit, before the drag ends.
    Release({640, 100});
    EXPECT_FALSE(adjust->drag);
    EXPECT_FLOAT_EQ(adjust->targetCloneHandle->anchoredPosition.y, -80);
    // With the drag over, the value leads again: -80 + 0.75 * 160 = 40.
    bar->SetValue(0.75f);
    Step();
    EXPECT_NEAR(adjust->targetCloneHandle->anchoredPosition.y, 40, 1e-3f) << "released: the copy follows the value";
}

TEST_F(ScrollbarAdjustTest, FullSizeBar_LeavesTheValueAlone) {
    Build(Scrollbar::Direction::BottomToTop);
    // A handle as long as the bar leaves no free travel, and 1 - size is the divisor when the
    // value is derived. The current value is returned instead, so neither the value nor the copy's
    // position can become infinite or NaN.
    bar->SetSize(1);
    bar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(adjust->OffsetValue(50, 200), 0.3f);
    EXPECT_FLOAT_EQ(adjust->MaxOffsetValue(), 0);
    Press({640, 400});
    Step(3);
    EXPECT_FLOAT_EQ(bar->Value(), 0.3f);
    EXPECT_TRUE(std::isfinite(adjust->targetCloneHandle->anchoredPosition.y));
}

TEST_F(ScrollbarAdjustTest, LostCopy_SwitchesTheAdjusterOff) {
    Build(Scrollbar::Direction::BottomToTop);
    // Removed at once, so the very next frame finds the copy missing; the adjuster then disables
    // itself.
    DestroyImmediate(adjust->targetCloneHandle->gameObject);
    Step();
    EXPECT_FALSE(adjust->Enabled());
}

}  // namespace
