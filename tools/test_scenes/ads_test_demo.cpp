/*
 * Connects the test screen's buttons and switches to two services: AdNetworkManager for fetching,
 * the integration check and debug output, SDKManager for banners, interstitials and rewarded
 * video. Start copies the services' settings into the switches and installs the log listener,
 * which OnDisable removes. The Toggle methods write straight into the services, so the settings
 * live there and not here. Log lines from the manager and from the reward callback meet in Append.
 */
#include "tools/test_scenes/ads_test_demo.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/device/ad_mediation.h"
#include "engine/ui/toggle.h"
#include "framework/ui/scrollable_text.h"
#include "services/ads/ad_network_manager.h"
#include "services/ads/sdk_manager.h"

ENGINE_REGISTER(AdsTestDemo)
void AdsTestDemo::Reflect(engine::TypeBuilder<AdsTestDemo>& t) {
    t.Field("console", &AdsTestDemo::console)
        .Field("networkDebugLog", &AdsTestDemo::networkDebugLog)
        .Field("autoRefetch", &AdsTestDemo::autoRefetch)
        .Field("showHouseadWhileNoAds", &AdsTestDemo::showHouseadWhileNoAds)
        .Method("ToggleAutoFetch", &AdsTestDemo::ToggleAutoFetch)
        .Method("ToggleShowHouseAdsWhileNoInterstitialAd", &AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd)
        .Method("ToggleNetworkDebug", &AdsTestDemo::ToggleNetworkDebug)
        .Method("ValidateIntegration", &AdsTestDemo::ValidateIntegration)
        .Method("DisplayBanenrWithoutLoad", &AdsTestDemo::DisplayBanenrWithoutLoad)
        .Method("ShowBannerAd", &AdsTestDemo::ShowBannerAd)
        .Method("LoadBannerAd", &AdsTestDemo::LoadBannerAd)
        .Method("HideBannerAd", &AdsTestDemo::HideBannerAd)
        .Method("DestoryBanner", &AdsTestDemo::DestoryBanner)
        .Method("FetchAds", &AdsTestDemo::FetchAds)
        .Method("ShowInterstitialAd", &AdsTestDemo::ShowInterstitialAd)
        .Method("ShowInterstitialHouseAd", &AdsTestDemo::ShowInterstitialHouseAd)
        .Method("ShowRewardVideo", &AdsTestDemo::ShowRewardVideo)
        .Method("OnRewardAdCompleted", &AdsTestDemo::OnRewardAdCompleted)
        .Method("Append", &AdsTestDemo::Append);
}

AdNetworkManager* AdsTestDemo::Manager() const { return AdNetworkManager::Instance(); }

namespace {
// No options of its own: the banner's current ones stay in force.
BannerShowOptions CurrentBannerOptions() {
    // Both values are read on each call, so a show or load follows the position and size in force
    // at that moment.
    return BannerShowOptions(AdNetworkManager::preBannerPosition(), AdNetworkManager::preBannerSize());
}
}  // namespace

void AdsTestDemo::Start() {
    AdNetworkManager* manager = Manager();
    // Without a manager no listener is installed and listening_ stays false, so OnDisable has
    // nothing to undo.
    if (!manager) return;
    // The switches take over the present settings silently; a notifying change would run their
    // handlers as if the user had pressed them.
    if (networkDebugLog) networkDebugLog->SetIsOnWithoutNotify(manager->showDebugLog);
    if (autoRefetch) autoRefetch->SetIsOnWithoutNotify(manager->autoRefetchWhileFetchFail);
    if (showHouseadWhileNoAds)
        if (SDKManager* sdk = SDKManager::Instance()) showHouseadWhileNoAds->SetIsOnWithoutNotify(sdk->showHouseAdWhileNoInterstitialAds);
    // The manager may call back after this screen is gone, so the callback holds a Ref and tests
    // it instead of relying on a bare pointer.
    engine::Ref<AdsTestDemo> self(this);
    manager->additionLogInfo = [self](const std::string& line) {
        if (self) self->Append(line);
    };
    listening_ = true;
}

void AdsTestDemo::OnDisable() {
    // The wrapper has one listener: let go of it only while it is still this screen's.
    if (!listening_) return;
    // Cleared so that a second OnDisable returns early and cannot remove a listener installed by
    // someone else in the meantime.
    listening_ = false;
    if (AdNetworkManager* manager = AdNetworkManager::Instance()) manager->additionLogInfo = nullptr;
}

void AdsTestDemo::ToggleAutoFetch(bool flag) {
    if (AdNetworkManager* manager = Manager()) manager->autoRefetchWhileFetchFail = flag;
}

void AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd(bool flag) {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->showHouseAdWhileNoInterstitialAds = flag;
}

void AdsTestDemo::ToggleNetworkDebug(bool flag) {
    AdNetworkManager* manager = Manager();
    // An unchanged flag ends here, so the adapters are told only when the setting changes. The
    // manager's flag and the adapters' debug mode are then set together.
    if (!manager || manager->showDebugLog == flag) return;
    manager->showDebugLog = flag;
    engine::AdMediation::Current().SetAdaptersDebug(flag);
}

void AdsTestDemo::ValidateIntegration() {
    if (AdNetworkManager* manager = Manager()) manager->validateIntegration();
}

// Takes the same path as ShowBannerAd and makes no load call of its own; LoadBannerAd is the
// separate step for that.
void AdsTestDemo::DisplayBanenrWithoutLoad() { ShowBannerAd(); }

void AdsTestDemo::ShowBannerAd() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowBannerAd(CurrentBannerOptions());
}

void AdsTestDemo::LoadBannerAd() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->LoadBannerAd(CurrentBannerOptions(), false);
}

void AdsTestDemo::HideBannerAd() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->HideBannerAd();
}

void AdsTestDemo::DestoryBanner() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->DestroyBannerAd();
}

void AdsTestDemo::FetchAds() {
    if (AdNetworkManager* manager = Manager()) manager->FetchAds();
}

void AdsTestDemo::ShowInterstitialAd() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd);
}

void AdsTestDemo::ShowInterstitialHouseAd() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}

// Hands over this component, whose OnRewardAdCompleted override writes the reward's line to the
// log.
void AdsTestDemo::ShowRewardVideo() { SDKManager::WatchRewardAd(this); }

void AdsTestDemo::OnRewardAdCompleted() { Append("OnRewardAdCompleted"); }

void AdsTestDemo::Append(const std::string& text) {
    // Without a console the text is dropped and lines_ does not move, so the numbering has no gaps
    // and LinesShown counts just the lines passed to the console.
    if (!console) return;
    // The number is taken before it is raised: the first line starts with "0--> " and the second
    // with "1--> ".
    console->Append(std::to_string(lines_++) + "--> " + text, engine::Color(0.85f, 0.9f, 0.95f, 1));
}
