#pragma once
#include <string>

#include "engine/core/ref.h"
#include "services/ads/sdk_component.h"

namespace engine {
class Toggle;
}
class ScrollableText;
class AdNetworkManager;

// The advertising test screen (developer scene "AdsTestDemo"): every operation of the ad-mediation
// wrapper and the facade behind a button (banners, interstitials, the house interstitial, rewarded
// video, fetching, the integration check) and three switches, with an on-screen log that numbers
// its lines from 0 in the order they arrive, the wrapper's lines and the reward's alike.
class AdsTestDemo : public SDKComponent {
    ENGINE_COMPONENT(AdsTestDemo, SDKComponent)
public:
    engine::Ref<ScrollableText> console;
    engine::Ref<engine::Toggle> networkDebugLog;
    engine::Ref<engine::Toggle> autoRefetch;
    engine::Ref<engine::Toggle> showHouseadWhileNoAds;

    void Start() override;
    void OnDisable() override;

    void ToggleAutoFetch(bool flag);
    void ToggleShowHouseAdsWhileNoInterstitialAd(bool flag);
    void ToggleNetworkDebug(bool flag);
    void ValidateIntegration();
    void DisplayBanenrWithoutLoad();
    void ShowBannerAd();
    void LoadBannerAd();
    void HideBannerAd();
    void DestoryBanner();
    void FetchAds();
    void ShowInterstitialAd();
    void ShowInterstitialHouseAd();
    void ShowRewardVideo();
    void OnRewardAdCompleted() override;
    // "<lines so far>--> text" into the console.
    void Append(const std::string& text);

    int LinesShown() const { return lines_; }

private:
    AdNetworkManager* Manager() const;
    int lines_ = 0;
    bool listening_ = false;
};
