#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The ad-mediation service as the game meets it: one banner, interstitials and rewarded videos
// behind one interface, answering through events. Every event runs on the main thread, from the
// frame loop. This platform's service is the simulated network (simulated_ad_network.h).
class AdMediation {
public:
    enum class BannerSize { Banner, SmartBanner };
    enum class BannerPosition { Top, Bottom };
    struct Placement {
        std::string rewardName;
        int rewardAmount = 0;
    };
    struct Error {
        int code = 0;
        std::string description;
    };
    // The handlers the caller registers; an empty one is skipped.
    struct Events {
        std::function<void()> bannerLoaded;
        std::function<void(const Error&)> bannerLoadFailed;
        std::function<void()> bannerClicked, bannerScreenPresented, bannerScreenDismissed, bannerLeftApplication;
        std::function<void()> interstitialReady, interstitialShowSucceeded;
        std::function<void(const Error&)> interstitialShowFailed;
        std::function<void()> interstitialClicked;
        std::function<void(const Error&)> interstitialLoadFailed;
        std::function<void()> interstitialOpened, interstitialClosed, interstitialRewarded;
        std::function<void(const Placement&)> rewardedVideoRewarded;
        std::function<void(const Error&)> rewardedVideoShowFailed;
        std::function<void(const Placement&)> rewardedVideoClicked;
        std::function<void()> rewardedVideoOpened, rewardedVideoClosed;
        std::function<void(bool)> rewardedVideoAvailabilityChanged;
        std::function<void()> rewardedVideoStarted, rewardedVideoEnded;
    };

    virtual ~AdMediation() = default;

    // The current world's service.
    static AdMediation& Current();

    Events events;

    virtual void ShouldTrackNetworkState(bool on) = 0;
    virtual std::string GetAdvertiserId() = 0;
    virtual std::string Version() const = 0;
    virtual void SetUserId(const std::string& id) = 0;
    // Starts the service; units may be empty (then every unit).
    virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void SetAdaptersDebug(bool on) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace engine
