#pragma once
#include <functional>
#include <memory>
#include <string>

// What the start-up and the exit key need of the advertising, analytics and promotion services.
// Those services are a library built on this one, so they cannot be called from here directly:
// the services library registers its implementation when it loads, and until one is registered an
// offline stand-in answers (no ad, no page, nothing counted).
class AppServices {
public:
    virtual ~AppServices() = default;

    // Brings up the advertising facade with the services it creates (SDKManager::Instance).
    virtual void BringUpAdvertising() = 0;
    // SDKManager::ShowInterstitialAdByCheckAllAdTypes.
    virtual void ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                                                     bool allowUseRewardAdForInterstitial) = 0;
    // AnalyticsEvent::LogEventCount.
    virtual void LogEventCount(const std::string& eventName) = 0;
    // The promotion's more-games list page (Lumora::PromotMoreGamesList): its readiness wait, its
    // show with exactly one of the two callbacks run when it closes, and whether it is showing.
    virtual void InitMoreGamesListWithCheckTimeout() = 0;
    virtual void ShowMoreGamesListAndCheckAfterTimeout(std::function<void()> showSuccessCallback,
                                                       std::function<void()> showFailCallback) = 0;
    virtual bool InShowingPromotMoregameList() = 0;
    // The promotion's tabbed more-games window (Lumora::LumoraManagers).
    virtual bool InShowingPromotMoregames() = 0;

    // The registered services, or the offline stand-in.
    static AppServices& Get();
    // Replaces the registered services; none goes back to the stand-in.
    static void Register(std::unique_ptr<AppServices> services);
};
