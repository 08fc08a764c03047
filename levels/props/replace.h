#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// A placeholder in a level that turns into a copy of `replaceObj` as the scene wakes: same parent,
// position and rotation, and the placeholder goes.
class Replace : public engine::Behaviour {
    ENGINE_COMPONENT(Replace, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> replaceObj;

    void Awake() override;
};
