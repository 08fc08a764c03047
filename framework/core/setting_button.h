#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "framework/ui/actor.h"

// Animates a settings toggle: on plays the actor's acting forward, off plays it in reverse.
class SettingButton : public engine::Behaviour {
    ENGINE_COMPONENT(SettingButton, engine::Behaviour)
public:
    engine::Ref<Orbix::Actor::Actor> ToggleButtonActor;

    void OnToggleSet(bool value);
};
