#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/spline/spline_path.h"

// On the last control point of a road: the points of other roads where traffic may go on.
class TrafficPointInfo : public engine::Behaviour {
    ENGINE_COMPONENT(TrafficPointInfo, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::SplineControlPoint>> nextSegments;

    // One live continuation, uniformly at random; none (with a log line) when the list has none.
    engine::SplineControlPoint* GetNextTarget();
};
