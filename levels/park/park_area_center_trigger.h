#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "levels/park/park_triger.h"

// Keeps track, on a moving part (a cargo, a spreader), of the bay centre and the adjustment
// volume it is inside; only trigger volumes count.
class ParkAreaCenterTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(ParkAreaCenterTrigger, engine::Behaviour)
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<ParkTriger> centerTrigger;
    std::string targetName = "AdjustArea";

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
