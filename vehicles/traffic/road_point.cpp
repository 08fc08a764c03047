#include "vehicles/traffic/road_point.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(RoadPoint)
void RoadPoint::Reflect(engine::TypeBuilder<RoadPoint>& t) { t.Field("next", &RoadPoint::next); }
