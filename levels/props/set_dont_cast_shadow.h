#pragma once
#include "engine/core/behaviour.h"

// Keeps a prop group's renderers out of the shadow pass (small clutter whose shadows cost more
// than they show).
class SetDontCastShadow : public engine::Behaviour {
    ENGINE_COMPONENT(SetDontCastShadow, engine::Behaviour)
public:
    void Awake() override;
};
