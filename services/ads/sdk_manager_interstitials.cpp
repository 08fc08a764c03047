// The facade's interstitials: the fallback chain of the game's ad moments and the shown kind.
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "services/ads/ad_network_manager.h"
#include "services/ads/sdk_manager.h"
#include "services/ads/sdk_manager_state.h"
#include "services/analytics/analytics_event.h"
#include "services/promotion/manager/lumora_managers.h"
#include "services/promotion/promot_more_games_list.h"

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

std::string GameTime() { return std::to_string(engine::Time::time); }

}  // namespace

// The number returned after the switch covers a value outside the enumerators, such as one cast
// from an int, so the log line still has something to print.
std::string SDKManager::TypeName(InterstitialAdsType type) {
    switch (type) {
        case InterstitialAdsType::InterstitialHouseAd: return "InterstitialHouseAd";
        case InterstitialAdsType::InterstitialAd: return "InterstitialAd";
        case InterstitialAdsType::FullScreenInterstitialHouseAd: return "FullScreenInterstitialHouseAd";
    }
    return std::to_string(static_cast<int>(type));
}

// Tries the kinds in a fixed order and starts at most one: network interstitial, more-games list,
// house interstitial, full-screen house interstitial, rewarded video. A ready network ad therefore
// hides all later choices, and the caller's two flags only remove the list or permit the video.
void SDKManager::ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                                                     bool allowUseRewardAdForInterstitial) {
    ClassState& state = State();
    // The count and the last request are recorded before the facade is looked up, so a request
    // made without one still leaves its trace in the state.
    ++state.interstitialRequestCount;
    state.lastInterstitialRequest = {ignoreMoreGameList, menuAnalyticsName, allowUseRewardAdForInterstitial};
    SDKManager* self = Instance();
    if (!self) return;
    auto count = [&](const char* eventType) { AnalyticsEvent::LogEventCount(menuAnalyticsName, eventType); };
    if (IsInterstitialAdReady()) {
        count("interstitial popup times {0}");
        // Passes false for the automatic choice because readiness was just checked here; with
        // true, DetectTargetAdType could swap one house kind for the other.
        self->ShowInterstitialAds(InterstitialAdsType::InterstitialAd, false);
    } else if (!ignoreMoreGameList && Lumora::PromotMoreGamesList::Instance()->readyToShow()) {
        count("house-ad page popup times {0}");
        Lumora::PromotMoreGamesList::Instance()->ShowAndCheckRightNow(nullptr, nullptr);
    } else if (IsInterstitialHouseAdReady()) {
        count("house interstitial popup times {0}");
        self->ShowInterstitialAds(InterstitialAdsType::InterstitialHouseAd, false);
    } else if (IsFullScreenInterstitialHouseAdReady()) {
        // Uses the same event text as the plain house interstitial, so the two kinds add up in one
        // count.
        count("house interstitial popup times {0}");
        self->ShowInterstitialAds(InterstitialAdsType::FullScreenInterstitialHouseAd, false);
    } else if (self->isInterstitialAdsOpen && allowUseRewardAdForInterstitial && IsRewardAdReady()) {
        count("reward interstitial popup times {0}");
        // The video stands in for an interstitial, so no component is named to be rewarded and
        // WatchRewardAdComplete ends with an info line.
        WatchRewardAd(nullptr);
    } else {
        engine::Log::Info("Interstitial requested" + (menuAnalyticsName.empty() ? std::string() : " by " + menuAnalyticsName) +
                          ": no advertisement is ready");
    }
}

// The log shows the type as requested; a type changed by detection appears in the line
// DetectTargetAdType writes. Without detection nothing here falls back to another kind.
void SDKManager::ShowInterstitialAds(InterstitialAdsType type, bool autoDetectAdStateAndChangeType) {
    engine::Log::Info(std::string("ShowInterstitialAds : ") + TrueFalse(isInterstitialAdsOpen) + " --> ad type :" +
                      TypeName(type) + ", interstital Ad State: " + TrueFalse(IsInterstitialAdReady()) +
                      ", autoDetectAdStateAndChangeType:" + TrueFalse(autoDetectAdStateAndChangeType) + ", --> Time : " +
                      GameTime());
    if (!isInterstitialAdsOpen) return;
    if (autoDetectAdStateAndChangeType) type = DetectTargetAdType(type);
    Lumora::LumoraManagers* promotion = Lumora::LumoraManagers::Instance();
    switch (type) {
        case InterstitialAdsType::InterstitialAd:
            if (AdNetworkManager* network = AdNetworkManager::Instance()) network->ShowInterstitialAds();
            break;
        case InterstitialAdsType::InterstitialHouseAd:
            // House kinds need the promotion manager to exist and be enabled; the network kind
            // above depends on neither.
            if (promotion && promotion->enablePromot()) promotion->ShowInterstitialAds();
            break;
        case InterstitialAdsType::FullScreenInterstitialHouseAd:
            if (promotion && promotion->enablePromot()) promotion->ShowFullScreenInterstitialAds();
            break;
    }
}

// Picks a ready kind in two steps: first the requested kind or its fallbacks, then a random swap
// between the two house kinds. When nothing is ready the requested type comes back unchanged.
SDKManager::InterstitialAdsType SDKManager::DetectTargetAdType(InterstitialAdsType requested) {
    using T = InterstitialAdsType;
    const bool n = IsInterstitialAdReady();
    const bool h = IsInterstitialHouseAdReady();
    const bool f = IsFullScreenInterstitialHouseAdReady();
    T chosen = requested;
    switch (requested) {
        // A network request falls back to the house ad, then to the full-screen one: n false, h
        // false, f true gives FullScreenInterstitialHouseAd. The house requests below try each
        // other first and the network last.
        case T::InterstitialAd: chosen = n ? T::InterstitialAd : h ? T::InterstitialHouseAd : f ? T::FullScreenInterstitialHouseAd : T::InterstitialAd; break;
        case T::InterstitialHouseAd: chosen = h ? T::InterstitialHouseAd : f ? T::FullScreenInterstitialHouseAd : n ? T::InterstitialAd : T::InterstitialHouseAd; break;
        case T::FullScreenInterstitialHouseAd: chosen = f ? T::FullScreenInterstitialHouseAd : h ? T::InterstitialHouseAd : n ? T::InterstitialAd : T::FullScreenInterstitialHouseAd; break;
    }
    if (chosen == T::InterstitialHouseAd || chosen == T::FullScreenInterstitialHouseAd) {
        // Roughly half of the draws swap the house kinds, so both get shown when both are ready.
        // With h and f true and the full-screen kind chosen, a draw of 30 gives
        // InterstitialHouseAd and a draw of 80 keeps the choice.
        if (engine::Random::Range(0, 100) <= 50) {
            // The swap needs the other kind to be ready. The `else` matters: as two separate
            // tests, the second would turn a fresh swap straight back.
            if (chosen == T::FullScreenInterstitialHouseAd && h) chosen = T::InterstitialHouseAd;
            else if (chosen == T::InterstitialHouseAd && f) chosen = T::FullScreenInterstitialHouseAd;
        }
    }
    engine::Log::Info(std::string("DetectTargetAdType: Ad State ") + TrueFalse(n) + ", " + TrueFalse(h) + ", " + TrueFalse(f) +
                      ", SourceType" + TypeName(requested) + ", TargetType " + TypeName(chosen) + " -- -> Time : " + GameTime());
    return chosen;
}

// Returns false for every call and leaves both output strings unwritten, so callers must not read
// them.
bool SDKManager::GetPreLoadInterstitialAdsInfo(std::string*, std::string*) { return false; }
