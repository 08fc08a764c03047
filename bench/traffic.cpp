// Traffic: milliseconds per frame (one 0.02 s physics step) of 50 traffic cars driving the small-car
// level's city lanes: each frame every car aims at its road point, casts its ground and obstacle
// rays, moves and turns its wheels, and physics steps their sleeping bodies. Prints figures only;
// the counters are processor time.
#include <benchmark/benchmark.h>

#include <time.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "levels/world/easy_traffic_system.h"
#include "vehicles/traffic/creat_car_trigger.h"
#include "vehicles/traffic/npc_car.h"

namespace {

using namespace engine;

constexpr double kStep = 0.02;

double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The city level with `cars` traffic cars placed on spawn points spread over all its lanes.
class CityScene {
public:
    explicit CityScene(int cars) {
        Log::SetConsoleEnabled(false);
        world_ = std::make_unique<World>(std::string(MISSIONS_SOURCE_DIR) + "/content");
        GameObject* ground = GameObject::Create("Ground");
        ground->SetLayer(8);
        ground->transform->SetPosition({0, -0.5f, 50});
        ground->transform->SetLocalScale({440, 1, 440});
        ground->AddComponent("BoxCollider");
        GameObject* level = Instantiate(Resources::Load<GameObject>("Level/SmallCar/SmallCar_Level1"));
        // Only the traffic runs: the mission would spawn the player's car and its rings.
        level->transform->Find("Mission")->gameObject->SetActive(false);
        auto* traffic = level->GetComponentInChildren<EasyTrafficSystem>();
        std::vector<CreatCarTrigger*> points = traffic->gameObject->GetComponentsInChildren<CreatCarTrigger>();
        for (int i = 0; i < cars && !points.empty(); ++i) {
            CreatCarTrigger* point = points[(static_cast<size_t>(i) * points.size()) / static_cast<size_t>(cars)];
            GameObject* car = Instantiate(traffic->cars[static_cast<size_t>(i) % traffic->cars.size()].Get());
            car->transform->SetPosition(point->transform->Position());
            car->transform->SetForward(point->transform->Forward());
            car->GetComponent<NpcCar>()->target = point->target;
        }
        for (int i = 0; i < 50; ++i) world_->Step(kStep);  // settle and get going
        count_ = static_cast<int>(FindObjectsOfType<NpcCar>().size());
    }
    ~CityScene() {
        world_.reset();
        Log::SetConsoleEnabled(true);
    }
    void Step() { world_->Step(kStep); }
    int Cars() const { return count_; }

private:
    std::unique_ptr<World> world_;
    int count_ = 0;
};

void BM_TrafficFrame(benchmark::State& state) {
    CityScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.Step();
    double start = ThreadMilliseconds();
    constexpr int kSteps = 300;
    for (int i = 0; i < kSteps; ++i) scene.Step();
    double ms = (ThreadMilliseconds() - start) / kSteps;
    state.counters["frame_ms"] = ms;
    state.counters["cars"] = scene.Cars();
    state.counters["us_per_car"] = scene.Cars() > 0 ? ms * 1000 / scene.Cars() : 0;
    state.SetLabel(std::to_string(scene.Cars()) + " traffic cars on the city lanes");
}

}  // namespace

BENCHMARK(BM_TrafficFrame)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
