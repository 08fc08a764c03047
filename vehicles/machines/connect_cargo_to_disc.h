#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class DiscControl;

// Fixes its own object to a spreader when a park report ("ParkOK") names something under that
// spreader: hung at the attachment point, or, with `isUnload`, only set square where it is.
class ConnectCargoToDisc : public engine::Behaviour {
    ENGINE_COMPONENT(ConnectCargoToDisc, engine::Behaviour)
public:
    engine::Ref<DiscControl> targetDisc;
    bool isUnload = false;

    void ParkOK(engine::GameObject* target);
};
