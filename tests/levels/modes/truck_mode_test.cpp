// The truck mode in the level scene, driven through its axes: reversing into a trailer's bay
// hitches it (the other trailer's bay goes, the depot's drop bay comes, the rear cameras go far),
// parking at the depot leaves the trailer there and opens its doors before the win; the display
// shows the run's distance, and the time-out shows it with the achievement's total.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projector.h"
#include "engine/physics/vehicle/car_physics_controller.h"
#include "engine/ui/text.h"
#include "framework/data/main.h"
#include "levels/modes/truck_mode.h"
#include "levels/nodes/get_body_node.h"
#include "levels/nodes/unlock_body_node.h"
#include "levels/props/lamp_cull.h"
#include "levels/ui/truck_mode_in_game_ui.h"
#include "tests/levels/modes/ring_mode_fixture.h"
#include "tests/support/game_data_scene_fixture.h"
#include "vehicles/connect_body_to_truck.h"
#include "vehicles/party_bus.h"
#include "vehicles/user_vehicles.h"
#include "vehicles/vehicle_machine_ctrl.h"

namespace {

class TruckModeTest : public RingModeFixture {
protected:
    // The distance hooks are in place before StartMode, so distance counted in the first frames is
    // not lost. The mode can be looked up only afterwards, because its level is built while
    // StartMode steps the scene.
    void SetUp() override {
        RingModeFixture::SetUp();
        savedAdd_ = RunCounters::addTruckModeRunDistance;
        savedRead_ = RunCounters::truckModeRunDistance;
        RunCounters::addTruckModeRunDistance = [this](float km) { distance += km; };
        RunCounters::truckModeRunDistance = [this] { return distance; };
        StartMode(3);
        mode = engine::FindObjectOfType<TruckMode>();
    }
    // The hooks capture this fixture, so they must be put back before it is destroyed; the base
    // goes first and takes down the scene that calls them.
    void TearDown() override {
        RingModeFixture::TearDown();
        RunCounters::addTruckModeRunDistance = savedAdd_;
        RunCounters::truckModeRunDistance = savedRead_;
    }
    // The steps rename their objects as they run, so they are found by their node names.
    MissionNode* Step(const std::string& nodeName) {
        // The search includes inactive objects, so a step can be found before its turn comes. An
        // unknown name gives null.
        for (auto* node : engine::FindObjectsOfType<MissionNode>(true))
            if (node->nodeName == nodeName) return node;
        return nullptr;
    }
    // Hitching and dropping steps keep their parking area in differently named fields, hence the
    // two casts. A null step fails both casts and gives null.
    engine::GameObject* Bay(const std::string& step) {
        MissionNode* node = Step(step);
        if (auto* hitch = dynamic_cast<GetBodyNode*>(node)) return hitch->parkAre->gameObject;
        if (auto* drop = dynamic_cast<UnlockBodyNode*>(node)) return drop->parckAre->gameObject;
        return nullptr;
    }
    // Unlike Bay, this needs an existing step that carries a ConnectBodyToTruck.
    engine::GameObject* Trailer(const std::string& step) {
        return Step(step)->GetComponent<ConnectBodyToTruck>()->body.Get();
    }
    // Signed speed along the truck's nose: negative while reversing, and blind to sideways
    // sliding.
    float ForwardSpeed() {
        auto* body = Player()->GetComponent<engine::Rigidbody>();
        return engine::Vector3::Dot(body->Velocity(), Player()->transform->Forward());
    }
    // Drives straight along z to `targetZ` (forwards or backwards) at a walking pace near the end
    // and holds the brake there until `done` or `seconds` run out, as a player at the pedals would.
    template <typename Done>
    bool DriveTo(float targetZ, Done done, double seconds) {
        // The condition is checked before each frame, so the drive ends as soon as it holds, even
        // short of targetZ. The last throttle and brake then stay held until the next Hold; only
        // running out of time releases them below.
        for (double t = 0; t < seconds; t += kStep) {
            if (done()) return true;
            float remaining = targetZ - Player()->transform->Position().z;
            float speed = ForwardSpeed();
            // The wanted speed shrinks with the distance left: 125 m ahead asks for 75 and is
            // capped at 12, 10 m ahead asks for 6, and 15 m behind asks for -9 and is capped at
            // -8. Comparing it with ForwardSpeed assumes that the truck faces along positive z.
            float wanted = std::clamp(remaining * 0.6f, -8.0f, 12.0f);
            if (std::fabs(remaining) < 0.3f) wanted = 0;
            float throttle = 0, brake = 0;
            // Throttle and brake are never applied together. With 6 m/s wanted, a truck at 5 gets
            // full throttle, at 6.2 it coasts and at 6.5 it brakes; reversing mirrors this. A
            // wanted speed of exactly 0 holds the brake even at a standstill.
            if (wanted > 0.2f && speed < wanted)
                throttle = 1;
            else if (wanted < -0.2f && speed > wanted)
                throttle = -1;
            else if (std::fabs(speed - wanted) > 0.3f || wanted == 0)
                brake = 1;
            Hold("Vertical", throttle);
            Hold("Jump", brake);
            Run(kStep);
        }
        Hold("Vertical", 0);
        Hold("Jump", 0);
        // Asked once more because the last frame may have met the condition.
        return done();
    }
    PartyBus* Truck() { return Player()->GetComponent<PartyBus>(); }
    bool Hitched() { return Truck()->nowConnetBody != nullptr; }
    static std::string TextOf(const std::string& path) {
        return Find(path)->GetComponent<engine::Text>()->GetText();
    }

