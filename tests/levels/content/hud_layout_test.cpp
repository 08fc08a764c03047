// The level HUD leaves the driven vehicle and its bay in view: at 1280x720 and at other 16:9 and
// 4:3 window sizes, the on-screen graphics of the dashboard, the clock, the star bar, the tip banner
// and the parking bar cover at most a small share of where the follow camera shows the truck, and
// the parking bar sits clear of the clock and the star bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/settings.h"
#include "engine/math/rect.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "framework/data/mode_data_record.h"
#include "levels/car_park_game_rule.h"
#include "levels/cargo/cargo_box.h"
#include "levels/cargo/container_area.h"
#include "levels/nodes/park_car_node.h"
#include "levels/park/park_area.h"
#include "tests/levels/cargo/crane_driver.h"
#include "tests/levels/content/career_level_fixture.h"
#include "tests/support/hud_geometry.h"
#include "vehicles/machines/crane_truck_machine_ctrl.h"
#include "vehicles/machines/disc_control.h"
#include "vehicles/two_state_button.h"
#include "vehicles/vehicle_machine_ctrl.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector3;
using testing_support::Covered;
using testing_support::OnScreen;
using testing_support::Overlap;

struct ScreenSize {
    int width, height;
};
constexpr ScreenSize kSizes[] = {{1280, 720}, {1920, 1080}, {1024, 768}};

class HudLayoutTest : public career_levels::CareerLevelFixture {
protected:
    void TearDown() override {
        engine::Screen::SetSize(1280, 720);
        CareerLevelFixture::TearDown();
    }
    static Rect RectOf(const std::string& path) {
        GameObject* object = Find(path);
        auto* rect = object ? dynamic_cast<engine::RectTransform*>(object->transform) : nullptr;
        return rect ? rect->ScreenRect() : Rect{};
    }
};

TEST_F(HudLayoutTest, TruckAndBayStayInViewWithTheTipShownAndWhileParking) {
    for (ScreenSize size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        engine::Screen::SetSize(size.width, size.height);
        StartLevel(1);
        StepSeconds(2.0);  // the tip banner is up, the camera settled behind the truck
        GameObject* truck = PlayerTruck();
        ASSERT_NE(truck, nullptr);
        ASSERT_NE(Find("LevelHUD/LevelTip"), nullptr);
        Rect seen = OnScreen(truck);
        ASSERT_GT(seen.width * seen.height, 0.02f * size.width * size.height) << "the truck is in view";
        std::string culprits;
        EXPECT_LT(Covered(seen, culprits), 0.1f) << "over the truck: " << culprits;

        // Standing in the first bay: the parking bar is up.
        auto* park = engine::FindObjectOfType<ParkCarNode>();
        ASSERT_NE(park, nullptr);
        ASSERT_NE(park->parckAre, nullptr);
        GameObject* spot = Create("Spot");
        Vector3 bay = park->parckAre->transform->Position();
        spot->transform->SetPosition(Vector3(bay.x, 0.8f, bay.z));
        spot->transform->SetRotation(park->parckAre->transform->Rotation());
        truck->GetComponent<VehicleMachineCtrl>()->SetPosition(spot->transform);
        StepSeconds(0.6);
        GameObject* bar = nullptr;
        for (auto* object : engine::FindObjectsOfType<engine::Canvas>())
            if (object->gameObject->Name().rfind("ParkInfo", 0) == 0 && object->gameObject->ActiveInHierarchy())
                bar = object->gameObject;
        ASSERT_NE(bar, nullptr) << "the parking bar shows";
        Rect panel = static_cast<engine::RectTransform*>(bar->transform->Find("Panel"))->ScreenRect();
        EXPECT_FALSE(Overlap(panel, RectOf("Mode1_Career/HUD/Clock"))) << "the parking bar covers the clock";
        EXPECT_FALSE(Overlap(panel, RectOf("Mode1_Career/HUD/StarBar"))) << "the parking bar covers the star bar";
        culprits.clear();
        EXPECT_LT(Covered(OnScreen(truck), culprits), 0.1f) << "over the parked truck: " << culprits;
    }
}

}  // namespace

