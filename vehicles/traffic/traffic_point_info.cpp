/*
 * Picks where traffic goes on from a road's end, giving null and a warning when the list is empty
 * or the drawn entry no longer exists.
 */
#include "vehicles/traffic/traffic_point_info.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/math/random.h"

ENGINE_REGISTER(TrafficPointInfo)
void TrafficPointInfo::Reflect(engine::TypeBuilder<TrafficPointInfo>& t) {
    t.Field("nextSegments", &TrafficPointInfo::nextSegments);
}

engine::SplineControlPoint* TrafficPointInfo::GetNextTarget() {
    if (nextSegments.empty()) {
        engine::Log::Warning("TrafficPointInfo " + gameObject->Name() + ": the road ends here with no continuation", this);
        return nullptr;
    }
    // The index must stay below size(), so this relies on Range leaving out its upper bound: three
    // entries give 0, 1 or 2.
    engine::SplineControlPoint* next =
        nextSegments[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(nextSegments.size())))].Get();
    if (!next) engine::Log::Warning("TrafficPointInfo " + gameObject->Name() + ": a continuation is gone", this);
    return next;
}