    TruckMode* mode = nullptr;
    // Kilometres, as the mode hands them to the hook.
    float distance = 0;

private:
    std::function<void(float)> savedAdd_;
    std::function<float()> savedRead_;
};

TEST_F(TruckModeTest, TruckMode_ShowsTheHitchBaysUntilATrailerIsHitchedByReversing) {
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(Player(), nullptr);
    // A prefix test, so the object's name may carry a suffix after Truck1.
    EXPECT_EQ(Player()->Name().rfind("Truck1", 0), 0u);
    EXPECT_TRUE(mode->isActive);
    EXPECT_EQ(mode->getBodyNodes.size(), 2u);
    EXPECT_EQ(mode->unlockBodyNode.size(), 1u);
    EXPECT_TRUE(Bay("GetBody1")->ActiveSelf());
    EXPECT_TRUE(Bay("GetBody2")->ActiveSelf());
    EXPECT_FALSE(Bay("Deliver")->ActiveSelf());
    EXPECT_TRUE(Logged().Contains("--------HideAllUnlockBodyNode"));

    // The target lies behind the start, so the wanted speed is negative and the truck reverses.
    ASSERT_TRUE(DriveTo(
        -15.0f, [this] { return Hitched(); }, 30))
        << "the truck backs into the first trailer's bay";
    Run(kStep);
    EXPECT_FALSE(engine::AudioManager::PlayingSourcesOf("BodyConnect").empty());
    Run(0.1);
    EXPECT_EQ(Truck()->nowConnetBody.Get(), Trailer("GetBody1"));
    EXPECT_FALSE(Bay("GetBody1")->ActiveSelf());
    EXPECT_FALSE(Bay("GetBody2")->ActiveSelf()) << "the other trailer's bay goes while one is hitched";
    EXPECT_TRUE(Bay("Deliver")->ActiveSelf()) << "and the depot's drop bay comes";
    // Whole entries are compared, so CarBack_Far does not count as CarBack.
    const auto& cameras = Player()->GetComponent<VehicleMachineCtrl>()->cameraList;
    EXPECT_NE(std::find(cameras.begin(), cameras.end(), "CarBack_Far"), cameras.end());
    EXPECT_EQ(std::find(cameras.begin(), cameras.end(), "CarBack"), cameras.end());
}

TEST_F(TruckModeTest, TruckMode_HaulingTheTrailerToTheDepotLeavesItThereOpensItsDoorsAndWins) {
    // This must succeed first: the next drive ends when nothing is hitched, which would already be
    // true without a trailer, and the truck would never move.
    ASSERT_TRUE(DriveTo(
        -15.0f, [this] { return Hitched(); }, 30));
    // Kept now, because the truck no longer refers to the trailer once it is dropped.
    engine::GameObject* trailer = Truck()->nowConnetBody.Get();
    ASSERT_TRUE(DriveTo(
        110.0f, [this] { return !Hitched(); }, 90))
        << "the truck parks in the depot's bay";
    Run(0.2);
    // A kinematic body is no longer moved by forces, so the trailer stays where it was left.
    EXPECT_TRUE(trailer->GetComponent<engine::Rigidbody>()->IsKinematic());
    EXPECT_GT(trailer->transform->Position().z, 90) << "the trailer came along";
    const auto& cameras = Player()->GetComponent<VehicleMachineCtrl>()->cameraList;
    EXPECT_NE(std::find(cameras.begin(), cameras.end(), "CarBack"), cameras.end());
    Run(3);
    EXPECT_TRUE(Rule()->isCompleted) << "the win follows the open doors";
    EXPECT_NEAR(trailer->transform->Find("RearDoorL")->LocalEulerAngles().y, 100, 1);
    EXPECT_TRUE(Find("Mode3_Truck/HUD/WinPanel")->ActiveSelf()) << LogText();
    // The distance driven: about 15 m back and 125 m on.
    EXPECT_GT(distance, 0.12f);
    // 15 + 125 = 140 m is about 0.14 km, the middle of the range. Counting only the net 110 m from
    // start to depot would give 0.11 and miss the lower bound.
    EXPECT_LT(distance, 0.16f);
    EXPECT_FLOAT_EQ(mode->runDistance, distance);
}

TEST_F(TruckModeTest, TruckMode_DisplayShowsTheRunDistanceAndTheTimeOutShowsItWithTheTotal) {
    Hold("Vertical", 1);
    Run(6);
    Hold("Vertical", 0);
    Hold("Jump", 1);
    Run(1.2);
    EXPECT_EQ(TextOf("Mode3_Truck/HUD/Distance/Value"), TruckModeInGameUI::DistanceText(distance));
    // More than 10 m driven, so the label check above is not met by a display stuck at zero.
    EXPECT_GT(distance, 0.01f);
    auto total = Main::Sington()->GetAchievementData("Achievement5");
    ASSERT_NE(total, nullptr);
    // The total is set by hand, since the run's own distance goes to the fixture's hook. As a
    // float 12.345 lies just above the halfway point, so two decimals give 12.35.
    total->SetNowValue(12.345f);
    // The clock is cut to a few frames; the rest of the two seconds covers the delay before the
    // fail panel opens.
    Rule()->time = 0.05f;
    Run(2);
    EXPECT_TRUE(Rule()->isFail);
    EXPECT_TRUE(Find("Mode3_Truck/HUD/FailPanel")->ActiveSelf());
    EXPECT_EQ(TextOf("Mode3_Truck/HUD/FailPanel/Body/RunOver"), TruckModeInGameUI::DistanceText(distance));
    EXPECT_EQ(TextOf("Mode3_Truck/HUD/FailPanel/Body/TotalOver"), "12.35 KM");
}

TEST_F(TruckModeTest, TruckYard_LampsLightWhileSeenTheBeaconBreathesAndTheRoadsAreMerged) {
    auto lamps = engine::FindObjectsOfType<LampCull>();
    ASSERT_GE(lamps.size(), 8u);
    for (LampCull* lamp : lamps) EXPECT_TRUE(lamp->light->Enabled()) << "every lamp lies ahead of the driver";
    // Only this lamp moves, far behind the start; lamps[1] stays as the control that must remain
    // lit.
    lamps[0]->transform->SetPosition({-8.5f, 0, -80});
    Run(kStep);
    EXPECT_FALSE(lamps[0]->light->Enabled()) << "a lamp behind the camera has its light pool off";
    EXPECT_TRUE(lamps[1]->light->Enabled());

    engine::Material* glass = Find("DepotBeacon")->GetComponent<engine::MeshRenderer>()->GetMaterial();
    // Started at the opposite ends of the alpha range, so the first sample replaces both.
    float lowest = 1, highest = 0;
    for (int frame = 0; frame < 80; ++frame) {  // 1.6 s: one whole breath
        Run(kStep);
        lowest = std::min(lowest, glass->GetMainColor().a);
        highest = std::max(highest, glass->GetMainColor().a);
    }
    EXPECT_NEAR(lowest, 0.5f, 0.02f) << "the beacon fades to half";
    EXPECT_NEAR(highest, 0.9f, 0.02f) << "and back to its amber glass";

    // The road surfaces and their markings, one mesh each in each stretch of the yard.
    auto roads = Find("Roads")->GetComponentsInChildren<engine::MeshRenderer>();
    // Shared materials are collected, so meshes with the same look count once: one for the
    // surfaces and one for the markings.
    std::set<const engine::Material*> materials;
    for (auto* road : roads) {
        EXPECT_EQ(road->gameObject->Name().rfind("Combined Mesh", 0), 0u);
        materials.insert(road->SharedMaterial());
    }
    EXPECT_EQ(materials.size(), 2u);
    EXPECT_LE(roads.size(), 2u * 8 * 8) << "no more than a mesh per material and cell";
    // The original pieces remain as children of Roads, so their number shows the saving: 40 meshes
    // would need more than 160 children.
    EXPECT_LT(roads.size() * 4, Find("Roads")->transform->Children().size()) << "pieces merged";
}

}  // namespace

