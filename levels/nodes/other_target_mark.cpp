/*
 * Turns the bay's minimap point red, leaving a null bay or one without a point alone.
 */
#include "levels/nodes/other_target_mark.h"

#include "engine/core/game_object.h"
#include "levels/park/park_area.h"
#include "levels/ui/minimap/mini_map_point.h"

void MarkBayAsOtherTarget(ParkArea* bay) {
    if (!bay) return;
    if (auto* point = bay->GetComponent<MiniMapPoint>()) point->uiColor = engine::Color(1, 0, 0, 1);
}
