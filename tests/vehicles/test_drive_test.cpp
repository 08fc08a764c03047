// The test drive scene on the fixed step: the truck drives, steers and reverses from its
// dashboard, a body bay hitches the body, control passes to the bus with its dashboard and camera.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/vehicle/car_physics_controller.h"
#include "engine/ui/toggle.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/car_machine_ctrl.h"
#include "vehicles/connect_body_to_truck.h"
#include "vehicles/dir_ctrl.h"
#include "vehicles/throttle_ctrl1.h"
#include "vehicles/trailer.h"
#include "vehicles/user_vehicles.h"

using engine::GameObject;
using engine::Input;

namespace {

// Step in seconds for the runs below: 50 steps make one second.
constexpr double kStep = 0.02;

// Loads the finished scene rather than building vehicles by hand, so the tests depend on its
// object names, such as Truck, Bus and BodyBay, and on the children found by name below them.
class TestDriveTest : public testing_support::SceneFixture {
protected:
    // The scene is run for one second before a test begins, so that its components have started
    // and the vehicles have had time to settle on their wheels. Positions taken as a start value
    // in the tests are therefore not those stored in the scene.
    void SetUp() override {
        SceneFixture::SetUp();
        LoadScene("TestDrive");
        Run(1.0);
    }
    void Run(double seconds) { StepSeconds(seconds, kStep); }
    // Gives null when the object is missing as well as when it has no CarMachineCtrl, so a test
    // can assert on the result before using it.
    CarMachineCtrl* Car(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        return object ? object->GetComponent<CarMachineCtrl>() : nullptr;
    }
    // Speed along the vehicle's own z axis, whatever way it faces in the world. It is negative in
    // reverse, and sideways sliding does not count.
    static float ForwardSpeed(CarMachineCtrl* car) {
        return car->transform->InverseTransformDirection(car->rigidBody->Velocity()).z;
    }
};

TEST_F(TestDriveTest, TestDrive_TruckStartsControlledAndDrivesSteersAndShowsItsGauges) {
    CarMachineCtrl* truck = Car("Truck");
    ASSERT_NE(truck, nullptr);
    ASSERT_NE(truck->ui, nullptr);
    EXPECT_EQ(UserVehicles::GetSington()->nowUserCar.Get(), truck->gameObject);
    EXPECT_TRUE(truck->CanControl());
    EXPECT_TRUE(truck->ui->gameObject->ActiveSelf());
    EXPECT_FALSE(Car("Bus")->ui->gameObject->ActiveSelf());

    engine::Vector3 start = truck->transform->Position();
    Input::SetAxisOverride("Vertical", 1);
    Run(4);
    // The way covered is projected on the direction the truck faces at the end, so drifting
    // sideways or rolling back does not pass for driving.
    float driven = engine::Vector3::Dot(truck->transform->Position() - start, truck->transform->Forward());
    EXPECT_GT(driven, 8);
    EXPECT_GT(ForwardSpeed(truck), 3);

    // The gauges show the controller's figures.
    float speed = truck->carController->speed;
    float rpm = truck->carController->engineRPM;
    // The text shows the speed times 1.5 with the fraction cut off, not rounded: a speed of 10.5
    // gives 15.75 and reads 15KM/H.
    EXPECT_EQ(truck->ui->speedText->GetText(), std::to_string(static_cast<int>(speed * 1.5f)) + "KM/H");
    // The arrow turns by a negative angle, while Euler angles are read from 0 to 360. At 1000 rpm
    // the angle is -20 and reads 340, so both sides go through DeltaAngle to be compared in the
    // same form. The speed arrow is handled alike: a speed of 10 gives 15 and then -20.625
    // degrees.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, truck->ui->rpmArrow->LocalEulerAngles().z), engine::Mathf::DeltaAngle(0, rpm * -0.02f), 0.5f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, truck->ui->speedArrow->LocalEulerAngles().z),
                engine::Mathf::DeltaAngle(0, speed * 1.5f * -1.375f), 0.5f);
    EXPECT_EQ(truck->ui->dirText->GetText(), "D");

    // Vertical is still held at 1 from above, as a truck at rest would not change its heading by
    // steering. After two seconds the wheel angle must stand at 540, more than a full turn, so it
    // must not be folded into 0 to 360.
    float yaw = truck->transform->EulerAngles().y;
    Input::SetAxisOverride("Horizontal", 1);
    Run(2);
    EXPECT_GT(engine::Mathf::DeltaAngle(yaw, truck->transform->EulerAngles().y), 10);
    EXPECT_NEAR(truck->nowWheelAngle, 540, 0.01f);
}

// Reversing takes two actions on the dashboard, choosing the gear with DirCtrl and then holding
// the drive button. Lamp and letter are due within 0.1 s, while the speed is looked at after 5
// more seconds, because the truck first has to gather way.
TEST_F(TestDriveTest, TestDrive_ReverseFromTheDashboardLightsTheLampAndBeeps) {
    CarMachineCtrl* truck = Car("Truck");
    ASSERT_NE(truck, nullptr);
    GameObject* gear = truck->ui->gameObject->transform->Find("Gear")->gameObject;
    gear->GetComponent<DirCtrl>()->OnDown();
    truck->ui->carRunDir->Press();
    Run(0.1);
    EXPECT_TRUE(truck->backRunLight->ActiveSelf());
    EXPECT_EQ(truck->ui->dirText->GetText(), "R");
    Run(5);
    EXPECT_LT(ForwardSpeed(truck), -2);
    EXPECT_TRUE(truck->isBackPlaying);
    // This text is also part of StopPlayBackSound, so it is looked for before the button is
    // released, when the stop line is not yet expected.
    EXPECT_TRUE(Logged().Contains("PlayBackSound"));

    truck->ui->carRunDir->Release();
    Run(0.1);
    EXPECT_FALSE(truck->isBackPlaying);
    EXPECT_TRUE(Logged().Contains("StopPlayBackSound"));
}