namespace {

// A truck gliding at a steady 36 km/h (10 m/s, nothing to slow it) under a running truck mode.
class TruckModeDistanceTest : public testing_support::GameDataSceneFixture {};

TEST_F(TruckModeDistanceTest, TruckMode_TenSecondsAt36KmhCountAsTheGamesDistance) {
    // The hooks below refer to this local, so they must be restored before the test returns. The
    // checks are EXPECTs, which carry on after a failure and so reach the restoring lines; an
    // ASSERT could return too early.
    float counted = 0;
    auto savedAdd = RunCounters::addTruckModeRunDistance;
    auto savedRead = RunCounters::truckModeRunDistance;
    RunCounters::addTruckModeRunDistance = [&counted](float km) { counted += km; };
    RunCounters::truckModeRunDistance = [&counted] { return counted; };

    auto* truck = Create("Truck");
    auto* body = truck->AddComponent<engine::Rigidbody>();
    // There is no ground in this scene; without gravity the body keeps the velocity it is given.
    body->SetUseGravity(false);
    truck->AddComponent<engine::CarPhysicsController>();
    truck->AddComponent<PartyBus>();
    UserVehicles::GetSington()->nowUserCar = truck;
    auto* mode = Create("TruckMode")->AddComponent<TruckMode>();
    auto* display = Create("Display")->AddComponent<TruckModeInGameUI>();
    display->completeMissionNumber = Create("Distance")->AddComponent<engine::Text>();
    Step(1, 0.02);
    body->SetVelocity({0, 0, 10});
    // The truck already moves in this frame, but the mission has not started. Counting it would
    // add 0.2 m, or 0.0002 km, ten times the tolerance below.
    Step(1, 0.02);
    mode->MissionStart();
    StepSeconds(10, 0.02);
    // Refreshed by hand so that the label holds the final distance when it is read.
    display->FreshTimeShow();

    // The exact factor 1/3.6 would give 0.1, which is 0.00028 away and well outside the tolerance,
    // so this check tells the two factors apart. The label below cannot, as both round to 0.10.
    EXPECT_NEAR(mode->runDistance, 36 * 10 * 0.277f / 1000, 2e-5f);  // 0.09972, not 0.1
    EXPECT_FLOAT_EQ(counted, mode->runDistance);
    EXPECT_EQ(display->completeMissionNumber->GetText(), "0.10 KM");
    EXPECT_EQ(TruckModeInGameUI::DistanceText(1.25f), "1.25 KM");
    RunCounters::addTruckModeRunDistance = savedAdd;
    RunCounters::truckModeRunDistance = savedRead;
}

}  // namespace
