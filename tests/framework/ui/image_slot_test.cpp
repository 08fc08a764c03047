// The animated gauge: value text, fill speed, warning band and its one-time tween.
#include "framework/ui/image_slot.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_tween.h"
#include "tests/support/scene_fixture.h"

namespace {

class ImageSlotTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject* object = Create("Fuel");
        engine::RectTransform::Ensure(object);
        slot = object->AddComponent<ImageSlot>();
        label = Part("Label")->AddComponent<engine::Text>();
        fill = Part("Fill")->AddComponent<engine::Image>();
        slot->text = label;
        slot->currentImage = fill;
    }
    engine::GameObject* Part(const std::string& name) {
        engine::GameObject* part = Create(name);
        engine::RectTransform::Ensure(part)->SetParent(slot->transform, false);
        return part;
    }

    ImageSlot* slot = nullptr;
    engine::Text* label = nullptr;
    engine::Image* fill = nullptr;
};

TEST_F(ImageSlotTest, FreshInfoAboveTheMaximum_TargetsAFullGaugeAndShowsTheValue) {
    slot->Init(10, 10);
    EXPECT_EQ(label->GetText(), "0/10t");
    slot->FreshInfo(15, false);
    EXPECT_FLOAT_EQ(slot->targetPercent, 1);
    Step();
    EXPECT_EQ(label->GetText(), "15/10t");
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1);
}

TEST_F(ImageSlotTest, TextLayouts_FollowTheFlagsAndFormat) {
    struct Case {
        bool percent, current, total;
        const char* format;
        const char* shown;
    };
    const Case cases[] = {
        {false, false, false, "f0", "3/10t"},
        {true, false, false, "f2", "0.30t"},
        {false, true, false, "F1", "3.0t"},
        {false, false, true, "f0", "10t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        slot->onlyShowPercent = c.percent;
        slot->onlyShowCurrent = c.current;
        slot->onlyShowTotal = c.total;
        slot->strFormat = c.format;
        slot->Init(10, 10);
        slot->FreshInfo(3, true);
        EXPECT_EQ(label->GetText(), c.shown);
    }
}

TEST_F(ImageSlotTest, ShownFraction_MovesAtMostMaxDelataSpeedPerSecond) {
    slot->maxDelataSpeed = 0.5f;
    slot->Init(100, 100);
    slot->FreshInfo(100, false);
    StepSeconds(1, 0.1);
    EXPECT_NEAR(slot->currentPercent, 0.5f, 0.01f);
    StepSeconds(1.2, 0.1);
    EXPECT_FLOAT_EQ(slot->currentPercent, 1);
}

TEST_F(ImageSlotTest, Warning_ShowsOnlyWithinTheBandBoundsIncludedAndPlaysItsTweenOnce) {
    engine::GameObject* mark = Part("Warning");
    mark->AddComponent<engine::CanvasGroup>();
    slot->warningImage = mark->AddComponent<engine::Image>();
    auto* tween = mark->AddComponent<UITween>();
    tween->tweenType = UITween::UITweenType::CanvasGroupAlpha;
    tween->showTime = 0.2f;
    tween->showTargetAlpha = 1;
    slot->warningTween = tween;
    slot->warningFillValue = {0, 0.25f};
    slot->Init(4, 4);

    struct Case {
        float value;
        bool shown;
    };
    for (const Case& c : {Case{1, true}, Case{0, true}, Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE(c.value);
        slot->FreshInfo(c.value, true);
        Step();
        EXPECT_FLOAT_EQ(mark->transform->LocalScale().x, c.shown ? 1.0f : 0.0f);
    }
    StepSeconds(2.2, 0.1);
    EXPECT_TRUE(tween->isShow) << "after 2 s in the band the warning tween plays";
    tween->isShow = false;
    StepSeconds(3, 0.1);
    EXPECT_FALSE(tween->isShow) << "the countdown is not restarted";
}

}  // namespace
