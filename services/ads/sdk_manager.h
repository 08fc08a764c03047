#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// The advertising facade: one persistent instance that brings up the ad network, the analytics
// and the promotion at its creation, and chooses which advertisement to show.
class SDKManager : public engine::Behaviour {
    ENGINE_COMPONENT(SDKManager, engine::Behaviour)
public:
    // The facade: an instance already in the loaded scenes, else one made once (from the resource
    // "SDKManager" when the content has it), its object named "SDKManager".
    static SDKManager* Instance();

    // Shows the first ready of: the ad network's interstitial; unless ignoreMoreGameList, the
    // more-games list page; the house interstitial; the full-screen house interstitial; and, when
    // interstitials are enabled and allowed, a rewarded ad in its place. Each counts its analytics
    // event under menuAnalyticsName (nothing is counted for an empty name). When none is ready,
    // nothing happens. Every request is recorded.
    static void ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                                                    bool allowUseRewardAdForInterstitial);

    // The requests so far, for the game's own checks and tests.
    struct InterstitialRequest {
        bool ignoreMoreGameList = false;
        std::string menuAnalyticsName;
        bool allowUseRewardAdForInterstitial = false;
    };
    static int InterstitialRequestCount() { return interstitialRequestCount; }
    static const InterstitialRequest& LastInterstitialRequest() { return lastInterstitialRequest; }

    bool enableInterstitial = true;

    void Awake() override;

private:
    static inline engine::Ref<SDKManager> instance;
    static int interstitialRequestCount;
    static InterstitialRequest lastInterstitialRequest;
};
