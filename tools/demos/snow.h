#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Switches between three snow effects from buttons of the immediate-mode overlay.
class Snow : public engine::Behaviour {
    ENGINE_COMPONENT(Snow, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> Blizzard;
    engine::Ref<engine::GameObject> FastSnow;
    engine::Ref<engine::GameObject> FluffySnow;

    // Activates one effect (none: all off).
    void Choose(engine::GameObject* effect);
    void Start() override { Choose(nullptr); }
    void OnGUI() override;
};
