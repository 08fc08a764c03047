// The framework's own pop-up templates and demo screens under content/Resources.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/fill_info.h"
#include "framework/ui/info_windows_ctrl.h"
#include "framework/ui/message_box.h"
#include "framework/ui/ui_tween.h"
#include "framework/ui/widget_database.h"
#include "tests/framework/ui/widget_test_support.h"

using namespace Orbix::Widget;

namespace {

using WidgetContentTest = testing_support::SceneFixture;

// Loads each pop-up template by the resource name its own class declares and checks the references
// stored in it. Nothing is put into the scene, so a part left unassigned in the content shows up
// here before any pop-up is opened.
TEST_F(WidgetContentTest, PopupTemplates_AreWiredToTheirParts) {
    auto* box = engine::Resources::Load<engine::GameObject>(MessageBox::kResourceName)->GetComponent<MessageBox>();
    ASSERT_NE(box, nullptr);
    // The parts are joined with "and", so one missing reference is enough to fail the line.
    EXPECT_TRUE(box->okButton && box->yesButton && box->noButton && box->cancelButton);
    EXPECT_TRUE(box->okButtonText && box->yesButtonText && box->noButtonText);
    EXPECT_TRUE(box->messageText && box->rateText && box->messageBoxRoot && box->starRoot);

    auto* dialog = engine::Resources::Load<engine::GameObject>(InfoWindowsCtrl::kResourceName)->GetComponent<InfoWindowsCtrl>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->info && dialog->ok && dialog->yes && dialog->no && dialog->body);

    auto* contact = engine::Resources::Load<engine::GameObject>(FillInfo::kResourceName)->GetComponent<FillInfo>();
    ASSERT_NE(contact, nullptr);
    EXPECT_TRUE(contact->contactText);
    // Checked last, so that it covers the loading of all three templates.
    ExpectNothingLoggedAbove(engine::LogLevel::Warning);
}

// Walks the demo screens as a player would: menu, settings, game settings, save dialog, then back
// by two closes. Clicks go to the real template buttons, so the test covers the child names, the
// button wiring and the table rows together.
TEST_F(WidgetContentTest, DemoScreens_OpenAndCloseThroughTheirButtons) {
    // The canvas has to exist before the manager, which looks for its parent canvas on creation
    // and logs when there is none.
    engine::GameObject* canvas = testing_support::MakeRootCanvas("Canvas", "Parent");
    auto* manager = Create("WidgetManager")->AddComponent<WidgetManager>();
    Widget* menu = manager->Push(WidgetName::MainMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->transform->Parent(), canvas->transform);
    // Half a second between clicks gives a newly opened screen time to show before its buttons are
    // used.
    StepSeconds(0.5);

    // The child names and paths passed to Find are part of what is tested; renaming a child in a
    // template means changing it here too.
    testing_support::ClickObject(menu->transform->Find("SettingsButton")->gameObject);
    Step();
    ASSERT_TRUE(manager->CheckTopWidget(WidgetName::Setting));
    EXPECT_TRUE(manager->CheckWidget(WidgetName::MainMenu)) << "the menu stays beneath";
    StepSeconds(0.5);

    // The top screen is fetched anew after each click, because every push or pop changes which
    // object it is.
    Widget* settings = manager->GetTopWidget();
    testing_support::ClickObject(settings->transform->Find("Window/GameButton")->gameObject);
    Step();
    ASSERT_TRUE(manager->CheckTopWidget(WidgetName::GameSetting));
    StepSeconds(0.5);
    testing_support::ClickObject(manager->GetTopWidget()->transform->Find("Window/SaveButton")->gameObject);
    Step();
    ASSERT_TRUE(manager->CheckTopWidget(WidgetName::SaveSetting));
    StepSeconds(0.5);
    testing_support::ClickObject(manager->GetTopWidget()->transform->Find("Window/YesButton")->gameObject);
    Step();
    EXPECT_TRUE(manager->CheckTopWidget(WidgetName::GameSetting)) << "the dialog's answer closes it";
    StepSeconds(0.5);
    testing_support::ClickObject(manager->GetTopWidget()->transform->Find("Window/Close")->gameObject);
    Step();
    // Setting can return only because it stayed on the stack while the game settings and the save
    // dialog were open above it.
    EXPECT_TRUE(manager->CheckTopWidget(WidgetName::Setting));
    ExpectNothingLoggedAbove(engine::LogLevel::Warning);
}

}  // namespace
