// The same controls mean the same thing in every vehicle a player drives: on flat ground, full
// throttle drives it forward, a right steer at half throttle turns it right (clockwise seen from
// above), and the brake stops it, each within the figures of its kind. The plane on the ground
// has its own: the throttle lever ("Vertical_Speed", pulled back to brake) and the roll stick,
// which steers it through its yaw.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "framework/data/main.h"
#include "tests/support/game_data_scene_fixture.h"
#include "vehicles/user_vehicles.h"
#include "vehicles/vehicle_machine_ctrl.h"

using engine::GameObject;
using engine::Input;
using engine::Vector3;

namespace {

constexpr double kStep = 0.02;

// The axes a kind is driven with.
struct Controls {
    const char* throttle;
    float halfThrottle;  // the throttle axis at half throttle
    const char* steer;
    const char* brake;
    float brakeValue;
    const char* airBrake;  // held with the brake, when the kind has one
};
constexpr Controls kRoadControls{"Vertical", 0.5f, "Horizontal", "Jump", 1, nullptr};
// The plane's throttle axis moves its lever: eased back from nearly full to about half over the
// turn, pulled right back to brake, with the air brakes out.
constexpr Controls kPlaneControls{"Vertical_Speed", -0.15f, "Horizontal_Roll", "Vertical_Speed", -1, "Fire1"};

struct Kind {
    const char* name;
    const char* prefab;  // made in the scene; none: the scene's own object of that name
    float forwardIn3s;   // metres at least, from a standstill at full throttle
    float rightIn2_9s;   // degrees at least, full right lock at half throttle
    float stopSeconds;   // at most, from there on the brake
    Controls controls = kRoadControls;
    float startX = 60;   // on the yard, facing +z: room ahead and to the right
    float startZ = 60;
};

// The machine scene's flat yard holds the crane truck and the forklift; the road vehicles are
// brought in.
constexpr Kind kKinds[] = {
    {"Truck", "Bus/Truck/Truck1", 5, 30, 4},
    {"Bus", "Bus/Truck/Bus", 5, 30, 4},
    {"SmallCar", "Bus/Truck/SmallCar", 10, 30, 3},
    {"Forklift", nullptr, 4, 60, 3},
    {"CraneTruck", nullptr, 8, 30, 4},
    // The plane rolls fast: it starts in the yard's far corner.
    {"Plane", "Plane/Plane", 30, 60, 8, kPlaneControls, -110, -110},
};

class VehicleControlsTest : public testing_support::GameDataSceneFixture {
protected:
    void TearDown() override {
        for (const char* axis : {"Vertical", "Horizontal", "Jump", "Vertical_Speed", "Horizontal_Roll", "Fire1"})
            Input::ClearAxisOverride(axis);
        GameDataSceneFixture::TearDown();
    }
    void Run(double seconds) { StepSeconds(seconds, kStep); }
    // Heading in degrees, clockwise from +z seen from above.
    static float Heading(GameObject* vehicle) {
        Vector3 ahead = vehicle->transform->Forward();
        return std::atan2(ahead.x, ahead.z) * engine::Mathf::Rad2Deg;
    }
    // The vehicle of the kind, on clear ground facing +z, in the player's control.
    GameObject* Drive(const Kind& kind) {
        GameObject* vehicle = nullptr;
        if (kind.prefab) {
            auto* prefab = engine::Resources::Load<GameObject>(kind.prefab);
            if (!prefab) return nullptr;
            vehicle = engine::Instantiate(prefab);
        } else {
            vehicle = GameObject::Find(kind.name);
        }
        if (!vehicle) return nullptr;
        vehicle->transform->SetPosition(Vector3(kind.startX, 1.2f, kind.startZ));
        vehicle->transform->SetRotation(engine::Quaternion::Identity());
        Run(0.5);
        UserVehicles* registry = UserVehicles::GetSington();
        if (auto* ctrl = vehicle->GetComponent<VehicleMachineCtrl>()) registry->RegisterVehicle(ctrl);
        registry->ChangeVehicle(vehicle);
        Run(1.5);
        return vehicle;
    }
};

TEST_F(VehicleControlsTest, EveryVehicle_ThrottleDrivesForward_RightSteerTurnsRight_BrakeStops) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Main::Sington()->SetNowMode(6);
        LoadScene("MachineTest");
        Run(1.0);
        GameObject* vehicle = Drive(kind);
        ASSERT_NE(vehicle, nullptr);
        ASSERT_EQ(UserVehicles::Existing()->nowUserCar.Get(), vehicle);
        auto* body = vehicle->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);

        const Controls& axes = kind.controls;
        const Vector3 start = vehicle->transform->Position();
        const Vector3 ahead = vehicle->transform->Forward();
        Input::SetAxisOverride(axes.throttle, 1);
        Run(3);
        const float driven = Vector3::Dot(vehicle->transform->Position() - start, ahead);
        EXPECT_GT(driven, kind.forwardIn3s) << "forward on the throttle";

        Input::SetAxisOverride(axes.throttle, axes.halfThrottle);
        Input::SetAxisOverride(axes.steer, 1);
        // Summed frame by frame: a tight turn may go past half a turn.
        float turned = 0, heading = Heading(vehicle);
        for (int frame = 0; frame < static_cast<int>(2.9 / kStep); ++frame) {
            Step(1, kStep);
            float change = Heading(vehicle) - heading;
            if (change > 180) change -= 360;
            if (change < -180) change += 360;
            turned += change;
            heading = Heading(vehicle);
        }
        EXPECT_GT(turned, kind.rightIn2_9s) << "right on a right steer";
        std::printf("[ figures  ] %s: %.1f m in 3 s, turned %.1f degrees right\n", kind.name, driven, turned);

        Input::SetAxisOverride(axes.steer, 0);
        Input::SetAxisOverride(axes.throttle, 0);
        Input::SetAxisOverride(axes.brake, axes.brakeValue);
        if (axes.airBrake) Input::SetAxisOverride(axes.airBrake, 1);
        double stopped = 0;
        while (stopped < 10 && body->Velocity().Magnitude() > 0.3f) {
            Step(1, kStep);
            stopped += kStep;
        }
        EXPECT_LE(stopped, kind.stopSeconds) << "stopped by the brake";
        std::printf("[ figures  ] %s: stopped in %.1f s\n", kind.name, stopped);
        for (const char* axis : {axes.throttle, axes.steer, axes.brake, axes.airBrake})
            if (axis) Input::ClearAxisOverride(axis);
    }
}

}  // namespace
