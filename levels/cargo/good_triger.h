#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"

// Counts the goods objects ("good") inside its volume and posts "GoodChange" at each change.
class GoodTriger : public engine::Behaviour {
    ENGINE_COMPONENT(GoodTriger, engine::Behaviour)
public:
    int totleGoods = 0;
    std::vector<engine::Ref<engine::Transform>> goods;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void Count(engine::Collider* other, int change);
};
