#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

// A roadside item that stays static until a vehicle comes near: while one is in its sensing
// volume it can be knocked about; afterwards it is removed (when it was hit) or static again,
// `checkTime` seconds after the last vehicle left or the last hit.
class BreakCollisionItem : public engine::Behaviour {
    ENGINE_COMPONENT(BreakCollisionItem, engine::Behaviour)
public:
    engine::Ref<engine::Transform> com;
    float checkTime = 5;
    float checkTimeLeft = 5;
    bool isHit = false;
    std::vector<engine::Ref<engine::Collider>> triggerInList;
    float mass = 10;
    engine::Ref<engine::Rigidbody> currentRigidbody;

    static bool Condition(engine::Collider* other);
    void SetRigidbodyState();
    void SetNormalState();

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Update() override;
};
