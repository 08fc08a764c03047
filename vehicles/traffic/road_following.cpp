/*
 * Finds the point a car should drive to next: along the same spline while it lasts, then across to
 * another road through the last point's TrafficPointInfo. A null input gives null without a log
 * line.
 */
#include "vehicles/traffic/road_following.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "vehicles/traffic/traffic_point_info.h"

engine::SplineControlPoint* ContinuationAtRoadEnd(engine::SplineControlPoint* last) {
    if (!last) return nullptr;
    auto* info = last->gameObject->GetComponent<TrafficPointInfo>();
    if (!info) {
        engine::Log::Warning("Road end " + last->gameObject->Name() + " has no TrafficPointInfo", last);
        return nullptr;
    }
    return info->GetNextTarget();
}

engine::SplineControlPoint* FollowingControlPoint(engine::SplineControlPoint* point) {
    if (!point) return nullptr;
    if (!point->IsLastControlPoint()) return point->NextControlPoint();
    return ContinuationAtRoadEnd(point);
}
