#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "levels/park/park_triger.h"
#include "vehicles/machines/cargo_links.h"

// Keeps track, on a moving part (a cargo, a spreader), of the bay centre and the adjustment
// volume it is inside; only trigger volumes count.
class ParkAreaCenterTrigger : public engine::Behaviour, public ParkCenterLink {
    ENGINE_COMPONENT(ParkAreaCenterTrigger, engine::Behaviour)
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<ParkTriger> centerTrigger;
    std::string targetName = "AdjustArea";

    engine::Transform* CenterTarget() const override { return target.Get(); }
    void SetCenterTarget(engine::Transform* newTarget) override { target = newTarget; }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
