// Driving input: the two axis services stay apart, the hold buttons ramp their axis, the drive
// pedal reaches the engine's axis only while pressed, and a new dashboard shows the chosen layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/axis_button.h"
#include "vehicles/car_control_ui.h"
#include "vehicles/mobile_button_dir_handle.h"
#include "vehicles/platform_input.h"
#include "vehicles/virtual_axis_registry.h"

using engine::GameObject;
using engine::Input;

namespace {

class DrivingInputTest : public testing_support::SceneFixture {};

// Vertical is set through PlatformInput and Horizontal through an AxisButton, so each service can
// be checked for not knowing the other's axis while the engine's axis shows both.
TEST_F(DrivingInputTest, AxisServices_KeepTheirAxesApartAndFallBackToTheEngine) {
    PlatformInput::SetAxisNegative("Vertical");
    EXPECT_FLOAT_EQ(PlatformInput::GetAxis("Vertical"), -1);
    EXPECT_FALSE(VirtualAxisRegistry::AxisExists("Vertical"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -1) << "what the car-physics package reads";

    GameObject* pedal = Create("Pedal");
    // Kept inactive until its fields are set, so the button first becomes active with its axis
    // name and multiplier in place.
    pedal->SetActive(false);
    auto* button = pedal->AddComponent<AxisButton>();
    button->axisName = "Horizontal";
    button->axisMultiplier = -1;
    pedal->SetActive(true);
    // Neither service holds Jump, so both answers must come from the engine's own axis.
    Input::SetAxisOverride("Jump", 1);
    EXPECT_FLOAT_EQ(VirtualAxisRegistry::GetAxis("Jump"), 1);
    EXPECT_TRUE(PlatformInput::GetButton("Jump"));

    button->Press();
    EXPECT_FLOAT_EQ(VirtualAxisRegistry::GetAxis("Horizontal"), -1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1);  // what the car-physics package reads
    EXPECT_FLOAT_EQ(PlatformInput::GetAxis("Horizontal"), -1);  // through the engine's axis only
    button->Release();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
    PlatformInput::SetAxisZero("Vertical");
    EXPECT_FLOAT_EQ(PlatformInput::GetAxis("Vertical"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0) << "released with the pedal";
    // Vertical was released above, so this override belongs to someone else; a second SetAxisZero
    // must leave the 0.5 standing.
    Input::SetAxisOverride("Vertical", 0.5f);
    PlatformInput::SetAxisZero("Vertical");
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.5f) << "an axis it never held is left alone";
}

// Two buttons on different axes are held at once, so releasing only the latest would fail. Both
// the pressed flag and the engine's axis are checked, since either could be left behind alone.
TEST_F(DrivingInputTest, AxisButton_ForceReleaseAllItemsLetsGoOfEveryHeldButton) {
    std::vector<AxisButton*> buttons;
    for (const char* axis : {"Horizontal", "Vertical"}) {
        GameObject* pedal = Create(std::string("Pedal") + axis);
        pedal->SetActive(false);
        auto* button = pedal->AddComponent<AxisButton>();
        button->axisName = axis;
        pedal->SetActive(true);
        button->Press();
        buttons.push_back(button);
    }
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
    AxisButton::ForceReleaseAllItems();
    for (AxisButton* button : buttons) EXPECT_FALSE(button->IsPressed()) << button->axisName;
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
}

// Walks one axis through add pressed, subtract pressed over it, subtract released and add
// released; the value ramps toward each new goal instead of jumping.
TEST_F(DrivingInputTest, MobileButtonDirHandle_RampsAndTheLastPressedWins) {
    GameObject* holder = Create("Steer");
    auto* handle = holder->AddComponent<MobileButtonDirHandle>();
    handle->OnAddDown(nullptr);
    // A third of a second for the ramp from 0 to 1, plus two spare steps of 0.01 so rounding
    // cannot leave it just short.
    StepSeconds(1.0 / 3.0 + 0.02, 0.01);
    EXPECT_FLOAT_EQ(handle->nowValue, 1);
    EXPECT_FLOAT_EQ(VirtualAxisRegistry::GetAxis("Horizontal"), 1);
    handle->OnSubDown(nullptr);
    // At the pace that covers 0 to 1 in a third of a second, 0.2 s takes off about 0.6 and leaves
    // about 0.4, below the limit of 0.5.
    StepSeconds(0.2, 0.01);
    EXPECT_LT(handle->nowValue, 0.5f);
    // Add is still held, so the axis climbs back to 1 instead of resting at 0.
    handle->OnSubUp(nullptr);
    StepSeconds(1, 0.01);
    EXPECT_FLOAT_EQ(handle->nowValue, 1);
    handle->OnAddUp(nullptr);
    StepSeconds(1, 0.01);
    EXPECT_FLOAT_EQ(handle->nowValue, 0);
}

TEST_F(DrivingInputTest, CarControlUI_NewDashboardShowsTheChosenLayoutOnly) {
    // Stored before the dashboard is activated, because the switcher takes up the saved choice
    // when it starts.
    engine::Prefs::SetInt(CarControlUI::kCtrlTypeKey, 2);
    GameObject* dashboard = Create("Dashboard");
    dashboard->SetActive(false);
    std::vector<GameObject*> layouts;
    for (int i = 0; i < 3; ++i) {
        layouts.push_back(Create("Layout"));
        layouts.back()->transform->SetParent(dashboard->transform);
    }
    auto* switcher = dashboard->AddComponent<CarControlUI>();
    // Filled while the dashboard is still inactive, so the layouts are known when the choice is
    // applied.
    for (GameObject* layout : layouts) switcher->contrls.emplace_back(layout);
    dashboard->SetActive(true);
    EXPECT_EQ(switcher->nowId, 2);
    EXPECT_FALSE(layouts[0]->ActiveSelf());
    EXPECT_FALSE(layouts[1]->ActiveSelf());
    EXPECT_TRUE(layouts[2]->ActiveSelf());

    // An index past the three layouts hides them all but leaves nowId at the last valid choice, 2.
    switcher->ChangeCtrl(7);
    for (GameObject* layout : layouts) EXPECT_FALSE(layout->ActiveSelf());
    EXPECT_EQ(switcher->nowId, 2);
}

}  // namespace
