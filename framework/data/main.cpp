/*
 * Creates the persistent Main component on demand and starts the data store from Awake.
 */
#include "framework/data/main.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "framework/data/game_data_access.h"

ENGINE_REGISTER(Main)
void Main::Reflect(engine::TypeBuilder<Main>&) {}

Main* Main::Sington() {
    if (!_mainSington) {
        engine::GameObject* object = engine::GameObject::Create("Main");
        engine::DontDestroyOnLoad(object);
        _mainSington = object->AddComponent<Main>();
    }
    return _mainSington.Get();
}

void Main::Awake() {
    // Only the first call starts the store, so a repeated Awake does not reload it.
    GameDataAccess::InitDataManager();
}
