// The traffic system's spawn requests and laid spawn points: nothing in the first second, about
// two requests in three go on, never more than `maxNpc` live cars (gone ones are dropped first),
// new cars face along the road toward their point's target; spawn points every 10 units.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/spline/spline_path.h"
#include "levels/world/easy_traffic_system.h"
#include "tests/support/scene_fixture.h"
#include "vehicles/traffic/creat_car_trigger.h"
#include "vehicles/traffic/npc_car.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class TrafficSystemTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameObject* object = Create("Traffic");
        traffic = object->AddComponent<EasyTrafficSystem>();
        GameObject* car = Create("CarTemplate");
        car->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        car->AddComponent<NpcCar>();
        car->SetActive(false);
        traffic->cars.emplace_back(car);
        road = Road("Road", {{0, 0, 0}, {0, 0, 10}, {0, 0, 30}});
        GameObject* at = Create("CarTriggerPoint");
        at->transform->SetPosition({0, 0, 5});
        at->transform->SetEulerAngles({0, 90, 0});
        point = at->AddComponent<CreatCarTrigger>();
        point->rootSystem = traffic;
        point->target = road->ControlPointAt(1);
    }
    engine::SplinePath* Road(const std::string& name, const std::vector<Vector3>& points) {
        GameObject* object = Create(name);
        object->transform->SetParent(traffic->transform, false);
        auto* path = object->AddComponent<engine::SplinePath>();
        for (Vector3 p : points) path->AddControlPoint(p);
        return path;
    }
    int Requests(int count) {
        size_t before = traffic->npcList.size();
        for (int i = 0; i < count; ++i) traffic->CreatCar(point);
        return static_cast<int>(traffic->npcList.size() - before);
    }

    EasyTrafficSystem* traffic = nullptr;
    engine::SplinePath* road = nullptr;
    CreatCarTrigger* point = nullptr;
};

TEST_F(TrafficSystemTest, Spawn_WaitsASecondThenGoesOnForAboutTwoInThree) {
    StepSeconds(0.9, 0.1);
    EXPECT_EQ(Requests(50), 0) << "the first second spawns nothing";
    StepSeconds(0.3, 0.1);
    ASSERT_TRUE(traffic->canUse);
    traffic->maxNpc = 1000;
    int spawned = Requests(400);
    EXPECT_GT(spawned, 400 * 55 / 100);
    EXPECT_LT(spawned, 400 * 83 / 100);
    NpcCar* car = traffic->npcList.back().Get();
    EXPECT_TRUE(car->gameObject->ActiveSelf());
    EXPECT_EQ(car->target.Get(), road->ControlPointAt(1));
    EXPECT_EQ(car->transform->Position(), point->transform->Position());
    EXPECT_GT(Vector3::Dot(car->transform->Forward(), point->transform->Forward()), 0.999f);
}

TEST_F(TrafficSystemTest, Spawn_KeepsToTheLimitAndDropsGoneCarsFirst) {
    traffic->SetCanUse();
    Requests(200);
    ASSERT_EQ(traffic->LiveCarCount(), 10);
    EXPECT_EQ(Requests(50), 0) << "ten live cars: no more";
    // Two gone, not side by side: one request clears both, and cars come again.
    engine::DestroyImmediate(traffic->npcList[2]->gameObject);
    engine::DestroyImmediate(traffic->npcList[7]->gameObject);
    Requests(100);
    EXPECT_EQ(traffic->npcList.size(), 10u);
    EXPECT_EQ(traffic->LiveCarCount(), 10);
}

TEST_F(TrafficSystemTest, SpawnPoints_LieEveryTenUnitsFacingAlongTheirRoad) {
    Road("Short", {{50, 0, 0}, {50, 0, 6}});
    traffic->CreatPoints();
    std::vector<CreatCarTrigger*> points = traffic->gameObject->GetComponentsInChildren<CreatCarTrigger>(true);
    // The road of 30: at 0, 10 and 20 (none at its very end); the road of 6: one at its start.
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(traffic->roads.size(), 2u);
    EXPECT_NEAR(points[0]->transform->Position().z, 0, 1e-3f);
    EXPECT_NEAR(points[1]->transform->Position().z, 10, 0.05f);
    EXPECT_NEAR(points[2]->transform->Position().z, 20, 0.05f);
    EXPECT_EQ(points[1]->target.Get(), road->ControlPointAt(1));
    EXPECT_EQ(points[2]->target.Get(), road->ControlPointAt(2));
    EXPECT_GT(points[1]->transform->Forward().z, 0.99f);
    EXPECT_EQ(points[3]->transform->Position().x, 50);
    EXPECT_EQ(points[1]->rootSystem.Get(), traffic);
    for (auto* p : points) EXPECT_EQ(p->gameObject->Name(), "CarTriggerPoint");
}

TEST_F(TrafficSystemTest, PlayersZone_ReachingAnEmptySpawnPointAsksForACar) {
    traffic->SetCanUse();
    traffic->maxNpc = 1000;
    auto* box = point->gameObject->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {4, 3, 4};
    // The player's zone trigger, passed back and forth over the point.
    GameObject* zone = Create("CarMainTrigger");
    zone->transform->SetPosition({40, 0, 5});
    auto* body = zone->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    zone->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
    int spawned = 0;
    for (int pass = 0; pass < 30; ++pass) {
        zone->transform->SetPosition({0, 0, 5});
        Step(2, 0.02);
        spawned += traffic->LiveCarCount();
        zone->transform->SetPosition({40, 0, 5});
        Step(2, 0.02);
        for (auto& car : traffic->npcList)
            if (car) engine::DestroyImmediate(car->gameObject);  // the point is empty again
        point->ClearEmpty();
    }
    EXPECT_GT(spawned, 10) << "about two passes in three bring a car";
    EXPECT_LT(spawned, 30);

    // Another object of the same size asks for nothing.
    zone->SetName("Crate");
    zone->transform->SetPosition({0, 0, 5});
    Step(2, 0.02);
    EXPECT_EQ(traffic->LiveCarCount(), 0);
}

}  // namespace
