#pragma once
// The advertising facade: the one face the game sees of advertising and cross-promotion. Its
// parts live in four files:
//   sdk_manager.cpp                instance, start-up, the two switches, refresh, readiness queries
//   sdk_manager_interstitials.cpp  the interstitial fallback chain and the shown kind
//   sdk_manager_banners.cpp        banner operations and the per-frame banner arbitration
//   sdk_manager_links.cpp          rewarded video, more-games pages, store, publisher and social links
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "services/ads/app_infos.h"
#include "services/ads/banner_show_options.h"
#include "services/ads/publisher_infos.h"
#include "services/ads/sdk_component.h"

class SDKBannerAdComponent;

// Which more-games page: the tabbed window, or the full-screen list page.
enum class MoreGameDialogType : int { TapSperatorMoreGame = 0, SplashMoreGameList = 1 };

class SDKManager : public engine::Behaviour {
    ENGINE_COMPONENT(SDKManager, engine::Behaviour)
public:
    enum class InterstitialAdsType : int { InterstitialHouseAd = 0, InterstitialAd = 1, FullScreenInterstitialHouseAd = 2 };
    static std::string TypeName(InterstitialAdsType type);

    static constexpr const char* kBannerSwitchKey = "IsVantorSDKBannerOpen";
    static constexpr const char* kInterstitialSwitchKey = "IsVantorSDKInterstitialOpen";

    // The facade: an instance in the loaded scenes, else one made once from the resource
    // "SDKManager" (a new object when the content has none), its object named "SDKManager".
    static SDKManager* Instance();
    // The facade when one exists; never makes one (for code that may run while the game closes).
    static SDKManager* Existing() { return instance.Get(); }

    bool showHouseAdWhileNoInterstitialAds = false;
    bool isBannerAdsOpen = true;
    bool isInterstitialAdsOpen = true;
    engine::Ref<PublisherInfos> publisherInfos;
    engine::Ref<AppInfos> appInfos;
    engine::Ref<SDKComponent> rewardResultMessTarget;
    // Whether the running video's request named a component to pay (the interstitial chain's
    // stand-in names none, so its pay-out finding nobody is expected).
    bool rewardTargetNamed = false;
    engine::Ref<engine::GameObject> specialPromotBannerOptionBanenr;

    // --- Switches and refresh. ---
    void CloseBannerAdsAllTheTime();
    void OpenBannerAdsAllTheTime();
    void CloseInterstitialAdsAllTheTime();
    void OpenInterstitialAdsAllTheTime();
    static void FreashSDKComponents();

    // --- Readiness. ---
    static bool IsInterstitialAdReady();
    static bool IsInterstitialHouseAdReady();
    static bool IsFullScreenInterstitialHouseAdReady();
    static bool IsBannerAdReady();
    static bool IsBannerAdReady(const BannerShowOptions& options);
    static bool IsRewardAdReady();

    // --- Interstitials. ---
    // The first ready of: the network interstitial; unless ignoreMoreGameList, the more-games
    // list page; the house interstitial; the full-screen house interstitial; with interstitials on
    // and allowed, a rewarded video in its place. Each counts under the menu name (none for "").
    static void ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                                                    bool allowUseRewardAdForInterstitial);
    void ShowInterstitialAds(InterstitialAdsType type) { ShowInterstitialAds(type, showHouseAdWhileNoInterstitialAds); }
    void ShowInterstitialAds(InterstitialAdsType type, bool autoDetectAdStateAndChangeType);
    InterstitialAdsType DetectTargetAdType(InterstitialAdsType requested);
    // Whether a house interstitial picture and link were preloaded: never, in this game.
    static bool GetPreLoadInterstitialAdsInfo(std::string* picture, std::string* link);

    // --- Banners. ---
    void LoadBannerAd(const BannerShowOptions& options, bool hide);
    void ShowBannerAd(const BannerShowOptions& options);
    void HideBannerAd();
    void DestroyBannerAd();
    void AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent* component);
    void RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent* component);
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);
    static void CheckPromotBannerState(engine::GameObject* specialOwner);
    static bool CheckBannerOptions(AdBannerPosition position, Lumora::PromotBannerType size,
                                   Lumora::PromotBannerShowOptions& promotOptions);

    // --- Rewarded video and links. ---
    // Remembers the target (none is allowed) and asks the network for a video; its pay-out runs
    // the target's OnRewardAdCompleted once. Callers ask IsRewardAdReady first.
    static void WatchRewardAd(SDKComponent* target);
    static void WatchRewardAdComplete();
    static bool CheckMoreGameHadLoadPromot(MoreGameDialogType type);
    void OpenMoreGames(bool publisherPage, MoreGameDialogType type, const std::string& keyword);
    void GoToPublisherPage();
    void OpenGameList(MoreGameDialogType type);
    void OpenTwitter();
    void OpenFacebook();
    static void ShowGameRatePage();
    static std::string GetGameMarketUrl();
    static bool IsRatemeDisabled();
    static void ResetRateme();

    // The interstitial requests so far in this world, for the game's own checks and tests.
    struct InterstitialRequest {
        bool ignoreMoreGameList = false;
        std::string menuAnalyticsName;
        bool allowUseRewardAdForInterstitial = false;
    };
    static int InterstitialRequestCount();
    static const InterstitialRequest& LastInterstitialRequest();

    void Awake() override;
    void Update() override;

private:
    struct ClassState;
    static ClassState& State();
    // The configured infos; a facade without them gets defaults on its own object.
    AppInfos* Infos();
    PublisherInfos* Publisher();
    void ShowGameRatePageMethod() { ShowGameRatePage(); }
    // The server's page when it is a store or publisher link; else empty (logged).
    static std::string ServerLink(const std::string& url, const char* what);

    static inline engine::Ref<SDKManager> instance;
};
