#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// A point of a simple road chain for AICar, with its successor.
class RoadPoint : public engine::Behaviour {
    ENGINE_COMPONENT(RoadPoint, engine::Behaviour)
public:
    engine::Ref<RoadPoint> next;
};
