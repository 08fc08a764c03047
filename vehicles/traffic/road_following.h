#pragma once
#include "engine/spline/spline_path.h"

// The control point that follows `point` on the road network: its spline's next point, or at a
// road's end the continuation its TrafficPointInfo picks. None (logged) when the road ends
// without one.
engine::SplineControlPoint* FollowingControlPoint(engine::SplineControlPoint* point);
// The continuation at a road's end: the TrafficPointInfo's pick; none (logged) without one.
engine::SplineControlPoint* ContinuationAtRoadEnd(engine::SplineControlPoint* last);
