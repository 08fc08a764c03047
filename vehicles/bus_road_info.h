#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// The walking paths of a bus, on its park marker "ParkCube": `list` from the kerb to the door and
// on to a last point inside; `getOffPointList` from just inside the door out to the kerb.
class BusRoadInfo : public engine::Behaviour {
    ENGINE_COMPONENT(BusRoadInfo, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::Transform>> list;
    std::vector<engine::Ref<engine::Transform>> getOffPointList;
};

// The bus content's inside and outside parts; kept for the content, nothing reads it.
class BusObjects : public engine::Behaviour {
    ENGINE_COMPONENT(BusObjects, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> insideBusObject;
    engine::Ref<engine::GameObject> outsideBusObject;
};
