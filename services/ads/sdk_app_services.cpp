// The start-up's and the exit key's view of the services (framework/core/app_services.h), served
// by the advertising facade, the analytics counters and the promotion's list page. Registered when
// this library loads, so the framework reaches them without linking to them.
#include <memory>

#include "framework/core/app_services.h"
#include "services/ads/sdk_manager.h"
#include "services/analytics/analytics_event.h"
#include "services/promotion/manager/lumora_managers.h"
#include "services/promotion/promot_more_games_list.h"

namespace {

class SDKAppServices final : public AppServices {
public:
    void BringUpAdvertising() override { SDKManager::Instance(); }
    void ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                                             bool allowUseRewardAdForInterstitial) override {
        SDKManager::ShowInterstitialAdByCheckAllAdTypes(ignoreMoreGameList, menuAnalyticsName,
                                                        allowUseRewardAdForInterstitial);
    }
    void LogEventCount(const std::string& eventName) override { AnalyticsEvent::LogEventCount(eventName); }
    void InitMoreGamesListWithCheckTimeout() override { Lumora::PromotMoreGamesList::Instance()->InitWithCheckTimeout(); }
    void ShowMoreGamesListAndCheckAfterTimeout(std::function<void()> showSuccessCallback,
                                               std::function<void()> showFailCallback) override {
        Lumora::PromotMoreGamesList::Instance()->ShowAndCheckAfterTimeout(std::move(showSuccessCallback),
                                                                          std::move(showFailCallback));
    }
    bool InShowingPromotMoregameList() override {
        return Lumora::PromotMoreGamesList::Instance()->InShowingPromotMoregameList();
    }
    bool InShowingPromotMoregames() override {
        auto* promotion = Lumora::LumoraManagers::Instance();
        return promotion && promotion->InShowingPromotMoregames();
    }
};

[[maybe_unused]] const bool kRegistered = [] {
    AppServices::Register(std::make_unique<SDKAppServices>());
    return true;
}();

}  // namespace
