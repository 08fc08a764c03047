#include "services/ads/sdk_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "framework/core/app_version_action.h"
#include "framework/core/persistent_instance.h"
#include "services/ads/ad_network_manager.h"
#include "services/analytics/analytics_event.h"
#include "services/analytics/analytics_manager.h"
#include "services/promotion/manager/lumora_managers.h"
#include "services/promotion/promot_more_games_list.h"
#include "services/promotion/promotion_resources.h"

ENGINE_REGISTER(SDKManager)
void SDKManager::Reflect(engine::TypeBuilder<SDKManager>& t) {
    t.Field("enableInterstitial", &SDKManager::enableInterstitial)
        .Field("appInfos", &SDKManager::appInfos)
        .Method("ShowGameRatePage", &SDKManager::ShowGameRatePageMethod);
}

int SDKManager::interstitialRequestCount = 0;
SDKManager::InterstitialRequest SDKManager::lastInterstitialRequest;

SDKManager* SDKManager::Instance() {
    if (instance) return instance.Get();
    if (auto* found = engine::FindObjectOfType<SDKManager>()) {
        instance = found;
        return found;
    }
    return Lumora::CreateSingletonObject<SDKManager>("SDKManager");
}

void SDKManager::Awake() {
    if (!ClaimPersistentInstance(instance, this)) return;
    if (!appInfos) appInfos = gameObject->AddComponent<AppInfos>();
    AdNetworkManager::Instance();
    AnalyticsManager::Instance();
    Lumora::LumoraManagers::Instance();
    engine::GameObject::Create("AppVersionAction")->AddComponent<AppVersionAction>();
}

void SDKManager::ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                                                     bool allowUseRewardAdForInterstitial) {
    ++interstitialRequestCount;
    lastInterstitialRequest = {ignoreMoreGameList, menuAnalyticsName, allowUseRewardAdForInterstitial};
    SDKManager* self = Instance();
    auto count = [&](const char* eventType) {
        if (!menuAnalyticsName.empty()) AnalyticsEvent::LogEventCount(menuAnalyticsName, eventType);
    };
    AdNetworkManager* network = AdNetworkManager::Instance();
    Lumora::PromotMoreGamesList* moreGames = Lumora::PromotMoreGamesList::Instance();
    Lumora::LumoraManagers* promotion = Lumora::LumoraManagers::Instance();
    if (network->IsInterstitialReady()) {
        network->ShowInterstitial();
        count("interstitial popup times {0}");
    } else if (!ignoreMoreGameList && moreGames->IsReady()) {
        moreGames->ShowAndCheckAfterTimeout(nullptr, nullptr);
        count("house-ad page popup times {0}");
    } else if (promotion && promotion->IsPromotInterstitialReady()) {
        promotion->ShowInterstitialAds();
        count("house interstitial popup times {0}");
    } else if (promotion && promotion->IsPromotFullScreenInterstitialReady()) {
        promotion->ShowFullScreenInterstitialAds();
        count("house interstitial popup times {0}");
    } else if (self->enableInterstitial && allowUseRewardAdForInterstitial && network->IsRewardedVideoReady()) {
        WatchRewardAd(nullptr);
        count("reward interstitial popup times {0}");
    } else {
        engine::Log::Info("Interstitial requested" + (menuAnalyticsName.empty() ? std::string() : " by " + menuAnalyticsName) +
                          ": no advertisement is ready");
    }
}

bool SDKManager::IsRewardAdReady() { return AdNetworkManager::Instance()->IsRewardedVideoReady(); }

void SDKManager::WatchRewardAd(SDKComponent* target) {
    Instance()->rewardResultMessTarget = target;
    AdNetworkManager::Instance()->ShowRewardAd(&SDKManager::WatchRewardAdComplete);
}

void SDKManager::WatchRewardAdComplete() {
    SDKComponent* target = Instance()->rewardResultMessTarget.Get();
    if (!target) {
        engine::Log::Error("Null Error rewardResultMessTarget " + std::to_string(engine::Time::time));
        return;
    }
    target->OnRewardAdCompleted();
}

AppInfos* SDKManager::Infos() {
    SDKManager* self = Instance();
    // Configured infos that have gone with their object fall back to defaults on the facade.
    if (!self->appInfos) self->appInfos = self->gameObject->AddComponent<AppInfos>();
    return self->appInfos.Get();
}

void SDKManager::ShowGameRatePage() { Infos()->ShowGameRatePage(); }

bool SDKManager::IsRatemeDisabled() { return Infos()->IsRatemeDisabled(); }
