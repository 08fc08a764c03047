#pragma once
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// The wrapper around the ad-mediation service: one persistent instance brought up by the
// advertising facade. No real ad network is reached in this build: interstitials never load, and
// rewarded videos come from a simulated network whose fill, delay and reward are the settings
// below (no fill by default, so no rewarded video is ever ready unless configured).
class AdNetworkManager : public engine::Behaviour {
    ENGINE_COMPONENT(AdNetworkManager, engine::Behaviour)
public:
    static AdNetworkManager* Instance();

    // Simulated rewarded videos: whether one is loaded, how many seconds of real time one plays
    // before it ends, and whether it pays out at its end (false: closed early, nothing paid).
    bool rewardedVideoFill = false;
    float rewardedVideoSeconds = 0;
    bool rewardedVideoPays = true;

    bool IsInterstitialReady() const { return false; }
    // A video is loaded and none is playing.
    bool IsRewardedVideoReady() const { return rewardedVideoFill && !playing_; }
    // Only called when the matching ad is ready, which never happens without an ad network.
    void ShowInterstitial() {}
    // Plays a rewarded video when one is ready; its pay-out calls onPaid once. A request while
    // none is ready is logged and nothing else happens.
    void ShowRewardAd(std::function<void()> onPaid);
    // A video is playing.

    void Awake() override;
    void Update() override;

private:
    void Finish();

    static inline engine::Ref<AdNetworkManager> instance;
    bool playing_ = false;
    float remaining_ = 0;
    std::function<void()> onPaid_;
};
