// The level HUD leaves the driven vehicle and its bay in view: at 1280x720 and at other 16:9 and
// 4:3 window sizes, the on-screen graphics of the dashboard, the clock, the star bar, the tip banner
// and the parking bar cover at most a small share of where the follow camera shows the truck, and
// the parking bar sits clear of the clock and the star bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/rect.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "levels/car_park_game_rule.h"
#include "levels/nodes/park_car_node.h"
#include "levels/park/park_area.h"
#include "tests/levels/content/career_level_fixture.h"
#include "tests/support/hud_geometry.h"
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
