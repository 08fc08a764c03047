#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Holds the parts of a loading animation for the content; it has no behaviour of its own.
class LoadingAnimate : public engine::Behaviour {
    ENGINE_COMPONENT(LoadingAnimate, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::GameObject> car;
};
