#pragma once
#include "engine/core/behaviour.h"

// Marks a vehicle's blob shadow (a dark shape under it), which the vehicle hides while it rides
// on a carrier.
class ShadowProjector : public engine::Behaviour {
    ENGINE_COMPONENT(ShadowProjector, engine::Behaviour)
};
