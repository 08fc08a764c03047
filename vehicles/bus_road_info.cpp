/*
 * Registers two plain data components, one for a bus's walking paths and one for its inside and
 * outside objects, and exposes their fields by name.
 */
#include "vehicles/bus_road_info.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(BusRoadInfo)
void BusRoadInfo::Reflect(engine::TypeBuilder<BusRoadInfo>& t) {
    t.Field("list", &BusRoadInfo::list).Field("getOffPointList", &BusRoadInfo::getOffPointList);
}

ENGINE_REGISTER(BusObjects)
void BusObjects::Reflect(engine::TypeBuilder<BusObjects>& t) {
    t.Field("insideBusObject", &BusObjects::insideBusObject)
        .Field("outsideBusObject", &BusObjects::outsideBusObject);
}
