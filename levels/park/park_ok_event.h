#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

// The success receiver of a carrier's bay: the parked vehicle rides frozen on the truck body or
// plane that carries the bay (and is listed as carried), or is let go on the ground.
class ParkOKEvent : public engine::Behaviour {
    ENGINE_COMPONENT(ParkOKEvent, engine::Behaviour)
public:
    bool isOnTruck = true;
    bool isOnGround = false;
    bool isOnPlane = false;

    // `obj` is the park marker; its vehicle is the nearest VehicleMachineCtrl above it.
    void ParkOK(engine::GameObject* obj);
};
