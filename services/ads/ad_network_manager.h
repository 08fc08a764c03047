#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// The wrapper around the ad-mediation service: one persistent instance brought up by the
// advertising facade. No ad network is reached in this build, so no advertisement is ever loaded
// or ready.
class AdNetworkManager : public engine::Behaviour {
    ENGINE_COMPONENT(AdNetworkManager, engine::Behaviour)
public:
    static AdNetworkManager* Instance();

    bool IsInterstitialReady() const { return false; }
    bool IsRewardedVideoReady() const { return false; }
    // Only called when the matching ad is ready, which never happens without an ad network.
    void ShowInterstitial() {}
    void ShowRewardedVideo() {}

    void Awake() override;

private:
    static inline engine::Ref<AdNetworkManager> instance;
};
