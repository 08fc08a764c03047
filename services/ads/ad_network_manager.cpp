#include "services/ads/ad_network_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "framework/core/persistent_instance.h"

ENGINE_REGISTER(AdNetworkManager)
void AdNetworkManager::Reflect(engine::TypeBuilder<AdNetworkManager>& t) {
    t.Field("rewardedVideoFill", &AdNetworkManager::rewardedVideoFill)
        .Field("rewardedVideoSeconds", &AdNetworkManager::rewardedVideoSeconds)
        .Field("rewardedVideoPays", &AdNetworkManager::rewardedVideoPays);
}

AdNetworkManager* AdNetworkManager::Instance() {
    if (!instance) engine::GameObject::Create("AdNetworkManager")->AddComponent<AdNetworkManager>();
    return instance.Get();
}

void AdNetworkManager::Awake() {
    ClaimPersistentInstance(instance, this);
}

void AdNetworkManager::ShowRewardAd(std::function<void()> onPaid) {
    if (!IsRewardedVideoReady()) {
        engine::Log::Info("Rewarded video requested: none is ready");
        return;
    }
    playing_ = true;
    remaining_ = rewardedVideoSeconds;
    onPaid_ = std::move(onPaid);
    engine::Log::Info("Rewarded video shown");
}

void AdNetworkManager::Update() {
    if (!playing_) return;
    // A video plays on the device's clock, whatever the game's time scale.
    remaining_ -= engine::Time::unscaledDeltaTime;
    if (remaining_ <= 0) Finish();
}

void AdNetworkManager::Finish() {
    playing_ = false;
    // Taken out first: the pay-out may request the next video.
    std::function<void()> paid = std::move(onPaid_);
    onPaid_ = nullptr;
    if (!rewardedVideoPays) {
        engine::Log::Info("Rewarded video closed before its reward");
        return;
    }
    engine::Log::Info("Rewarded video paid out");
    if (paid) paid();
}
