#pragma once
// The game's only contact with the ad-mediation service (engine::AdMediation): starts it once with
// the application key and the three ad units, keeps the state of the one network banner (wanted,
// loaded, its options, the objects that lock it), asks for interstitials again after they close or
// fail, and turns the service's pay-out into one call of the callback the rewarded requester left.
// A failed banner or interstitial load is asked for again after a back-off that doubles from
// "ads.retrySeconds" up to "ads.retryMaxSeconds" (reset by the next success).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "services/ads/banner_show_options.h"

class AdNetworkManager : public engine::Behaviour {
    ENGINE_COMPONENT(AdNetworkManager, engine::Behaviour)
public:
    // An instance in the scenes, else one made once from the resource "AdNetworkManager" (a new
    // object when the content has none), its object named after the class.
    static AdNetworkManager* Instance();

    // Copied under the wrapper at start-up (the service's event object of the content).
    engine::Ref<engine::GameObject> adEventsTemplate;
    // Empty: the setting "ads.appKey".
    std::string appKey;
    bool autoRefetchWhileFetchFail = true;
    bool showDebugLog = true;
    std::vector<engine::Ref<engine::GameObject>> lockBannerItems;
    bool inited = false;
    std::function<void()> rewardVideoCompleteCallBack;
    std::function<void(const std::string&)> additionLogInfo;

    // Class-wide banner state (one banner for the whole game), kept per world.
    struct ClassState {
        bool firstInit = true;
        bool isBannerWantShowNow = false;
        bool bannerLoaded = false;
        BannerShowOptions preBannerShowOptions;
    };
    static ClassState& State();

    void InitAdNetwork();
    void FetchAds();
    void FetchIntrstitialAd();
    void FetchBannerAd();
    void LoadBanner(const BannerShowOptions& options, bool hide);
    void ShowBannerAd(const BannerShowOptions* options);
    void ShowBannerAd() { ShowBannerAd(nullptr); }
    void HideBannerAd();
    void DestroyBannerAd();
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);
    void ClearNullLockBannerItems();
    bool CheckIsLockBanner();
    static bool HasLockByItems();
    bool CheckIsOnlyLockBySpecialItem(engine::GameObject* item) const;
    static bool IsWantShowShowBanner() { return State().isBannerWantShowNow; }
    static bool IsWaitingLoadingBanner();
    static bool IsInShowingBanner();
    static bool IsWaitingBySpecialItem(engine::GameObject* item);
    static AdBannerPosition preBannerPosition() { return State().preBannerShowOptions.Position; }
    static Lumora::PromotBannerType preBannerSize() { return State().preBannerShowOptions.Size; }
    static bool IsBannerAdReady(const BannerShowOptions& options);
    static bool IsBannerAdReady() { return IsBannerAdReady(State().preBannerShowOptions); }
    static bool CompareShowOptions(const BannerShowOptions& a, const BannerShowOptions& b) { return a == b; }
    static void CopyShowOptions(BannerShowOptions& target, const BannerShowOptions& source) {
        target.Position = source.Position;
        target.Size = source.Size;
    }
    static std::string GetOptionsInfo(const BannerShowOptions& options);
    void ShowInterstitialAds();
    void ShowInterstitialHouseAd();
    static bool IsInterstitialAdReady();
    void ShowRewardAd(std::function<void()> callback);
    void CompleteRewardVideo();
    static bool IsRewardAdReady();
    void validateIntegration();
    void Append(const std::string& text);
    static std::string GetTargetName() { return "AdNetworkManager"; }
    static void RenameInstance();

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void AddListenerEvents();
    void RetryLater(float& timer, int& failures);

    static inline engine::Ref<AdNetworkManager> _instance;
    float bannerRetryTimer_ = -1, interstitialRetryTimer_ = -1;
    int bannerFailures_ = 0, interstitialFailures_ = 0;
};

// A second, simpler start-up of the same service that a scene may hold: initialises it with the
// application key alone and registers no handlers.
class MyAppStart : public engine::Behaviour {
    ENGINE_COMPONENT(MyAppStart, engine::Behaviour)
public:
    // Empty: the setting "ads.userId", else the analytics install id.
    std::string uniqueUserId;
    // Empty: the setting "ads.appKey".
    std::string appKey;
    bool setAdaptersDebug = false;

    void validateIntegration();
    void Start() override;
    void OnApplicationPause(bool paused) override;
};
