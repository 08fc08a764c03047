// The sample screens of the widget stack under content/Resources/Widgets, driven by their buttons.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "framework/ui/widget_manager.h"
#include "tests/support/root_canvas.h"
#include "tests/support/scene_fixture.h"
#include "framework/ui/widget_sample_screens.h"

using namespace Orbix::Widget;

namespace {

// Pushes the sample screens through a real manager and finds their buttons by path. Renaming a
// child in a template therefore breaks these tests.
class WidgetSamplesTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The canvas is made first so that it exists by the time the manager component is added.
        canvas = testing_support::MakeRootCanvas("Canvas", "Parent");
        manager = Create("WidgetManager")->AddComponent<WidgetManager>();
    }
    // Clicks the child at a path below the screen, then lets half a second pass before the caller
    // looks at the stack. A missing path fails the test but returns from this helper only, and the
    // caller goes on.
    void Click(Widget* screen, const std::string& path) {
        auto* child = screen->transform->Find(path);
        ASSERT_NE(child, nullptr) << path;
        engine::EventSystem::SimulateClick(child->gameObject);
        Step();
        StepSeconds(0.5);
    }
    // A screen without a CanvasGroup counts as not interactable, so a false answer alone does not
    // prove that a group was switched off.
    static bool Interactable(Widget* screen) {
        auto* group = screen->GetComponent<engine::CanvasGroup>();
        return group && group->interactable;
    }

    engine::GameObject* canvas = nullptr;
    WidgetManager* manager = nullptr;
};

TEST_F(WidgetSamplesTest, MainMenuOpensTheSettingsAboveItThenTheAudioSettings) {
    Widget* menu = manager->Push(WidgetName::MainMenu);
    ASSERT_NE(dynamic_cast<wMainMenu*>(menu), nullptr);
    StepSeconds(0.5);

    Click(menu, "SettingsButton");
    ASSERT_TRUE(manager->CheckTopWidget(WidgetName::Setting));
    EXPECT_TRUE(menu->gameObject->ActiveSelf()) << "the menu stays shown beneath";
    EXPECT_FALSE(Interactable(menu)) << "but takes no taps";

    // The top screen is fetched anew for each click, because the click before it may have pushed
    // or popped one.
    Click(manager->GetTopWidget(), "Window/AudioButton");
    ASSERT_TRUE(manager->CheckTopWidget(WidgetName::AudioSetting));
    Click(manager->GetTopWidget(), "Window/Close");
    EXPECT_TRUE(manager->CheckTopWidget(WidgetName::Setting));

    Click(manager->GetTopWidget(), "Window/GameButton");
    ASSERT_TRUE(manager->CheckTopWidget(WidgetName::GameSetting));
    Click(manager->GetTopWidget(), "Window/SaveButton");
    ASSERT_TRUE(manager->CheckTopWidget(WidgetName::SaveSetting));
    // Four screens are stacked here: MainMenu, Setting, GameSetting and SaveSetting. The answer
    // may pop only the last, and the closes that follow unwind the others one by one.
    Click(manager->GetTopWidget(), "Window/YesButton");
    EXPECT_TRUE(manager->CheckTopWidget(WidgetName::GameSetting)) << "the dialog's answer closes it";
    Click(manager->GetTopWidget(), "Window/Close");
    EXPECT_TRUE(manager->CheckTopWidget(WidgetName::Setting));
    Click(manager->GetTopWidget(), "Window/Close");
    EXPECT_TRUE(manager->CheckTopWidget(WidgetName::MainMenu));
    ExpectNothingLoggedAbove(engine::LogLevel::Warning);
}

TEST_F(WidgetSamplesTest, MiniGameDrawsALuckyNumberOnSpaceAndLogsItsUpdate) {
    Widget* menu = manager->Push(WidgetName::MainMenu);
    StepSeconds(0.5);
    Click(menu, "MiniGameButton");
    auto* game = dynamic_cast<wMiniGame*>(manager->GetTopWidget());
    ASSERT_NE(game, nullptr);

    // The key is held over one whole frame and released before the next, so the screen sees a
    // single press.
    engine::Input::PressKey("Space", true);
    Step();
    engine::Input::PressKey("Space", false);
    Step();
    // Finding the prefix at position 0 means that the text starts with it. The prefix is 13
    // characters long, so substr(13) leaves just the number: "Your Lucky # 42" gives "42".
    EXPECT_EQ(game->m_text->GetText().rfind("Your Lucky # ", 0), 0u) << game->m_text->GetText();
    int lucky = std::stoi(game->m_text->GetText().substr(13));
    EXPECT_GE(lucky, 1);
    EXPECT_LE(lucky, 98);
    // The count is exact, so a line logged on every frame stepped since the screen opened would
    // fail here.
    EXPECT_EQ(Logged().Count("Mini Game UpdateWidget Get Called From Widget Manager"), 1);

    Click(game, "Window/Close");
    EXPECT_TRUE(manager->CheckTopWidget(WidgetName::MainMenu));
}

}  // namespace
