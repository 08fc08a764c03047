// The immediate-mode overlay records what OnGUI drew in the last frame, headless too.
#include "engine/ui/overlay.h"

#include <gtest/gtest.h>

#include "engine/core/reflection.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Checks which overlay commands a frame leaves behind. UIFader fills the screen from OnGUI with
// its current alpha, and after a Step the Overlay holds that frame's commands only: a second Step
// still leaves one, and a disabled fader leaves none and a last fill with alpha 0.
class UIFader : public Behaviour {
    ENGINE_COMPONENT(UIFader, Behaviour)
public:
    float alpha = 0.5f;
    void OnGUI() override { Overlay::FillScreen(Color(0, 0, 0, alpha)); }
};

ENGINE_REGISTER(UIFader)
void UIFader::Reflect(TypeBuilder<UIFader>&) {}

class OverlayTest : public testing_support::UIFixture {};

TEST_F(OverlayTest, FillScreen_InOnGUI_IsTheLastFramesOverlay) {
    UISystem::Current();
    auto* fader = Create("Fader")->AddComponent<UIFader>();
    Step();
    ASSERT_EQ(Overlay::Commands().size(), 1u);
    EXPECT_EQ(Overlay::Commands()[0].screenRect, (Rect{0, 0, 1280, 720}));
    EXPECT_FLOAT_EQ(Overlay::LastFill().a, 0.5f);
    fader->alpha = 0.25f;
    Step();
    ASSERT_EQ(Overlay::Commands().size(), 1u);
    EXPECT_FLOAT_EQ(Overlay::LastFill().a, 0.25f);
    fader->SetEnabled(false);
    Step();
    EXPECT_TRUE(Overlay::Commands().empty());
    EXPECT_FLOAT_EQ(Overlay::LastFill().a, 0);
}

TEST_F(OverlayTest, FillScreen_OutsideOnGUI_IsIgnoredAndLoggedOnce) {
    UISystem::Current();
    // Both calls come before the frame runs, and neither is kept for its OnGUI; the two together
    // log a single message.
    Overlay::FillScreen(Color::Black());
    Overlay::FillScreen(Color::Black());
    Step();
    EXPECT_TRUE(Overlay::Commands().empty());
    EXPECT_EQ(Logged().Count("FillScreen outside OnGUI"), 1);
}

}  // namespace
