// Items that switch look while listed screens are open.
#include "framework/ui/widget_conflict_detect.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "tests/framework/ui/widget_test_support.h"

using namespace Orbix::Widget;

namespace {

// Wires one detector to four items, one for each way it can change a look: shown, hidden, scaled
// and moved. Tests alter the stack, step a frame so the detector can react, and read the combined
// result through LooksAvailable.
class WidgetConflictDetectTest : public testing_support::WidgetStackFixture {
protected:
    void SetUp() override {
        WidgetStackFixture::SetUp();
        activeItem = Create("ShownWhenFree");
        inverseItem = Create("ShownWhenBusy");
        scaled = engine::RectTransform::Ensure(Create("Scaled"));
        moved = engine::RectTransform::Ensure(Create("Moved"));
        detect = Create("Detect")->AddComponent<WidgetConflictDetect>();
        // MainMenu is left out of this list on purpose in every test below: it serves as the
        // neutral screen that covers a listed one.
        detect->conflictWidgets = {WidgetName::TopBar, WidgetName::DailyPanle};
        detect->setActiveItems = {activeItem};
        detect->setInverseActiveItems = {inverseItem};
        detect->scaleItems = {scaled};
        detect->unAvailableStateScale = {0.5f, 0.5f, 1};
        detect->positionItems = {moved};
        detect->unAvailableStatePosition = {0, -100, 0};
    }
    // Takes the first item as the answer and checks that the other three agree, so a half-applied
    // state fails. When unavailable, the inverse item is on, the x scale is 0.5 and the y position
    // is -100; when available they are off, 1 and 0.
    bool LooksAvailable() {
        bool available = activeItem->ActiveSelf();
        EXPECT_EQ(inverseItem->ActiveSelf(), !available);
        EXPECT_FLOAT_EQ(scaled->LocalScale().x, available ? 1.0f : 0.5f);
        EXPECT_FLOAT_EQ(moved->anchoredPosition.y, available ? 0.0f : -100.0f);
        return available;
    }

    engine::GameObject* activeItem = nullptr;
    engine::GameObject* inverseItem = nullptr;
    engine::RectTransform* scaled = nullptr;
    engine::RectTransform* moved = nullptr;
    WidgetConflictDetect* detect = nullptr;
};

TEST_F(WidgetConflictDetectTest, RequireTop_OnlyAListedScreenOnTopMakesItUnavailable) {
    Step();
    EXPECT_TRUE(LooksAvailable());
    manager->Push(WidgetName::TopBar);
    Step();
    EXPECT_FALSE(LooksAvailable());
    // TopBar stays on the stack as the second entry, since the push keeps the old top. The
    // detector must still turn available, because the screen now on top is not listed.
    manager->Push(WidgetName::MainMenu, true, true, true, false, true);
    Step();
    EXPECT_TRUE(LooksAvailable()) << "a listed screen under another one does not count";
    // The pop brings TopBar back to the top without a new push, so the detector has to follow pops
    // as well.
    manager->Pop(true);
    Step();
    EXPECT_FALSE(LooksAvailable());
}

TEST_F(WidgetConflictDetectTest, RequireTop_ACompositeWhoseCurrentTabIsListedCounts) {
    // Only the tab DailyPanle is listed, not its host ShopPanle, so the match can come only from
    // the composite's current tab.
    WidgetPushData daily(WidgetName::DailyPanle, true, false, false, false, true);
    daily.compositieId = WidgetName::ShopPanle;
    manager->Push(&daily);
    Step();
    EXPECT_FALSE(LooksAvailable());
}

TEST_F(WidgetConflictDetectTest, AnywhereOnTheStack_CountsWhenTopIsNotRequired) {
    // Changed before the first step, so the detector never runs a frame with the default setting.
    // TopBar then counts from beneath the unlisted MainMenu.
    detect->requireTopWidget = false;
    manager->Push(WidgetName::TopBar);
    manager->Push(WidgetName::MainMenu, true, true, true, false, true);
    Step();
    EXPECT_FALSE(LooksAvailable()) << "the state is applied before the first frame";
    // Emptying the stack removes the listed screen wherever it stood, which a single pop of
    // MainMenu would not do.
    manager->PopAllWidgets();
    Step();
    EXPECT_TRUE(LooksAvailable());
}

}  // namespace
