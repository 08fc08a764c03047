/*
 * Feeds the ring run the traffic system's roads and counts its checkpoints; ring placing and the
 * clock are inherited.
 */
#include "levels/modes/small_car_mode.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "levels/car_park_game_rule.h"
#include "levels/rule/run_counters.h"
#include "levels/world/easy_traffic_system.h"

ENGINE_REGISTER(SmallCarMode)
void SmallCarMode::Reflect(engine::TypeBuilder<SmallCarMode>&) {}

std::vector<engine::Ref<engine::SplinePath>> SmallCarMode::ModeRoads() const {
    // The rule is looked up on every call rather than cached, and an empty list stands in when it
    // has no traffic system.
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    if (!rule || !rule->trafficSystem) {
        engine::Log::Error("SmallCarMode: the level rule has no traffic system", this);
        return {};
    }
    return rule->trafficSystem->roads;
}

void SmallCarMode::CountCheckpoint() { RunCounters::Add(RunCounters::addSmallCarModeCheckpoint); }
