/*
 * Spawns traffic cars at points laid along road splines. CreatPoints is the preparation: it
 * collects the roads and places trigger points along them, each linked back to this object. In
 * play, Start hides the roads and later opens the gate for requests, which reach CreatCar with
 * their trigger point. CreatCar may refuse, or clone a template and pass it the point's target;
 * npcList tracks the clones and limits their number.
 */
#include "levels/world/easy_traffic_system.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "vehicles/traffic/creat_car_trigger.h"

ENGINE_REGISTER(EasyTrafficSystem)
void EasyTrafficSystem::Reflect(engine::TypeBuilder<EasyTrafficSystem>& t) {
    t.Field("roads", &EasyTrafficSystem::roads)
        .Field("cars", &EasyTrafficSystem::cars)
        .Field("creatPointDistance", &EasyTrafficSystem::creatPointDistance)
        .Field("maxNpc", &EasyTrafficSystem::maxNpc)
        .Field("canUse", &EasyTrafficSystem::canUse)
        .Field("oldCarPosition", &EasyTrafficSystem::oldCarPosition)
        .Field("oldCarAngle", &EasyTrafficSystem::oldCarAngle)
        .Method("SetAllRoadNoActive", &EasyTrafficSystem::SetAllRoadNoActive)
        .Method("SetCanUse", &EasyTrafficSystem::SetCanUse)
        .Method("CreatPoints", &EasyTrafficSystem::CreatPoints)
        .Method("ClearPoints", &EasyTrafficSystem::ClearPoints);
}

namespace {

// A request goes on when the draw is above this (69 in 100).
constexpr int kDropDrawAtOrBelow = 30;

}  // namespace

void EasyTrafficSystem::Start() {
    Invoke("SetAllRoadNoActive", 0.1f);
    Invoke("SetCanUse", 1);
}

// CreatPoints makes the spawn points children of this object and not of a road, so they do not go
// inactive along with the road objects.
void EasyTrafficSystem::SetAllRoadNoActive() {
    for (const auto& road : roads)
        if (road) road->gameObject->SetActive(false);
}

// Being const, this cannot prune the list, so it skips the references whose car is gone; CreatCar
// removes them at a later request.
int EasyTrafficSystem::LiveCarCount() const {
    return static_cast<int>(std::count_if(npcList.begin(), npcList.end(), [](const engine::Ref<NpcCar>& car) { return car; }));
}

void EasyTrafficSystem::CreatCar(CreatCarTrigger* creatPoint) {
    if (!canUse || !creatPoint) return;
    if (engine::Random::Range(0, 100) <= kDropDrawAtOrBelow) return;
    // Without this sweep, cars that are gone would still fill places, and spawning would end for
    // good after maxNpc cars.
    std::erase_if(npcList, [](const engine::Ref<NpcCar>& car) { return !car; });
    if (static_cast<int>(npcList.size()) >= maxNpc) return;
    std::vector<engine::GameObject*> templates;
    // Empty slots are left out before the draw, so it cannot pick a null and each usable entry has
    // the same chance.
    for (const auto& car : cars)
        if (car) templates.push_back(car.Get());
    if (templates.empty()) {
        engine::Log::Error("EasyTrafficSystem " + gameObject->Name() + ": no car templates", this);
        return;
    }
    engine::GameObject* original = templates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))];
    engine::GameObject* car = engine::Instantiate(original);
    // An inactive template gives an inactive clone, which has to be switched on.
    if (!car->ActiveSelf()) car->SetActive(true);
    car->transform->SetPosition(creatPoint->transform->Position());
    car->transform->SetForward(creatPoint->transform->Forward());
    auto* npc = car->GetComponent<NpcCar>();
    if (!npc) {
        engine::Log::Error("EasyTrafficSystem: the car template " + original->Name() + " carries no NpcCar", this);
        // The clone is already in the scene, so without this it would stay there uncounted.
        engine::Destroy(car);
        return;
    }
    npc->target = creatPoint->target;
    // A car takes up a place only from here, so failed attempts do not count against maxNpc.
    npcList.emplace_back(npc);
}

void EasyTrafficSystem::FreashPoint(engine::Vector3 targetPosition, engine::Vector3 targetAngle) {
    oldCarPosition = targetPosition;
    oldCarAngle = targetAngle;
}

// Passing true includes inactive points, so hidden ones are not left behind. They are destroyed at
// once, so that CreatPoints does not build new points beside old ones.
void EasyTrafficSystem::ClearPoints() {
    for (CreatCarTrigger* point : gameObject->GetComponentsInChildren<CreatCarTrigger>(true))
        engine::DestroyImmediate(point->gameObject);
}

void EasyTrafficSystem::CreatPoints() {
    ClearPoints();
    roads.clear();
    // Passing false collects active roads only: a road switched off gets no points and drops out
    // of the list.
    for (engine::SplinePath* road : gameObject->GetComponentsInChildren<engine::SplinePath>(false)) roads.emplace_back(road);
    auto* pointTemplate = engine::Resources::Load<engine::GameObject>(kTriggerPointResource);
    if (!pointTemplate || !pointTemplate->GetComponent<CreatCarTrigger>()) {
        engine::Log::Error("EasyTrafficSystem: the resource \"CarTriggerPoint\" is no spawn point template", this);
        return;
    }
    // A step of 0 would keep the loop below at the start of the road for ever. The old points are
    // already gone when this check fails.
    if (creatPointDistance <= 0) {
        engine::Log::Error("EasyTrafficSystem: creatPointDistance must be above 0", this);
        return;
    }
    for (const auto& road : roads) {
        road->RefreshImmediately();
        for (float distance = 0;; distance += creatPointDistance) {
            float tf = road->DistanceToTF(distance);
            // On a road 35 long with a step of 10, points land at 0, 10, 20 and 30; 40 is past the
            // end and stops the loop.
            if (tf >= 1) break;
            engine::GameObject* point = engine::Instantiate(pointTemplate, transform);
            point->SetName("CarTriggerPoint");
            auto* trigger = point->GetComponent<CreatCarTrigger>();
            trigger->rootSystem = this;
            trigger->GetTarget(road.Get(), tf);
            point->transform->SetPosition(road->GetWorldPosition(tf));
            point->transform->SetForward(road->GetWorldTangent(tf));
        }
    }
}
