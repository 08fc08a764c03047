// Traffic cars on a road of the city: they follow its points and take the continuation at its end,
// hug the ground, brake for what their probe sees and speed up again, stand still after hitting a
// car (not scenery), leave with the player's zone, and stop (logged) where a road gives them
// nowhere to go.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/layer_mask.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/spline/spline_path.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/traffic/ai_car.h"
#include "vehicles/traffic/creat_car_trigger.h"
#include "vehicles/traffic/npc_car.h"
#include "vehicles/traffic/traffic_point_info.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Step in seconds; a car at its usual 5 units a second moves 0.1 in one step.
constexpr double kStep = 0.02;

// Builds a small road net in code, and lets a test place cars and obstacles on it by coordinates.
// The expected times and positions follow from the points 20 units apart and the cars' speed of 5.
class NpcCarTest : public testing_support::SceneFixture {
protected:
    // The ground's top lies at height 0. The main road runs along z up to 60 and the side road
    // along x at z 70. They are joined solely by the TrafficPointInfo on the main road's last
    // point, whose nextSegments names the first point of the side road; a test that clears the
    // list gets a dead end.
    void SetUp() override {
        SceneFixture::SetUp();
        GameObject* ground = Create("Ground");
        ground->SetLayer(Layer("Ground"));
        ground->transform->SetPosition({0, -0.5f, 0});
        ground->transform->SetLocalScale({400, 1, 400});
        ground->AddComponent("BoxCollider");
        road = Road("Road", {{0, 0, 0}, {0, 0, 20}, {0, 0, 40}, {0, 0, 60}});
        side = Road("Side", {{20, 0, 70}, {40, 0, 70}, {60, 0, 70}});
        end = road->LastVisibleControlPoint()->gameObject->AddComponent<TrafficPointInfo>();
        end->nextSegments.emplace_back(side->ControlPointAt(0));
    }
    static int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }
    engine::SplinePath* Road(const std::string& name, const std::vector<Vector3>& points) {
        auto* path = Create(name)->AddComponent<engine::SplinePath>();
        for (Vector3 p : points) path->AddControlPoint(p);
        return path;
    }
    // Makes a car whose origin is at road level, with the box starting 0.1 above it. Gravity is
    // off, because the car takes its height from what it finds on the ground layer. The probe sits
    // at z 2.1, just ahead of the box that ends at 2.0. The car's own layer is among the barriers,
    // so a probe inside the box could meet the car itself.
    NpcCar* Car(Vector3 at, engine::SplineControlPoint* target) {
        GameObject* car = Create("NpcCar");
        car->SetLayer(Layer("NpcCar"));
        car->transform->SetPosition(at);
        auto* body = car->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(1000);
        auto* box = car->AddComponent<engine::BoxCollider>();
        box->size = {1.8f, 1.2f, 4};
        box->center = {0, 0.7f, 0};
        GameObject* probe = Create("Ray");
        probe->transform->SetParent(car->transform, false);
        probe->transform->SetLocalPosition({0, 0.7f, 2.1f});
        auto* npc = car->AddComponent<NpcCar>();
        npc->ray = probe->transform;
        npc->rayDistance = 1;
        // Layer gives an index, while these fields are bit masks, hence the shift by that index.
        npc->groundLayer = 1 << Layer("Ground");
        npc->barrierLayer = (1 << Layer("NpcCar")) | (1 << Layer("Vehicle"));
        npc->target = target;
        return npc;
    }
    // A box 1 deep, so its near face is 0.5 before the given z. The body decides what kind of
    // obstacle it is: without one the block is scenery to a car that runs into it. With one it is
    // kinematic and is not pushed away.
    GameObject* Block(Vector3 at, bool withBody, const std::string& layer = "Vehicle") {
        GameObject* block = Create("Block");
        block->SetLayer(Layer(layer.c_str()));
        block->transform->SetPosition(at);
        block->AddComponent<engine::BoxCollider>()->size = {3, 2, 1};
        if (withBody) block->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        return block;
    }
    void Run(double seconds) { StepSeconds(seconds, kStep); }

    engine::SplinePath* road = nullptr;
    engine::SplinePath* side = nullptr;
    TrafficPointInfo* end = nullptr;
};