namespace {

// The crane truck's dashboard in the construction-crane free mode: the crane switch wears its
// face and label from the first frame; during crane work only the crane's controls are up, each
// labelled, none over another, and none over the spreader or the containers it works.
class CraneHudLayoutTest : public HudLayoutTest {
protected:
    void OpenCraneMode() {
        engine::Settings::Set("weather.forcePreset", 1);
        Main::Sington()->GetModeData(6)->SetIsunlcok(true);
        Main::Sington()->SetNowMode(6);
        LoadScene("ingame");
        StepSeconds(3.0);
    }
    // The visible buttons of the crane truck's dashboard.
    static std::vector<engine::Button*> DashboardButtons(GameObject* dashboard) {
        std::vector<engine::Button*> buttons;
        for (auto* button : dashboard->GetComponentsInChildren<engine::Button>())
            if (button->gameObject->ActiveInHierarchy()) buttons.push_back(button);
        return buttons;
    }
};

TEST_F(CraneHudLayoutTest, CraneSwitchReadableAndDuringCraneWorkOnlyLabelledCraneControlsClearOfTheWork) {
    OpenCraneMode();
    auto* truck = PlayerTruck() ? PlayerTruck()->GetComponent<CraneTruckMachineCtrl>() : nullptr;
    ASSERT_NE(truck, nullptr);
    GameObject* dashboard = truck->ui->gameObject;
    TwoStateButton* change = truck->ui->changeControlbutton.Get();
    auto* face = change->GetComponent<engine::Image>();
    ASSERT_NE(face, nullptr);
    EXPECT_NE(face->sprite.Get(), nullptr) << "the switch is a blank box before its first use";
    auto* label = change->GetComponentInChildren<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "CRANE");

    ASSERT_TRUE(engine::EventSystem::SimulateClick(change->gameObject));
    StepSeconds(6.0);  // unfolded, and the first visit's tip gone again
    ASSERT_TRUE(truck->canRun) << "crane work";
    EXPECT_NE(face->sprite.Get(), nullptr);

    std::vector<engine::Button*> buttons = DashboardButtons(dashboard);
    std::string names;
    for (auto* button : buttons) names += button->gameObject->Name() + " ";
    for (const std::string& path : testing_support::UnlabelledButtons()) ADD_FAILURE() << path << " has no label";
    for (const char* driving : {"Horn", "LeftFlash", "TwoFlash", "RightFlash", "CarLight", "Wiper", "Engine", "Camera"})
        EXPECT_EQ(names.find(std::string(driving) + " "), std::string::npos) << driving << " shows during crane work";
    for (const char* crane : {"SlewUp", "SlewDown", "BoomUp", "BoomDown", "CordUp", "CordDown", "ChangeControl"})
        EXPECT_NE(names.find(std::string(crane) + " "), std::string::npos) << "no " << crane;
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            Rect a = dynamic_cast<engine::RectTransform*>(buttons[i]->transform)->ScreenRect();
            Rect b = dynamic_cast<engine::RectTransform*>(buttons[j]->transform)->ScreenRect();
            EXPECT_FALSE(Overlap(a, b)) << buttons[i]->gameObject->Name() << " over " << buttons[j]->gameObject->Name();
        }

    // Worked as a player would, the spreader and what lies under it stay in view and clear of the
    // controls: over the nearest loose container, then carrying it over the slot the task shows.
    CraneControl* crane = truck->craneControl.Get();
    DiscControl* disc = crane->disc.Get();
    CraneDriver driver(crane, [this](int frames) { Step(frames, CraneDriver::kStep); });
    auto* slot = engine::FindObjectOfType<ContainerArea>();
    ASSERT_NE(slot, nullptr);
    CargoBox* box = nullptr;
    for (CargoBox* loose : GameObject::Find("Cargo")->GetComponentsInChildren<CargoBox>())
        if (!box || Vector3::Distance(loose->transform->Position(), slot->transform->Position()) <
                        Vector3::Distance(box->transform->Position(), slot->transform->Position()))
            box = loose;
    ASSERT_NE(box, nullptr);
    auto expectClear = [](GameObject* object, const char* when) {
        Rect seen = OnScreen(object);
        ASSERT_GT(seen.width * seen.height, 0.002f * 1280 * 720) << object->Name() << " is not in view " << when;
        std::string culprits;
        EXPECT_LT(Covered(seen, culprits), 0.1f) << "over " << object->Name() << " " << when << ": " << culprits;
    };
    ASSERT_TRUE(driver.AimOver(box->transform->Position()));
    expectClear(disc->gameObject, "over the container");
    expectClear(box->gameObject, "under the spreader");
    ASSERT_TRUE(driver.LowerUntil([&] { return disc->CurrentCargo() != nullptr; }));
    driver.Raise(4.0);
    ASSERT_TRUE(driver.AimOver(slot->transform->Position()));
    expectClear(box->gameObject, "over the slot");
    expectClear(slot->view.Get(), "under the container");
    CraneDriver::ReleaseAll();
}

}  // namespace
