#pragma once
#include "engine/core/behaviour.h"

namespace engine {

// Clips its children to this object's rect (rectangular clipping; the sprite's shape is not
// used). With `showMaskGraphic` false the graphic on the same object is not drawn.
class Mask : public Behaviour {
    ENGINE_COMPONENT(Mask, Behaviour)
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
