// The facade's rewarded video and its links out of the game: the more-games pages, the publisher's
// page, this game's store page for rating, and the social pages. A page the promotion server gave
// is used only when it is a store or publisher link (StoreLinks); else the configured one opens.
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/ads/ad_network_manager.h"
#include "services/ads/sdk_manager.h"
#include "services/ads/store_links.h"
#include "services/analytics/analytics_event.h"
#include "services/promotion/manager/lumora_managers.h"
#include "services/promotion/promot_more_games_list.h"

// Keeps the component to be rewarded in a single slot, so a newer request replaces the target of
// an older one. Without a facade or a network manager nothing is stored or shown.
void SDKManager::WatchRewardAd(SDKComponent* target) {
    SDKManager* self = Instance();
    AdNetworkManager* network = AdNetworkManager::Instance();
    if (!self || !network) return;
    // The completion callback takes no arguments and reads this slot, so target and flag must be
    // set before the ad is started.
    self->rewardResultMessTarget = target;
    // Remembers whether a target was given at all, which an empty reference alone could not tell
    // later.
    self->rewardTargetNamed = target != nullptr;
    network->ShowRewardAd(&SDKManager::WatchRewardAdComplete);
}

void SDKManager::WatchRewardAdComplete() {
    SDKManager* self = Instance();
    SDKComponent* target = self ? self->rewardResultMessTarget.Get() : nullptr;
    if (!target) {
        const std::string line = "Null Error rewardResultMessTarget " + std::to_string(engine::Time::time);
        // No target named is a normal case, as when a video replaces an interstitial, and gets an
        // info line. A target that was named but is gone, or a missing facade, is logged as an
        // error, and no reward is given.
        if (self && !self->rewardTargetNamed) engine::Log::Info(line);
        else engine::Log::Error(line);
        return;
    }
    target->OnRewardAdCompleted();
}

// An empty result stands both for no link and for a refused one, so callers need a single test
// before using the configured page.
std::string SDKManager::ServerLink(const std::string& url, const char* what) { return StoreLinks::Checked(url, what); }

bool SDKManager::CheckMoreGameHadLoadPromot(MoreGameDialogType type) {
    if (type == MoreGameDialogType::SplashMoreGameList) return Lumora::PromotMoreGamesList::Instance()->readyToShow();
    auto* promotion = Lumora::LumoraManagers::Instance();
    return promotion && promotion->hasLoadPromotGameList();
}

// The tap is counted before the destination is chosen: keyword "menu" logs "menu tap times {0}"
// for either page. Without a loaded game list the publisher page opens even if the list was asked
// for.
void SDKManager::OpenMoreGames(bool publisherPage, MoreGameDialogType type, const std::string& keyword) {
    if (!keyword.empty()) AnalyticsEvent::LogEventCount(keyword + " tap times {0}");
    auto* promotion = Lumora::LumoraManagers::Instance();
    if (publisherPage || !promotion || !promotion->hasLoadPromotGameList()) GoToPublisherPage();
    else OpenGameList(type);
}

void SDKManager::GoToPublisherPage() {
    auto* promotion = Lumora::LumoraManagers::Instance();
    // The checked link serves as a test here and is not passed on; OpenPromotMoreGames(true) opens
    // the page. If promotion is missing or disabled, or the link is empty or refused, the
    // configured page opens.
    if (promotion && promotion->enablePromot() && !ServerLink(promotion->promotFlag.account_url, "publisher page").empty())
        promotion->OpenPromotMoreGames(true);
    else
        Publisher()->GoToPublisherPage();
}

void SDKManager::OpenGameList(MoreGameDialogType type) {
    engine::Log::Info("OpenGameList");
    auto* promotion = Lumora::LumoraManagers::Instance();
    if (!promotion || !promotion->enablePromot()) return;
    if (type == MoreGameDialogType::SplashMoreGameList) {
        // The callback holds a Ref instead of a bare `this` and tests it when run, so it does
        // nothing once the facade is gone.
        engine::Ref<SDKManager> self(this);
        Lumora::PromotMoreGamesList::Instance()->ShowAndCheck(
            nullptr,
            [self] {
                if (SDKManager* sdk = self.Get()) sdk->GoToPublisherPage();
            },
            false);
    } else {
        promotion->OpenPromotMoreGames(false);
    }
}

void SDKManager::OpenTwitter() {
    AnalyticsEvent::LogEventName(std::string("OpenTwitterWebsite"));
    Publisher()->OpenTwitterWebsite();
}

void SDKManager::OpenFacebook() {
    AnalyticsEvent::LogEventName(std::string("OpenFacebookWebsite"));
    Publisher()->OpenFacebookWebsite();
}

void SDKManager::ShowGameRatePage() {
    SDKManager* self = Instance();
    if (!self) return;
    auto* promotion = Lumora::LumoraManagers::Instance();
    const std::string serverPage = promotion ? ServerLink(promotion->promotFlag.game_url, "game store page") : std::string();
    if (serverPage.empty()) {
        self->Infos()->ShowGameRatePage();
        return;
    }
    // This path bypasses Infos()->ShowGameRatePage(), so the rating prompt is switched off here by
    // hand.
    self->Infos()->SetRatemeDisabled(true);
    // No null test is needed: serverPage can be non-empty only when promotion exists.
    promotion->OpenGameMarketPage();
}

// Makes the same choice as ShowGameRatePage but returns the link. A server link is returned even
// without a facade; with neither, the result is empty.
std::string SDKManager::GetGameMarketUrl() {
    SDKManager* self = Instance();
    auto* promotion = Lumora::LumoraManagers::Instance();
    const std::string serverPage = promotion ? ServerLink(promotion->promotFlag.game_url, "game store page") : std::string();
    if (!serverPage.empty()) return serverPage;
    return self ? self->Infos()->GetGameMarketUrl() : std::string();
}

// Without a facade the answer is false, so the prompt counts as not disabled.
bool SDKManager::IsRatemeDisabled() {
    SDKManager* self = Instance();
    return self && self->Infos()->IsRatemeDisabled();
}

void SDKManager::ResetRateme() {
    if (SDKManager* self = Instance()) self->Infos()->ResetRateme();
}
