// The garage's back button: stacked screens close first, one per press, then the level panel,
// then the scene goes back to the title; every press tells the top bar. And the main menu
// screen pushed at a scene's start.
#include "menus/levelselect/main_back_button.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/core/game_object.h"
#include "framework/core/change_scene.h"
#include "framework/ui/widget_manager.h"
#include "menus/levelselect/level_and_scene_panel_control.h"
#include "menus/levelselect/load_main_menu_widget.h"
#include "tests/support/scene_fixture.h"

namespace {

using Orbix::Widget::WidgetManager;
using Orbix::Widget::WidgetName;

// The screens are stacked by a real WidgetManager, while the level panel is left to each test,
// because the button has to work with and without one.
class MainBackButtonTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        auto* canvas = Create("Canvas");
        canvas->SetTag("Parent");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        widgets = Create("WidgetManager")->AddComponent<WidgetManager>();
        auto* backObject = Create("Back");
        // The button is added to the same object as MainBackButton, which finds it there at its
        // start without a reference set by hand.
        button = backObject->AddComponent<engine::Button>();
        back = backObject->AddComponent<MainBackButton>();
    }
    // Nothing listens for the notification here, so every posting leaves one "not found" line in
    // the log, and counting the lines counts the postings.
    int Posted() { return Logged().Count("Notify list not found in PostNotification: SetAllUnchoosed"); }

    WidgetManager* widgets = nullptr;
    engine::Button* button = nullptr;
    MainBackButton* back = nullptr;
};

TEST_F(MainBackButtonTest, MainBackButton_ClosesScreensThenThePanelThenGoesToTheTitle) {
    auto* panel = Create("LevelPanel")->AddComponent<LevelAndScenePanelControl>();
    Step();
    ASSERT_EQ(back->backButton.Get(), button) << "the button on its own object";
    ASSERT_EQ(LevelAndScenePanelControl::instance(), panel);
    // The panel is shown and two screens are stacked, so there are three things to close. Presses
    // one and two take the screens, the third hides the panel and the fourth leaves the scene,
    // which makes four postings.
    panel->Show();
    widgets->Push(WidgetName::MainMenu);
    widgets->Push(WidgetName::Setting, true, true);
    ASSERT_EQ(widgets->nowStackSize(), 2);

    button->Press();
    EXPECT_EQ(widgets->nowStackSize(), 1);
    EXPECT_TRUE(panel->isShow);
    button->Press();
    EXPECT_EQ(widgets->nowStackSize(), 0);
    EXPECT_TRUE(panel->isShow);
    EXPECT_FALSE(Logged().Contains("Back To Cover!!"));
    button->Press();
    EXPECT_FALSE(panel->isShow);
    EXPECT_FALSE(Logged().Contains("Back To Cover!!"));
    button->Press();
    EXPECT_TRUE(Logged().Contains("Back To Cover!!"));
    EXPECT_EQ(Posted(), 4);
    auto* change = engine::FindObjectOfType<ChangeScene>();
    ASSERT_NE(change, nullptr) << "the covered change to the title has begun";
    EXPECT_EQ(change->loadName, "Cover");
}

TEST_F(MainBackButtonTest, MainBackButton_WithoutAPanelGoesBackAtOnce) {
    // Another target than the "Cover" of the test above shows that the scene name is taken from
    // this field.
    back->backSceneName = "Garage";
    Step();
    // With no screen stacked and no panel present there is nothing to close, so the first press
    // already leaves.
    back->OnBackClick();
    EXPECT_TRUE(Logged().Contains("Back To Cover!!"));
    EXPECT_EQ(Posted(), 1);
    auto* change = engine::FindObjectOfType<ChangeScene>();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->loadName, "Garage");

    // A destroyed back button no longer listens.
    engine::DestroyImmediate(back);
    // The Button outlives the component, so its press still fires. The count stays at 1 only if
    // the listener was taken off when the component went.
    button->Press();
    EXPECT_EQ(Posted(), 1);
}

TEST_F(MainBackButtonTest, LoadMainMenuWidget_PushesTheMainMenu) {
    Create("MenuLoader")->AddComponent<LoadMainMenuWidget>();
    // The push happens when the loader starts, which the first frame brings about.
    Step();
    ASSERT_EQ(widgets->nowStackSize(), 1);
    EXPECT_EQ(widgets->GetTopWidget()->Id(), WidgetName::MainMenu);
}

}  // namespace
