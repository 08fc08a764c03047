#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"

// One thin trigger slab of a crane limit box: it records the colliders touching it that count as
// obstacles. Parts of the same top-level object never count, nor trigger volumes other than
// water ("Water" in the name).
class CraneLimitTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(CraneLimitTrigger, engine::Behaviour)
public:
    std::vector<engine::Ref<engine::Collider>> colliderList;

    // The colliders that still count, re-checked on every read.
    int hitCount();

    bool TriggerCondition(engine::Collider* other, bool enterFlag) const;
    void DealCollider(engine::Collider* other, bool addFlag);

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
