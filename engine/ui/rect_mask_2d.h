#pragma once
#include "engine/core/behaviour.h"

namespace engine {

// Clips its children to this object's rect, without a graphic of its own.
class RectMask2D : public Behaviour {
    ENGINE_COMPONENT(RectMask2D, Behaviour)
};

}  // namespace engine