// The car starts 3 above the road to show that it is put on the ground. At 5 a second it is within
// 6 of the point at z 20 after 2.8 s, so at 3 s it stands at 15 and heads for z 40. It comes
// within 6 of the road's end at about 10.8 s and is on its way to the side road when checked at 14
// s.
TEST_F(NpcCarTest, NpcCar_FollowsItsRoadOnTheGroundAndTakesTheContinuationAtItsEnd) {
    NpcCar* car = Car({0, 3, 0}, road->ControlPointAt(1));
    Run(0.5);
    EXPECT_NEAR(car->transform->Position().y, 0, 0.05f) << "on the ground";
    EXPECT_NEAR(car->nowSpeed, 5, 1e-4f);
    Run(2.5);
    EXPECT_EQ(car->target.Get(), road->ControlPointAt(2)) << "within 6 of a point, it heads for the next";
    EXPECT_NEAR(car->transform->Position().z, 15, 0.5f) << "5 units a second";
    Run(11);
    EXPECT_EQ(car->target.Get(), side->ControlPointAt(0)) << "the road's end hands it to the side road";
    Run(6);
    EXPECT_EQ(car->target->Spline(), side);
    EXPECT_GT(car->target->ControlPointIndex(), 0);
    EXPECT_GT(car->transform->Position().x, 10) << "it turned onto the side road";
}

// The point is 5.9 away on the ground plane but about 11.6 in a straight line, as it is 10 higher.
// Only the flat distance is below 6. Both speeds are 0, so that the car cannot get closer by
// driving, and one step is enough to change the target.
TEST_F(NpcCarTest, NpcCar_ArrivesWithinSixUnitsMeasuredFlat) {
    NpcCar* car = Car({0, 0, 0}, road->ControlPointAt(0));
    road->ControlPointAt(0)->transform->SetPosition({0, 10, 5.9f});
    car->speed = 0;
    car->nowSpeed = 0;
    Run(kStep);
    EXPECT_EQ(car->target.Get(), road->ControlPointAt(1)) << "5.9 away flat counts, 10 below or not";
}

TEST_F(NpcCarTest, NpcCar_BrakesForAnObstacleAndSpeedsUpWhenItGoes) {
    NpcCar* car = Car({0, 0, 0}, road->ControlPointAt(3));
    Run(0.2);
    // Its near face 0.4 ahead of the probe's tip.
    float tip = car->ray->Position().z + car->rayDistance;
    // Half the block's depth is 0.5, so its near face is at tip - 0.4, which is 0.6 from the probe
    // and within its reach of 1. Braking from 5 at 30 a second takes 25 / 60, about 0.42 units, so
    // the car halts before it touches the block and the hit state stays out of this test.
    GameObject* obstacle = Block({0, 0.7f, tip - 0.4f + 0.5f}, false, "NpcCar");
    double start = engine::Time::time;
    while (car->nowSpeed > 0 && engine::Time::time - start < 1) Run(kStep);
    EXPECT_NEAR(engine::Time::time - start, 5.0 / 30, 0.05) << "from 5 to 0 at 30 a second";
    engine::DestroyImmediate(obstacle);
    // The clock is read afresh once the block is gone, to time the slower climb back by itself.
    // The limit of 3 seconds in the loop keeps a car that does not start from hanging the test.
    start = engine::Time::time;
    while (car->nowSpeed < 5 && engine::Time::time - start < 3) Run(kStep);
    EXPECT_NEAR(engine::Time::time - start, 5.0 / 3, 0.06) << "back to 5 at 3 a second";
}

TEST_F(NpcCarTest, NpcCar_StandsFiveSecondsAfterHittingACarButNotScenery) {
    NpcCar* car = Car({0, 0, 0}, road->ControlPointAt(3));
    // With so short a probe the car does not brake ahead of the obstacles, so it really runs into
    // them.
    car->rayDistance = 0.01f;
    GameObject* wall = Block({0, 0.7f, 3.5f}, false);
    Run(1);
    EXPECT_EQ(car->state, NpcCarState::run) << "scenery does not stop it";
    engine::DestroyImmediate(wall);
    GameObject* other = Create("Other");
    // The near face of the box is 1.9 ahead and the car's front 2.0, so they overlap by 0.1 and
    // the contact comes at once. This object has a body but no special layer, whereas the wall had
    // a barrier layer and no body: the body is what makes it a car.
    other->transform->SetPosition(car->transform->Position() + Vector3{0, 0.7f, 2.4f});
    other->AddComponent<engine::BoxCollider>()->size = {2, 1, 1};
    other->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    Run(0.5);
    ASSERT_EQ(car->state, NpcCarState::hit);
    EXPECT_FLOAT_EQ(car->nowSpeed, 0);
    Vector3 stopped = car->transform->Position();
    // Removed so that it cannot hit the car a second time. The 0.5 and 4.3 seconds make 4.8, still
    // within the five seconds of standing, and 0.4 more passes them.
    engine::DestroyImmediate(other);
    Run(4.3);
    EXPECT_EQ(car->state, NpcCarState::hit);
    EXPECT_LT(Vector3::Distance(car->transform->Position(), stopped), 0.01f);
    Run(0.4);
    EXPECT_EQ(car->state, NpcCarState::run);
}

