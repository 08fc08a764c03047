#pragma once
#include "engine/core/behaviour.h"

// A marker with the design resolution of a scene's screens; the game scales its screens through
// the canvas scalers, so the operations here do nothing.
class SetScreen : public engine::Behaviour {
    ENGINE_COMPONENT(SetScreen, engine::Behaviour)
public:
    float scaleWidth = 800;
    float scaleHeight = 480;

    void SetResolutionTo800X480Ratio() {}
    void setDesignContentScale() {}
};