// The bay is told directly that the truck has parked, with the truck's own ParkCube, so no driving
// into place is needed. The coupling must meet the body within 0.001 before a step is run, which
// means ParkOK itself closes the gap. After that the brake lamp of the trailer has to go on and
// off with the truck's brake.
TEST_F(TestDriveTest, TestDrive_HitchPullsTheTruckToTheBodyAndTheTrailerLampsFollow) {
    CarMachineCtrl* truck = Car("Truck");
    GameObject* bay = GameObject::Find("BodyBay");
    ASSERT_NE(bay, nullptr);
    auto* hitch = bay->GetComponent<ConnectBodyToTruck>();
    ASSERT_NE(hitch, nullptr);
    ASSERT_NE(hitch->body, nullptr);
    GameObject* parkCube = truck->transform->Find("ParkCube")->gameObject;

    hitch->ParkOK(parkCube);
    engine::Transform* coupling = truck->transform->Find("Connect");
    EXPECT_LT((coupling->Position() - hitch->body->transform->Position()).Magnitude(), 1e-3f);
    EXPECT_EQ(truck->PartyBus->nowConnetBody.Get(), hitch->body.Get());
    ASSERT_NE(truck->connectTrail(), nullptr);

    Input::SetAxisOverride("Jump", 1);
    Run(0.2);
    EXPECT_TRUE(truck->breakLight->ActiveSelf());
    EXPECT_TRUE(truck->connectTrail()->breakLight->ActiveSelf());
    Input::SetAxisOverride("Jump", 0);
    Run(0.2);
    EXPECT_FALSE(truck->connectTrail()->breakLight->ActiveSelf());
}

// A single ChangeVehicle call must move three things together: the right to control, the visible
// dashboard and the follow camera, which starts with the first entry of the bus's camera list.
TEST_F(TestDriveTest, TestDrive_ChangeVehicleHandsControlDashboardAndCameraToTheBus) {
    CarMachineCtrl* truck = Car("Truck");
    CarMachineCtrl* bus = Car("Bus");
    ASSERT_NE(bus, nullptr);
    UserVehicles::GetSington()->ChangeVehicle(bus->gameObject);
    Run(0.2);
    EXPECT_FALSE(truck->CanControl());
    EXPECT_TRUE(bus->CanControl());
    EXPECT_FALSE(truck->ui->gameObject->ActiveSelf());
    EXPECT_TRUE(bus->ui->gameObject->ActiveSelf());
    ASSERT_NE(bus->followCamera, nullptr);
    EXPECT_EQ(bus->followCamera->target.Get(), bus->transform);
    EXPECT_EQ(bus->followCamera->nowFollowData.name, bus->cameraList.front());

    engine::Vector3 busStart = bus->transform->Position();
    engine::Vector3 truckStart = truck->transform->Position();
    // The same axis would drive either vehicle, so this shows that the truck ignores it once
    // control has passed. The 0.5 allowed to the truck leaves room for slight rolling.
    Input::SetAxisOverride("Vertical", 1);
    Run(3);
    EXPECT_GT((bus->transform->Position() - busStart).Magnitude(), 3);
    EXPECT_LT((truck->transform->Position() - truckStart).Magnitude(), 0.5f);
}

TEST_F(TestDriveTest, TestDrive_ThrottlePedalWithItsGearToggleDrivesTheTruck) {
    // A layout whose pedal is ThrottleCtrl1 with a gear toggle (on: forward) drives the truck
    // through the engine's "Vertical", which the car-physics package reads.
    CarMachineCtrl* truck = Car("Truck");
    ASSERT_NE(truck, nullptr);
    GameObject* layout = Create("PedalLayout");
    auto* gears = Create("Gears")->AddComponent<engine::Toggle>();
    gears->transform->SetParent(layout->transform);
    gears->isOn = true;
    auto* pedal = Create("Throttle")->AddComponent<ThrottleCtrl1>();
    pedal->transform->SetParent(layout->transform);
    pedal->gears = gears;
    // Name selects the axis the pedal writes to. It has to be the one the truck reads, or pressing
    // the pedal would move nothing.
    pedal->Name = "Vertical";

    engine::Vector3 start = truck->transform->Position();
    pedal->OnThrottleDown();
    Run(3);
    EXPECT_GT(ForwardSpeed(truck), 2);
    EXPECT_GT(engine::Vector3::Dot(truck->transform->Position() - start, truck->transform->Forward()), 3);
    pedal->OnThrottleUp();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0) << "released at once";

    // The truck is still rolling forward, so it is braked for 3 seconds before the gear is
    // changed. The brake is let go again before the pedal is pressed, as it would otherwise hold
    // the truck against the reverse drive.
    Input::SetAxisOverride("Jump", 1);
    Run(3);
    Input::SetAxisOverride("Jump", 0);
    gears->isOn = false;
    pedal->OnThrottleDown();
    Run(4);
    EXPECT_LT(ForwardSpeed(truck), -1) << "the gear toggle off reverses";
    pedal->OnThrottleUp();
}

}  // namespace
