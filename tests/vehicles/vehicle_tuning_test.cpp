// Each road vehicle kind feels like itself on a flat yard at full throttle: the small car is the
// quickest off the line, the loaded truck and the buses take their time, and every kind still
// reaches the top speed its record gives it.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/vehicle/car_physics_controller.h"
#include "framework/data/main.h"
#include "tests/support/game_data_scene_fixture.h"
#include "vehicles/vehicle_machine_ctrl.h"

namespace {

using engine::GameObject;

class VehicleTuningTest : public testing_support::GameDataSceneFixture {
protected:
    void SetUp() override {
        GameDataSceneFixture::SetUp();
        Main::Sington();
        GameObject* ground = Create("Ground");
        ground->transform->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->size = {2000, 1, 2000};
    }
    // Seconds of full throttle from standing until the vehicle's speed reaches `kmh` (60 s when never).
    double SecondsTo(const std::string& prefab, float kmh, float& topKmh) {
        auto* original = engine::Resources::Load<GameObject>(prefab);
        EXPECT_NE(original, nullptr) << prefab;
        if (!original) return 0;
        GameObject* vehicle = engine::Instantiate(original);
        vehicle->transform->SetPosition({0, 0.8f, 0});
        Step(1, 0.02);
        vehicle->GetComponent<VehicleMachineCtrl>()->ChangeToCanControl(true);
        auto* controller = vehicle->GetComponent<engine::CarPhysicsController>();
        StepSeconds(1.0);  // settles on its springs
        engine::Input::SetAxisOverride("Vertical", 1);
        double seconds = 0;
        while (controller->speed < kmh && seconds < 60) {
            Step(1, 0.02);
            seconds += 0.02;
        }
        StepSeconds(20);
        topKmh = controller->speed;
        engine::Input::SetAxisOverride("Vertical", 0);
        engine::DestroyImmediate(vehicle);
        return seconds;
    }
};

TEST_F(VehicleTuningTest, SmallCarIsQuickestOffTheLineTrucksAndBusesTakeTheirTimeAllReachTopSpeed) {
    struct Case {
        const char* prefab;
        double minSeconds, maxSeconds;  // to 50 km/h
    };
    const Case cases[] = {{"Bus/Truck/SmallCar", 3, 6.5},
                          {"Bus/Truck/Truck1", 7, 12},
                          {"Bus/Truck/Truck5", 7, 12},
                          {"Bus/Truck/Bus", 8, 14},
                          {"Bus/Truck/PartyBus", 8, 14}};
    double smallCar = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        float top = 0;
        double seconds = SecondsTo(c.prefab, 50, top);
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        if (std::string(c.prefab) == "Bus/Truck/SmallCar") smallCar = seconds;
        else EXPECT_GT(seconds, smallCar * 1.5) << "slower to speed up than the small car";
        EXPECT_GT(top, 55) << "reaches the speed of its record";
    }
}

}  // namespace
