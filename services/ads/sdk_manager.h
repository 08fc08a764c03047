#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "services/ads/app_infos.h"
#include "services/ads/sdk_component.h"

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

    // A rewarded advertisement can be shown now (the ad network has one loaded and none playing).
    static bool IsRewardAdReady();
    // Remembers the target (none is allowed; a later request replaces it) and asks the ad network to
    // show a rewarded advertisement. When it pays out, the target's OnRewardAdCompleted() runs, or,
    // when the target is gone, "Null Error rewardResultMessTarget" is logged with the game time.
    // Callers ask IsRewardAdReady() first; without one nothing is shown and nothing is called.
    static void WatchRewardAd(SDKComponent* target);
    // The ad network's pay-out: pays the remembered target as said above.
    static void WatchRewardAdComplete();

    // Opens this game's store page for rating and disables the rate-me prompt for good.
    static void ShowGameRatePage();
    // The rate-me flag of appInfos.
    static bool IsRatemeDisabled();

    bool enableInterstitial = true;
    // This game's store identity and rate-me flag; when the content sets none, the facade's own
    // object gets one.
    engine::Ref<AppInfos> appInfos;
    // Whom the running rewarded advertisement pays.
    engine::Ref<SDKComponent> rewardResultMessTarget;

    void Awake() override;

private:
    // ShowGameRatePage for content bindings, which call instance methods.
    void ShowGameRatePageMethod() { ShowGameRatePage(); }
    static AppInfos* Infos();

    static inline engine::Ref<SDKManager> instance;
    static int interstitialRequestCount;
    static InterstitialRequest lastInterstitialRequest;
};
