#pragma once
// The ad-mediation service of this platform: a network of our own that fills, waits and pays as
// its settings say, and shows real screens a player can press. A banner is a strip at the top or
// the bottom of the window; an interstitial covers the screen until its close button is pressed;
// a rewarded video counts down its length on the device's clock (the game's time scale does not
// matter), raises its ended and rewarded events at the end and closes itself a moment later, or
// at once when the player presses close (pressed before the end: no reward). Only an ad's "Learn
// more" button (and the banner strip itself) clicks it; the rest of a full-screen ad just holds
// the taps. Loads take
// `loadSeconds`; without fill they fail with code 509 "No Fill". Rewarded videos keep themselves
// loaded: one is fetched at start and after every video; the next interstitial is fetched as soon
// as one is shown. Tests script `config` directly.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/device/ad_mediation.h"

namespace engine {

class Text;
class Image;

class SimulatedAdNetwork final : public AdMediation {
public:
    struct Config {
        bool bannerFill = true;
        bool interstitialFill = true;
        bool rewardedFill = true;
        float loadSeconds = 1;
        float rewardedVideoSeconds = 5;
        bool rewardedPays = true;
        std::string rewardName = "Coins";
        int rewardAmount = 1;
        float closeAfterRewardSeconds = 1.5f;
    };
    static constexpr int kNoFillCode = 509;
    static constexpr const char* kObjectName = "SimulatedAdNetwork";

    // The current world's network (AdMediation::Current() is the same object).
    static SimulatedAdNetwork& Current();
    SimulatedAdNetwork();

    Config config;

    void ShouldTrackNetworkState(bool on) override { trackNetworkState_ = on; }
    std::string GetAdvertiserId() override { return advertiserId_; }
    std::string Version() const override { return "simulated 1.0"; }
    void SetUserId(const std::string& id) override { userId_ = id; }
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    void SetAdaptersDebug(bool on) override { adaptersDebug_ = on; }
    void ValidateIntegration() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitial_.ready; }
    void ShowInterstitial() override;
    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    bool IsRewardedVideoAvailable() const override { return rewarded_.available; }
    void ShowRewardedVideo() override;
    void OnApplicationPause(bool paused) override { paused_ = paused; }

    // --- What a player sees, for tests and the ad test screen. ---
    bool Initialized() const { return initialized_; }
    const std::string& AppKey() const { return appKey_; }
    bool BannerVisible() const;
    BannerPosition ShownBannerPosition() const { return banner_.position; }
    BannerSize ShownBannerSize() const { return banner_.size; }
    bool InterstitialShowing() const { return interstitial_.showing; }
    bool RewardedVideoShowing() const { return rewarded_.showing; }
    // Whole seconds left of the running video, as its countdown shows them.
    int RewardedSecondsLeft() const;
    // The player's close button on the screen showing now (interstitial or video).
    void PressClose();
    // A tap on the ad itself (banner, interstitial or video).
    void PressAd();
    // Makes a rewarded video available at once (fill permitting), for scripted tests.
    void LoadRewardedVideoNow();
    // After `config` changed: loads under way answer within the new load time.
    void ApplyLoadTime();

    // Advances timers and screens; the host object calls it every frame.
    void Tick(float unscaledSeconds);

private:
    struct Pending {
        float timer = -1;  // seconds to the load's answer; below 0 when none runs
    };
    void EnsureHost();
    void UpdateBannerLook();
    void BuildScreens();
    void MakeVisitButton(GameObject* parent);
    void SetRewardedAvailable(bool available);
    void CloseInterstitial();
    void CloseRewardedVideo();
    void RequestRewardedVideo();

    bool initialized_ = false, trackNetworkState_ = false, adaptersDebug_ = false, paused_ = false;
    std::string appKey_, userId_, advertiserId_;
    struct {
        bool requested = false, loaded = false, hidden = false;
        BannerSize size = BannerSize::SmartBanner;
        BannerPosition position = BannerPosition::Top;
        Pending load;
    } banner_;
    struct {
        bool ready = false, showing = false;
        Pending load;
    } interstitial_;
    struct {
        bool available = false, showing = false, ended = false;
        float elapsed = 0, closeTimer = 0;
        Pending load;
    } rewarded_;

    Ref<GameObject> host_, bannerObject_, interstitialObject_, rewardedObject_;
    Ref<Text> countdownText_, rewardedCloseLabel_;
    Ref<Image> progressFill_;
};

// The network's object in the scenes: keeps it ticking and carries its screens.
class SimulatedAdScreens : public Behaviour {
    ENGINE_COMPONENT(SimulatedAdScreens, Behaviour)
public:
    void Update() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace engine
