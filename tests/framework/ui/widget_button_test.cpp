// Buttons that drive the stack: push and pop by click, the state item that follows the top, the
// delayed action on real time.
#include "framework/ui/widget_button.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/three_state_button.h"
#include "tests/framework/ui/widget_test_support.h"

using namespace Orbix::Widget;

namespace {

// Sets up a button under the canvas that asks for MainMenu, plus a state item whose selected
// object is switched with the stack's top. Tests change the button's public fields after SetUp and
// before the click, so each one starts from the same wiring.
class WidgetButtonTest : public testing_support::WidgetStackFixture {
protected:
    void SetUp() override {
        WidgetStackFixture::SetUp();
        buttonObject = Create("OpenButton");
        auto* rect = engine::RectTransform::Ensure(buttonObject);
        rect->SetParent(canvas->transform, false);
        rect->SetAnchoredPosition({500, -300});
        rect->SetSizeDelta({200, 80});
        buttonObject->AddComponent<engine::Image>();
        buttonObject->AddComponent<engine::Button>();
        widgetButton = buttonObject->AddComponent<WidgetButton>();
        widgetButton->widgetData.id = WidgetName::MainMenu;

        engine::GameObject* stateObject = Create("State");
        stateItem = stateObject->AddComponent<ThreeStateButton>();
        stateItem->selectedObj = Create("SelectedImage");
        stateItem->selectedObj->transform->SetParent(stateObject->transform);
        widgetButton->widgetStateItem = stateItem;
        // One frame passes before any test body, so the components have run once by the time a
        // test clicks.
        Step();
    }

    // A click, then the frame in which the delayed action runs.
    void ClickAndStep() {
        Click(buttonObject);
        Step();
    }
    bool StateSelected() const { return stateItem->selectedObj->ActiveSelf(); }

    engine::GameObject* buttonObject = nullptr;
    WidgetButton* widgetButton = nullptr;
    ThreeStateButton* stateItem = nullptr;
};

TEST_F(WidgetButtonTest, Click_PushesItsScreenAndPopsItWhenItIsOnTop) {
    EXPECT_FALSE(StateSelected());
    ClickAndStep();
    // An assertion, because the next line dereferences the top screen and an empty stack has none.
    ASSERT_EQ(manager->nowStackSize(), 1);
    EXPECT_EQ(manager->GetTopWidget()->Id(), WidgetName::MainMenu);
    // The push happened inside the previous step, so the state item gets one more frame to notice
    // the new top.
    Step();
    EXPECT_TRUE(StateSelected()) << "the state item follows the screen on top";

    ClickAndStep();
    EXPECT_EQ(manager->nowStackSize(), 0);
    Step();
    EXPECT_FALSE(StateSelected());

    ClickAndStep();
    EXPECT_EQ(manager->nowStackSize(), 1) << "clicked again it pushes the request anew";
}

TEST_F(WidgetButtonTest, Click_WithoutToggleAlwaysPushesAndTheStateItemIsOffUnderAnotherScreen) {
    widgetButton->togglePushAndPopClick = false;
    ClickAndStep();
    ClickAndStep();
    // With the toggle off the second click does not pop, which would give 0. It pushes the id
    // already on top, which leaves one entry.
    EXPECT_EQ(manager->nowStackSize(), 1);
    // The second flag keeps MainMenu on the stack beneath TopBar, so the state item goes off
    // although its screen is still open.
    manager->Push(WidgetName::TopBar, true, true, false, false, true);
    Step();
    EXPECT_FALSE(StateSelected()) << "only the top counts";
}

TEST_F(WidgetButtonTest, DelayedAction_RunsOnRealTimeWhileTheGameIsPaused) {
    widgetButton->actionDelayTime = 0.5f;
    engine::Time::timeScale = 0;
    Click(buttonObject);
    // Eight steps of 0.05 reach 0.4 s, short of the 0.5 s delay. The next 0.15 s bring the total
    // to 0.55 s, and the push has happened by then, with the time scale at zero throughout.
    StepSeconds(0.4, 0.05);
    EXPECT_EQ(manager->nowStackSize(), 0);
    StepSeconds(0.15, 0.05);
    EXPECT_EQ(manager->nowStackSize(), 1);
}

TEST_F(WidgetButtonTest, CheckTopWidget_FollowsACompositesCurrentTab) {
    // The composite is the screen that gets pushed and the plain id names the tab to show in it.
    // Both the top check and the toggle must therefore compare the button's id with the current
    // tab.
    widgetButton->widgetData.compositieId = WidgetName::ShopPanle;
    widgetButton->widgetData.id = WidgetName::AchievementPanel;
    ClickAndStep();
    EXPECT_TRUE(WidgetButton::CheckTopWidget(WidgetName::AchievementPanel));
    Step();
    EXPECT_TRUE(StateSelected());
    ClickAndStep();
    EXPECT_EQ(manager->nowStackSize(), 0) << "the composite showing the button's tab is popped";
}

}  // namespace
