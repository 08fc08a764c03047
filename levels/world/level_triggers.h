#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "levels/park/park_triger.h"

// Trigger volumes of the levels that react to the player's park marker ("ParkCube") or to a small
// car's body without being mission steps.

// A lane aligner for small cars: a car entering within 30 degrees of the lane's heading is turned
// to it, centred on the lane and keeps its speed along the new heading; with `keep` the alignment
// repeats while the car stays inside (first after 0.5 s of presence, then every 0.1 s).
class PositionFixedTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(PositionFixedTrigger, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> target;
    bool keep = false;
    float times = 0.5f;
    engine::Ref<ParkTriger> frontTrigger;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void Update() override;

private:
    void Align(engine::GameObject* car);
    float HeadingAngle(const engine::Transform* car) const;
};

// A zone in which the guide arrow points at the optional targets.
class OtherMissionTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(OtherMissionTrigger, engine::Behaviour)
public:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

// A zone that raises the rear camera's angle flag while the marker is inside.
class UseCarBackCameraTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(UseCarBackCameraTrigger, engine::Behaviour)
public:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnDisable() override;
};

// Marks a no-hit zone for the level's designers; the game reacts to nothing in it.
class CanNotHitTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(CanNotHitTrigger, engine::Behaviour)
};

// Passes the marker's entry on as the message `messageName` to its own object and its parents.
class TriggerSendMasage : public engine::Behaviour {
    ENGINE_COMPONENT(TriggerSendMasage, engine::Behaviour)
public:
    std::string messageName = "TriggerEnter";

    void OnTriggerEnter(engine::Collider* other) override;
};
