/*
 * Tests how SmoothFollowCarBack swaps the shown preset for CarBack when the vehicle reverses and
 * restores the earlier one when it drives forward. The component sits on the same rig as
 * SmoothFollow, and the tests watch its effect through nowFollowData. Motion is simulated by
 * moving the target a little before each step, and canUse holds the switching back until a delay
 * has passed.
 */
#include "vehicles/cameras/smooth_follow_car_back.h"

#include <gtest/gtest.h>

#include "tests/vehicles/cameras/camera_rig_fixture.h"
#include "vehicles/vehicle_machine_ctrl.h"

namespace {

class SmoothFollowCarBackTest : public CameraRigFixture {
protected:
    void SetUp() override {
        CameraRigFixture::SetUp();
        rearView = rig->AddComponent<SmoothFollowCarBack>();
        // Cam2 is the one preset listed here, which makes FristCamera an unlisted one for the
        // later test.
        rearView->useCameraList = {"Cam2"};
    }
    void Drive(float speed, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            engine::Transform* car = target->transform;
            // Moves along the car's own heading, and a negative speed reverses. At -5 each step of
            // 1/60 s shifts it back by about 0.083 units.
            car->SetPosition(car->Position() + car->Forward() * (speed / 60.0f));
            Step();
        }
    }
    SmoothFollowCarBack* rearView = nullptr;
};

TEST_F(SmoothFollowCarBackTest, Reversing_TogglesTheRearViewForTrucksAndSmallCars) {
    struct Case {
        VehicleType kind;
        bool switches;
    };
    const Case cases[] = {{VehicleType::Truck, true}, {VehicleType::SmallCar, true}, {VehicleType::Crane, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto* vehicle = target->GetComponent<VehicleMachineCtrl>();
        // The target outlives each case, so its vehicle component is reused and only the type
        // changes.
        if (!vehicle) vehicle = target->AddComponent<VehicleMachineCtrl>();
        vehicle->VType = c.kind;
        // With a heading of 30 degrees the car moves along neither world axis, so its speed has to
        // be judged along its own direction.
        target->transform->SetEulerAngles({0, 30, 0});
        follow->ChangeCameraByName("Cam2", true);
        // Within the first 3 s nothing happens, however fast it reverses.
        rearView->canUse = false;
        // Each case starts the waiting period anew, as canUse would otherwise still be set from
        // the case before.
        rearView->Invoke("DelayCanUse", 3);
        Drive(-5, 2.5);
        EXPECT_EQ(follow->nowFollowData.name, "Cam2");
        // This second runs from 2.5 s to 3.5 s, so the delay ends during it and only the low speed
        // keeps Cam2 showing.
        Drive(-1.5f, 1);  // inside the dead band
        EXPECT_EQ(follow->nowFollowData.name, "Cam2");
        Drive(-5, 0.5);
        EXPECT_EQ(follow->nowFollowData.name, c.switches ? "CarBack" : "Cam2");
        // Slow forward motion falls in the dead band too, so the rear view is kept and does not
        // flicker around standstill.
        Drive(1.5f, 0.5);
        EXPECT_EQ(follow->nowFollowData.name, c.switches ? "CarBack" : "Cam2");
        Drive(5, 0.5);
        EXPECT_EQ(follow->nowFollowData.name, "Cam2");
    }
}

TEST_F(SmoothFollowCarBackTest, UnlistedPreviousPreset_IsRestoredEvenWithoutATarget) {
    follow->ChangeCameraByName("CarBack", true);
    // Runs past the 3 s delay, so the component is free to act when the checks are made.
    StepSeconds(3.2);
    // Nothing shown before the rear view yet: it stays and the log stays clean.
    EXPECT_EQ(follow->nowFollowData.name, "CarBack");
    EXPECT_FALSE(Logged().Contains("没有这个名字的摄像头."));

    follow->ChangeCameraByName("FristCamera", true);
    follow->ChangeCameraByName("CarBack", true);
    EXPECT_EQ(rearView->target, nullptr);
    // One step restores FristCamera although the car has not moved: a preset outside useCameraList
    // does not keep the rear view.
    Step();
    EXPECT_EQ(follow->nowFollowData.name, "FristCamera");
}

TEST_F(SmoothFollowCarBackTest, DrivingForwardOnTheRearViewWithNothingBefore_StaysQuietly) {
    target->AddComponent<VehicleMachineCtrl>()->VType = VehicleType::Truck;
    follow->ChangeCameraByName("CarBack", true);
    // Set directly to skip the 3 s wait.
    rearView->canUse = true;
    StepSeconds(0.2);
    // This speed brought Cam2 back in the reversing test, but here no earlier preset is recorded,
    // so CarBack must stay and no lookup of a missing name may be logged.
    Drive(5, 1);
    EXPECT_EQ(follow->nowFollowData.name, "CarBack");
    EXPECT_FALSE(Logged().Contains("没有这个名字的摄像头."));
}

}  // namespace
