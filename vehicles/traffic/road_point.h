#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// A point of a simple road chain for AICar, with its successor. A point without a successor that
// touches another point takes that point's successor and removes it, so chains laid end to end join.
class RoadPoint : public engine::Behaviour {
    ENGINE_COMPONENT(RoadPoint, engine::Behaviour)
public:
    engine::Ref<RoadPoint> next;

    void OnTriggerEnter(engine::Collider* other) override;
};
