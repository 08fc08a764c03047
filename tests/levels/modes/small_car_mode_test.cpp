// The small-car mode in the city, driven through its axes: the first ring lies on the road ahead
// with its allowance on the clock, traffic appears around the car (never more than the system
// allows) and is removed once it falls out of the car's zone, and the time-out fails the run.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "levels/modes/small_car_mode.h"
#include "levels/rings/ring.h"
#include "levels/world/easy_traffic_system.h"
#include "tests/levels/modes/ring_mode_fixture.h"
#include "vehicles/traffic/npc_car.h"

namespace {

class SmallCarModeTest : public RingModeFixture {
protected:
    void SetUp() override {
        RingModeFixture::SetUp();
        StartMode(2);
        mode = engine::FindObjectOfType<SmallCarMode>();
        traffic = Rule() ? Rule()->trafficSystem.Get() : nullptr;
    }
    static int NpcCount() { return static_cast<int>(engine::FindObjectsOfType<NpcCar>().size()); }

    SmallCarMode* mode = nullptr;
    EasyTrafficSystem* traffic = nullptr;
};

TEST_F(SmallCarModeTest, SmallCarMode_StartsWithARingOnTheRoadAheadAndItsAllowance) {
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(traffic, nullptr);
    EXPECT_FLOAT_EQ(mode->nowIntervalTime, 30) << "150 of road at the assumed 5 m/s";
    EXPECT_GT(Rule()->time, 29);
    ASSERT_NE(Player(), nullptr);
    EXPECT_NE(Player()->Name().find("SmallCar"), std::string::npos);
    Ring* ring = mode->randomRingAdder->nowRing.Get();
    ASSERT_NE(ring, nullptr);
    engine::Vector3 ahead = ring->transform->Position() - Player()->transform->Position();
    EXPECT_GT(ahead.z, 100) << "up the lane the car stands on";
    // At the lane's end by the corner, facing back from the road that goes on west from there.
    EXPECT_GT(ring->transform->Forward().x, 0.9f);
}

TEST_F(SmallCarModeTest, SmallCarMode_DrivingThroughTheRingGivesTheNextAllowance) {
    Hold("Vertical", 1);
    int passed = 0;
    for (int i = 0; i < 1000 && passed == 0; ++i) {
        Run(kStep);
        passed = Rule()->ingameMission->completeMissionNumber;
    }
    ASSERT_EQ(passed, 1) << LogText();
    EXPECT_EQ(carCheckpoints, 1);
    EXPECT_FLOAT_EQ(mode->nowIntervalTime, 30);
    EXPECT_GT(Rule()->time, 29.9f);
    EXPECT_EQ(mode->speedIncreaseMulti, 1);
}

TEST_F(SmallCarModeTest, SmallCarMode_TrafficLivesInABubbleAroundTheCar) {
    EXPECT_EQ(NpcCount(), 0) << "no car spawns in the first second";
    Run(1);
    // Driving up the lane, the zone reaches new spawn points: cars appear around the player,
    // those left behind go, and the count never passes the limit.
    Hold("Vertical", 0.6f);
    int most = 0;
    for (int i = 0; i < 500; ++i) {
        Run(kStep);
        most = std::max(most, NpcCount());
        for (NpcCar* car : engine::FindObjectsOfType<NpcCar>())
            ASSERT_LT(engine::Vector3::Distance(car->transform->Position(), Player()->transform->Position()), 60);
    }
    EXPECT_GT(most, 0);
    EXPECT_LE(most, traffic->maxNpc);
    // The cars follow their roads: each has moved on toward its target.
    std::vector<std::pair<engine::Ref<NpcCar>, engine::Vector3>> watched;
    for (NpcCar* car : engine::FindObjectsOfType<NpcCar>()) watched.emplace_back(car, car->transform->Position());
    Hold("Vertical", 0);
    Hold("Jump", 1);
    Run(1);
    int moved = 0;
    for (auto& [car, from] : watched)
        if (car && car->state == NpcCarState::run && engine::Vector3::Distance(car->transform->Position(), from) > 2) ++moved;
    EXPECT_GT(moved, 0);
}

TEST_F(SmallCarModeTest, SmallCarMode_TheCarSteersThroughTheLaneAligner) {
    // Full right lock at half throttle from the start of the lane, through its aligner: the
    // aligner straightens the car once as it comes in, then the wheel has it again.
    ASSERT_NE(Player(), nullptr);
    float yaw = Player()->transform->EulerAngles().y;
    Hold("Vertical", 0.5f);
    Run(1.2);
    Hold("Horizontal", 1);
    Run(2.9);
    float turned = engine::Mathf::DeltaAngle(yaw, Player()->transform->EulerAngles().y);
    EXPECT_GT(turned, 12) << "a right steer turns the car right";
}

TEST_F(SmallCarModeTest, SmallCarMode_TheClockRunsOutWithoutARing) {
    Run(31);
    EXPECT_TRUE(Rule()->isFail);
    Run(2);
    EXPECT_TRUE(Find("Mode2_SmallCar/HUD/FailPanel")->ActiveSelf());
}

}  // namespace
