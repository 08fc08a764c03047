/*
 * Calls Main::Sington when the object is created and keeps no state itself.
 */
#include "framework/core/game_data_starter.h"

#include "engine/core/reflection.h"
#include "framework/data/main.h"

ENGINE_REGISTER(GameDataStarter)
void GameDataStarter::Reflect(engine::TypeBuilder<GameDataStarter>&) {}

void GameDataStarter::Awake() { Main::Sington(); }
