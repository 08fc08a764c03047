/*
 * Splices two road chains at run time through a trigger contact between their points.
 */
#include "vehicles/traffic/road_point.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/physics/collider.h"

ENGINE_REGISTER(RoadPoint)
void RoadPoint::Reflect(engine::TypeBuilder<RoadPoint>& t) { t.Field("next", &RoadPoint::next); }

void RoadPoint::OnTriggerEnter(engine::Collider* other) {
    if (next || !other) return;
    auto* point = other->gameObject->GetComponent<RoadPoint>();
    if (!point || point == this) return;
    // Copied before the other point is destroyed, because the link lives on it.
    next = point->next;
    engine::Destroy(point->gameObject);
}
