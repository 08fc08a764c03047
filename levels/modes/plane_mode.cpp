/*
 * Supplies the ring run with the level rule's sky roads and counts checkpoints and bonus rings in
 * separate run counters. The camera swap runs from the AfterStart hook, once the first ring is
 * placed and the clock is set.
 */
#include "levels/modes/plane_mode.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "levels/car_park_game_rule.h"
#include "levels/rule/run_counters.h"
#include "levels/world/sky_roads.h"
#include "vehicles/cameras/cameras_collect.h"

ENGINE_REGISTER(PlaneMode)
void PlaneMode::Reflect(engine::TypeBuilder<PlaneMode>& t) {
    t.Method("SmallPointEnterMessage", &PlaneMode::SmallPointEnterMessage).Method("SetCamera", &PlaneMode::SetCamera);
}

// Without a rule or its roads the answer is an empty list, which the base start still hands to the
// ring placer.
std::vector<engine::Ref<engine::SplinePath>> PlaneMode::ModeRoads() const {
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    if (!rule || !rule->skyRoads) {
        engine::Log::Error("PlaneMode: the level rule has no sky roads", this);
        return {};
    }
    return rule->skyRoads->roads;
}

void PlaneMode::CountCheckpoint() { RunCounters::Add(RunCounters::addPlaneModeCheckPoint); }

// Unlike EnterMessage, a bonus ring leaves the clock and the assumed speed alone.
void PlaneMode::SmallPointEnterMessage(engine::GameObject* target) {
    RunCounters::Add(RunCounters::addPlaneModeStar);
    engine::Log::Info("SmallPointEnterMessage:" + (target ? target->Name() : std::string("null")), this);
}

void PlaneMode::SetCamera() {
    CamerasCollect* cameras = engine::FindObjectOfType<CamerasCollect>();
    if (!cameras) {
        engine::Log::Warning("PlaneMode: the scene has no CamerasCollect", this);
        return;
    }
    if (cameras->mainCamera) cameras->mainCamera->gameObject->SetActive(false);
    if (cameras->planeCamera) cameras->planeCamera->gameObject->SetActive(true);
}
