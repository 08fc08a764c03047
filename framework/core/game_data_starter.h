#pragma once
#include "engine/core/behaviour.h"

// Placed in the title scene: at its creation it makes the data-access singleton (Main::Sington),
// so the game-data store is loaded before any menu reads a record.
class GameDataStarter : public engine::Behaviour {
    ENGINE_COMPONENT(GameDataStarter, engine::Behaviour)
public:
    void Awake() override;
};
