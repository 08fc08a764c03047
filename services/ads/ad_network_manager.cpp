#include "services/ads/ad_network_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(AdNetworkManager)
void AdNetworkManager::Reflect(engine::TypeBuilder<AdNetworkManager>&) {}

AdNetworkManager* AdNetworkManager::Instance() {
    if (!instance) engine::GameObject::Create("AdNetworkManager")->AddComponent<AdNetworkManager>();
    return instance.Get();
}

void AdNetworkManager::Awake() {
    if (instance && instance.Get() != this) {
        engine::Destroy(gameObject);
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject);
}
