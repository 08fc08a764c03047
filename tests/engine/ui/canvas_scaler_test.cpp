// Screen pixels per canvas unit for each scale mode over several screen sizes.
#include "engine/ui/canvas_scaler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

using Mode = CanvasScaler::ScaleMode;
using Match = CanvasScaler::ScreenMatchMode;

class CanvasScalerTest : public testing_support::UIFixture {};

TEST_F(CanvasScalerTest, ScaleFactor_FollowsModeAndScreenSize) {
    struct Case {
        Mode mode;
        Match match;
        float matchWidthOrHeight;
        Vector2 screen;
        float expected;
    };
    const Case cases[] = {
        {Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {1280, 720}, 1},
        {Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {2560, 1440}, 2},
        {Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, {1920, 1080}, 1.5f},
        {Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {1280, 1440}, 1},
        {Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, {1280, 1440}, 2},
        {Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, {1280, 1440}, std::sqrt(2.0f)},
        {Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, {640, 1440}, 1},
        {Mode::ScaleWithScreenSize, Match::Expand, 0, {2560, 720}, 1},
        {Mode::ScaleWithScreenSize, Match::Shrink, 0, {2560, 720}, 2},
        {Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0, {2560, 1440}, 1.5f},
    };
    auto* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1280, 720};
    scaler->scaleFactor = 1.5f;
    for (const Case& c : cases) {
        scaler->uiScaleMode = c.mode;
        scaler->screenMatchMode = c.match;
        scaler->matchWidthOrHeight = c.matchWidthOrHeight;
        Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-4f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(canvas->CanvasSize().x, c.screen.x / c.expected, 1e-2f);
    }
}

TEST_F(CanvasScalerTest, BrokenSettings_GiveAFiniteCanvas) {
    auto* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = Mode::ConstantPixelSize;
    scaler->scaleFactor = 0;
    EXPECT_GT(canvas->ScaleFactor(), 0);
    EXPECT_TRUE(std::isfinite(canvas->CanvasSize().x));
    scaler->uiScaleMode = Mode::ScaleWithScreenSize;
    scaler->referenceResolution = {0, -5};
    EXPECT_TRUE(std::isfinite(canvas->ScaleFactor()));
    EXPECT_GT(canvas->ScaleFactor(), 0);
    Screen::SetSize(0, 0);
    EXPECT_EQ(Screen::width, 1);
    EXPECT_TRUE(std::isfinite(canvas->CanvasSize().y));
}

TEST_F(CanvasScalerTest, NestedCanvas_UsesTheRootCanvasScale) {
    auto* root = MakeCanvas();
    auto* scaler = root->gameObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = Mode::ScaleWithScreenSize;
    scaler->referenceResolution = {640, 360};
    RectTransform* holder = MakeRect("Holder", root->transform, {}, {100, 100});
    auto* nested = holder->gameObject->AddComponent<Canvas>();
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_EQ(nested->RootCanvas(), root);
    EXPECT_FLOAT_EQ(nested->ScaleFactor(), 2);
    EXPECT_EQ(holder->ScreenRect().width, 200);
}

}  // namespace
