#pragma once
#include <string>

#include "engine/core/behaviour.h"

// A volume that posts one bus message whenever a collider tagged "Player" enters it; every such
// collider of a vehicle counts.
class PlayerBusTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerBusTrigger, engine::Behaviour)
public:
    void OnTriggerEnter(engine::Collider* other) override;

protected:
    virtual const char* MessageName() const = 0;
};

// The bound of the play area: leaving it fails the level ("OutSide").
class OutSideTriger : public PlayerBusTrigger {
    ENGINE_COMPONENT(OutSideTriger, PlayerBusTrigger)

protected:
    const char* MessageName() const override { return "OutSide"; }
};

// The end of a level: driving in wins it ("MissionComplete").
class EndTriger : public PlayerBusTrigger {
    ENGINE_COMPONENT(EndTriger, PlayerBusTrigger)

protected:
    const char* MessageName() const override { return "MissionComplete"; }
};
