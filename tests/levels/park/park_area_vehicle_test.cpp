// The bay prefab with the game's vehicles: a truck driven into it and a small car set down on it
// both fill the bar and report "ParkOK" once they stand still for the hold time.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "levels/park/park_area.h"
#include "tests/levels/park/test_bay.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/user_vehicles.h"

namespace {

constexpr double kFrame = 0.02;

// Uses the bay prefab instead of one built in code, on a ground 200 units square whose top lies at
// y 0: the box is one unit high and centred at -0.5.
class ParkAreaVehicleTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        auto* ground = Create("Ground");
        ground->transform->SetPosition({0, -0.5f, 0});
        ground->transform->SetLocalScale({200, 1, 200});
        ground->AddComponent<engine::BoxCollider>();
        bay = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Level/Parts/ParkArea"))->GetComponent<ParkArea>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the bay
        // without checking it again.
        ASSERT_NE(bay, nullptr);
        probe = bay->gameObject->AddComponent<park_test::ParkOkProbe>();
    }
    engine::GameObject* Spawn(const std::string& path, engine::Vector3 position) {
        auto* vehicle = engine::Instantiate(engine::Resources::Load<engine::GameObject>(path));
        vehicle->transform->SetPosition(position);
        return vehicle;
    }

    ParkArea* bay = nullptr;
    park_test::ParkOkProbe* probe = nullptr;
};

TEST_F(ParkAreaVehicleTest, ParkArea_SmallCarSetDownOnTheBayParksAfterTheHoldTime) {
    // Set down slightly above the ground, the car first has to drop and settle on its wheels.
    auto* car = Spawn("Bus/Truck/SmallCar", {0, 0.3f, 0});
    StepSeconds(1.0, kFrame);
    EXPECT_FALSE(bay->succeed);
    EXPECT_NE(bay->bar, nullptr);
    // With the second before, this makes 2.5 s, which leaves room for settling on top of the hold
    // time.
    StepSeconds(1.5, kFrame);
    ASSERT_TRUE(bay->succeed);
    EXPECT_EQ(probe->calls, 1);
    // The probe receives the marker cube, so the car is found by climbing to the cube's root.
    EXPECT_EQ(probe->last->transform->Root(), car->transform);
    EXPECT_EQ(probe->last->Name(), "ParkCube");
}

TEST_F(ParkAreaVehicleTest, ParkArea_TruckDrivenInAndStoppedParks) {
    auto* truck = Spawn("Bus/Truck/Truck", {0, 0.3f, -25});
    StepSeconds(0.5, kFrame);
    // The truck has to be the controlled vehicle before the axis overrides below can drive it.
    UserVehicles::GetSington()->ChangeVehicle(truck);
    auto* body = truck->GetComponent<engine::Rigidbody>();
    // Creep up at walking pace, then brake so that it stops inside the bay.
    double driven = 0;
    // Ends one unit before the bay's middle or after 30 simulated seconds, so a stuck truck fails
    // the test instead of hanging it.
    while (truck->transform->Position().z < -1.0f && driven < 30) {
        // Full throttle below a speed of 3 and none above it keeps the truck near that speed.
        engine::Input::SetAxisOverride("Vertical", body->Velocity().Magnitude() < 3 ? 1.0f : 0.0f);
        Step(1, kFrame);
        driven += kFrame;
    }
    ASSERT_LT(driven, 30) << "the truck never reached the bay";
    // The throttle is released before the brake is applied, or the last override would go on
    // driving the truck.
    engine::Input::SetAxisOverride("Vertical", 0);
    engine::Input::SetAxisOverride("Jump", 1);
    // Four seconds have to cover both the braking distance and the hold time that follows.
    StepSeconds(4.0, kFrame);
    EXPECT_TRUE(bay->succeed) << "stopped at z " << truck->transform->Position().z << " sides touched: "
                              << bay->Sides[2]->hitCount << bay->Sides[3]->hitCount;
    EXPECT_EQ(probe->calls, 1);
}

}  // namespace
