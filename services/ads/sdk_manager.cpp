// The facade object: instance, start-up, the two switches, refresh and the readiness queries.
#include "services/ads/sdk_manager.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "framework/core/app_version_action.h"
#include "services/ads/ad_network_manager.h"
#include "services/ads/sdk_manager_state.h"
#include "services/analytics/analytics_singleton.h"
#include "services/promotion/manager/lumora_managers.h"
#include "services/promotion/promotion_resources.h"

ENGINE_REGISTER(SDKManager)
void SDKManager::Reflect(engine::TypeBuilder<SDKManager>& t) {
    t.Field("showHouseAdWhileNoInterstitialAds", &SDKManager::showHouseAdWhileNoInterstitialAds)
        .Field("isBannerAdsOpen", &SDKManager::isBannerAdsOpen)
        .Field("isInterstitialAdsOpen", &SDKManager::isInterstitialAdsOpen)
        .Field("publisherInfos", &SDKManager::publisherInfos)
        .Field("appInfos", &SDKManager::appInfos)
        .Method("CloseBannerAdsAllTheTime", &SDKManager::CloseBannerAdsAllTheTime)
        .Method("OpenBannerAdsAllTheTime", &SDKManager::OpenBannerAdsAllTheTime)
        .Method("CloseInterstitialAdsAllTheTime", &SDKManager::CloseInterstitialAdsAllTheTime)
        .Method("OpenInterstitialAdsAllTheTime", &SDKManager::OpenInterstitialAdsAllTheTime)
        .Method("GoToPublisherPage", &SDKManager::GoToPublisherPage)
        .Method("OpenTwitter", &SDKManager::OpenTwitter)
        .Method("OpenFacebook", &SDKManager::OpenFacebook)
        .Method("ShowGameRatePage", &SDKManager::ShowGameRatePageMethod);
}

// The creation flag and the request record belong to the current world, while instance is one
// static for the class.
SDKManager::ClassState& SDKManager::State() { return engine::World::Current().Extension<ClassState>(); }

int SDKManager::InterstitialRequestCount() { return State().interstitialRequestCount; }
const SDKManager::InterstitialRequest& SDKManager::LastInterstitialRequest() { return State().lastInterstitialRequest; }

// Can return null: once firstInit is cleared, by finding a facade or by making one, a later call
// without a live instance only searches the scenes, so callers need a null check.
SDKManager* SDKManager::Instance() {
    ClassState& state = State();
    if (!instance) {
        if (auto* found = engine::FindObjectOfType<SDKManager>()) {
            instance = found;
            state.firstInit = false;
        }
    }
    if (!instance && state.firstInit) {
        // Cleared before the object is made, so that a nested call during creation does not make a
        // second one.
        state.firstInit = false;
        SDKManager* made = Lumora::CreateSingletonObject<SDKManager>("SDKManager");
        // Awake may already have set the instance during creation; that one is then kept.
        if (!instance) instance = made;
    }
    return instance.Get();
}

void SDKManager::Awake() {
    // Instance() may have stored this very object before its Awake ran, hence the comparison with
    // this. A second facade destroys its own object and leaves before it touches the switches or
    // the services.
    if (instance && instance.Get() != this) {
        engine::Destroy(gameObject);
        return;
    }
    // Set before the services below are brought up, so code they run that calls Instance() gets
    // this object.
    instance = this;
    engine::DontDestroyOnLoad(gameObject);
    // The value set in content is only the default: with true there and nothing saved, GetInt
    // gives 1 and the switch stays on, while a saved 0 turns it off.
    isBannerAdsOpen = engine::Prefs::GetInt(kBannerSwitchKey, isBannerAdsOpen ? 1 : 0) != 0;
    isInterstitialAdsOpen = engine::Prefs::GetInt(kInterstitialSwitchKey, isInterstitialAdsOpen ? 1 : 0) != 0;
    AnalyticsSingleton::Sington();
    AdNetworkManager::Instance();
    Lumora::LumoraManagers::Instance();
    engine::GameObject::Create("AppVersionAction")->AddComponent<AppVersionAction>();
}

void SDKManager::Update() { CheckPromotBannerState(specialPromotBannerOptionBanenr.Get()); }

// Saves the choice for a later Awake and changes the live flag, but does not call
// FreashSDKComponents, through which banner components react to the new value.
void SDKManager::CloseBannerAdsAllTheTime() {
    engine::Prefs::SetInt(kBannerSwitchKey, 0);
    engine::Log::Info("CloseBannerAdsAllTheTime");
    isBannerAdsOpen = false;
}

void SDKManager::OpenBannerAdsAllTheTime() {
    engine::Prefs::SetInt(kBannerSwitchKey, 1);
    engine::Log::Info("OpenBannerAdsAllTheTime");
    isBannerAdsOpen = true;
}

void SDKManager::CloseInterstitialAdsAllTheTime() {
    engine::Prefs::SetInt(kInterstitialSwitchKey, 0);
    engine::Log::Info("CloseInterstitialAdsAllTheTime");
    isInterstitialAdsOpen = false;
}

void SDKManager::OpenInterstitialAdsAllTheTime() {
    engine::Prefs::SetInt(kInterstitialSwitchKey, 1);
    engine::Log::Info("OpenInterstitialAdsAllTheTime");
    isInterstitialAdsOpen = true;
}

// Needs no existing facade itself, but a banner component's FreashData goes through Instance(),
// which may make one.
void SDKManager::FreashSDKComponents() {
    for (SDKComponent* component : engine::FindObjectsOfType<SDKComponent>()) {
        engine::Ref<SDKComponent> alive(component);
        if (alive) component->FreashData();
    }
}

bool SDKManager::IsInterstitialAdReady() { return AdNetworkManager::IsInterstitialAdReady(); }

// Asks the promotion side, not the ad network; without a promotion manager the answer is false.
bool SDKManager::IsInterstitialHouseAdReady() {
    auto* promotion = Lumora::LumoraManagers::Instance();
    return promotion && promotion->IsPromotInterstitialReady();
}

bool SDKManager::IsFullScreenInterstitialHouseAdReady() {
    auto* promotion = Lumora::LumoraManagers::Instance();
    return promotion && promotion->IsPromotFullScreenInterstitialReady();
}

bool SDKManager::IsBannerAdReady() { return AdNetworkManager::IsBannerAdReady(); }

bool SDKManager::IsBannerAdReady(const BannerShowOptions& options) { return AdNetworkManager::IsBannerAdReady(options); }

bool SDKManager::IsRewardAdReady() { return AdNetworkManager::IsRewardAdReady(); }

// Infos set in content are used as they are; otherwise the first call adds a component to the
// facade's object and stores it, so later calls return the same one.
AppInfos* SDKManager::Infos() {
    if (!appInfos) appInfos = gameObject->AddComponent<AppInfos>();
    return appInfos.Get();
}

PublisherInfos* SDKManager::Publisher() {
    if (!publisherInfos) publisherInfos = gameObject->AddComponent<PublisherInfos>();
    return publisherInfos.Get();
}