TEST_F(NpcCarTest, NpcCar_LeavesWithThePlayersZone) {
    NpcCar* car = Car({0, 0, 0}, road->ControlPointAt(3));
    // The car destroys its object during the run, after which the plain pointer must not be used.
    // The reference can still be tested and reads as false once the car is gone.
    engine::Ref<NpcCar> ref(car);
    GameObject* player = Create("Player");
    player->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    GameObject* zone = Create("CarMainTrigger");
    zone->transform->SetParent(player->transform, false);
    auto* sphere = zone->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    // The player stays at the origin and the car drives out of the sphere. After 1 s it is at z 5,
    // well inside. Its rear end, 2 behind the origin, passes 8 after about 2 s, so at 3 s it must
    // have been removed.
    sphere->radius = 8;
    Run(1);
    EXPECT_TRUE(ref);
    Run(2);
    EXPECT_FALSE(ref) << "out of the zone, the car is gone";
}

TEST_F(NpcCarTest, NpcCar_StopsLoggedWhereTheRoadGivesNowhereToGo) {
    // Without a continuation the car has no next target once it comes within 6 of the last point,
    // which happens at z 54 after 0.8 s. It must then stand exactly still. The second car shows
    // that starting with no target ends in the same pause with a different log line.
    end->nextSegments.clear();
    NpcCar* car = Car({0, 0, 50}, road->ControlPointAt(3));
    Run(3);
    EXPECT_EQ(car->state, NpcCarState::pause);
    EXPECT_FLOAT_EQ(car->nowSpeed, 0);
    Vector3 at = car->transform->Position();
    Run(1);
    EXPECT_EQ(car->transform->Position(), at);
    EXPECT_TRUE(Logged().Contains("road ends without a continuation"));

    NpcCar* lost = Car({10, 0, 0}, nullptr);
    Run(0.5);
    EXPECT_EQ(lost->state, NpcCarState::pause);
    EXPECT_TRUE(Logged().Contains("no target"));
}

// The second argument of GetTarget is a place along the road from 0 to 1. The four points lie at
// 0, 1/3, 2/3 and 1, so 0.5 gives the third. A place past the end, such as 1.1, finds none and
// leaves the earlier target alone.
TEST_F(NpcCarTest, SpawnPoint_TracksItsCarsAndFindsItsTarget) {
    GameObject* point = Create("CarTriggerPoint");
    point->transform->SetPosition({0, 0, 30});
    auto* box = point->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {4, 3, 4};
    auto* trigger = point->AddComponent<CreatCarTrigger>();
    trigger->GetTarget(road, 0.5f);
    EXPECT_EQ(trigger->target.Get(), road->ControlPointAt(2)) << "the first point at or beyond the position";
    trigger->GetTarget(road, 1.1f);
    EXPECT_EQ(trigger->target.Get(), road->ControlPointAt(2)) << "none beyond: unchanged";

    // The zone reaches from z 28 to 32 and the car's front is at 29, so it is inside from the
    // start.
    NpcCar* car = Car({0, 0, 27}, road->ControlPointAt(3));
    Run(0.2);
    ASSERT_EQ(trigger->occupyCars.size(), 1u);
    engine::DestroyImmediate(car->gameObject);
    // Called with no step in between, so the list must be free of the destroyed car without
    // waiting for it to leave the zone.
    trigger->ClearEmpty();
    EXPECT_TRUE(trigger->occupyCars.empty());
}

// Unlike NpcCar above, this car has gravity and rests on the ground with its box, 0.5 below its
// origin. With no point set it keeps its heading at 10 a second.
TEST_F(NpcCarTest, AICar_FollowsItsChainOfPointsOrDrivesStraightAt10) {
    GameObject* car = Create("AICar");
    car->transform->SetPosition({0, 0.5f, 0});
    auto* body = car->AddComponent<engine::Rigidbody>();
    body->SetMass(1200);
    car->AddComponent<engine::BoxCollider>()->size = {1.8f, 1, 4};
    auto* ai = car->AddComponent<AICar>();
    Run(1);
    EXPECT_NEAR(car->transform->Position().z, 10, 0.5f) << "no point: straight ahead at 10 a second";
    EXPECT_NEAR(body->Velocity().z, 10, 0.5f);

    auto* first = Create("Point1")->AddComponent<RoadPoint>();
    first->transform->SetPosition({0, 0.5f, 30});
    auto* second = Create("Point2")->AddComponent<RoadPoint>();
    second->transform->SetPosition({20, 0.5f, 60});
    first->next = second;
    // From z 10 the car needs about 1.7 s to come within 3 of the first point. The remaining 2.3 s
    // bring it some 23 units along a way of nearly 39 to the second, so it is turned toward that
    // point but has not reached it when checked.
    ai->point = first;
    Run(4);
    EXPECT_EQ(ai->point.Get(), second) << "within 3 of a point it heads for the next";
    EXPECT_GT(car->transform->Position().x, 2) << "and turns toward it";
}

}  // namespace
