// The banner with its position, size and locks, the interstitials, and the store pages.
#include "services/promotion/manager/lumora_managers.h"

#include <algorithm>

#include "services/promotion/net/promot_debug.h"
#include "services/promotion/net/promot_platform.h"
#include "services/promotion/views/promot_banner.h"
#include "services/promotion/views/promot_interstitial.h"
#include "services/promotion/views/promot_moregames.h"

namespace Lumora {

void LumoraManagers::DestroyDisplayItems() {
    PromotItem::DestroyItem(currentPromotBannerItem);
    PromotItem::DestroyItem(currentPromotInterstital);
    PromotItem::DestroyItem(currentPromotFullScreenInterstital);
    PromotItem::DestroyItem(currentPromotMoregames);
}

bool LumoraManagers::CheckIsLockBanner() {
    std::erase_if(lockBannerItems, [](const auto& item) { return !item; });
    return !lockBannerItems.empty();
}

// Loaded here means that a banner game has its resources ready, not that a banner item exists.
// With no manager instance the answer is false.
bool LumoraManagers::bannerLoaded() {
    LumoraManagers* manager = instance.Get();
    return manager && manager->IsPromotBannerReady();
}

// The answer is worked out from four conditions and does not come from the item itself: the banner
// is wanted, a game is ready, no lock is held and the item exists.
bool LumoraManagers::IsInShowingBanner() {
    LumoraManagers* manager = instance.Get();
    return manager && isBannerWantShowNow && bannerLoaded() && !manager->CheckIsLockBanner() && manager->currentPromotBannerItem;
}

void LumoraManagers::ShowBannerAd(const PromotBannerShowOptions* options) {
    isBannerWantShowNow = true;
    PromotBannerShowOptions wanted = options ? *options : preBannerShowOptions;
    // The existing item is reused only if the options equal the remembered ones. Any other size or
    // position is stored first and then loaded, so a later call without options repeats the latest
    // request.
    if (currentPromotBannerItem && bannerLoaded() && wanted == preBannerShowOptions) {
        PromotItem::Display(currentPromotBannerItem, "PromotBanner");
        if (currentPromotBannerItem) currentPromotBannerItem->SetToTargetLayout(wanted.Size, wanted.Position);
    } else {
        preBannerShowOptions = wanted;
        PromotBanner::Load(currentPromotBannerItem, wanted.Size, wanted.Position);
    }
    // Locks are tested last so that a locked banner is still prepared and its options are kept.
    // UnLockBanner can then bring it back by calling this method without options.
    if (CheckIsLockBanner() || !enablePromot()) PromotItem::Hide(currentPromotBannerItem);
}

// With hide set, the banner is prepared and its options are remembered, but the wanted flag ends
// up false. Releasing a lock will therefore not reveal it.
void LumoraManagers::LoadBanner(const PromotBannerShowOptions& options, bool hide) {
    ShowBannerAd(&options);
    if (hide) HideBannerAd();
}

void LumoraManagers::HideBannerAd() {
    isBannerWantShowNow = false;
    PromotItem::Hide(currentPromotBannerItem);
}

void LumoraManagers::DestroyBannerAd() {
    // The flag is cleared along with the item. If it stayed true, the release of the last lock
    // would call ShowBannerAd again.
    isBannerWantShowNow = false;
    PromotItem::DestroyItem(currentPromotBannerItem);
}

void LumoraManagers::LockBanner(engine::GameObject* item) {
    LumoraManagers* manager = instance.Get();
    if (!manager || !item) return;
    auto& locks = manager->lockBannerItems;
    // An object holds at most one lock, however often it asks, so a single UnLockBanner call
    // releases it.
    if (std::any_of(locks.begin(), locks.end(), [&](const auto& lock) { return lock.Get() == item; })) return;
    PromotItem::Hide(manager->currentPromotBannerItem);
    locks.push_back(item);
}

void LumoraManagers::UnLockBanner(engine::GameObject* item) {
    LumoraManagers* manager = instance.Get();
    if (!manager || !item) return;
    auto& locks = manager->lockBannerItems;
    auto it = std::find_if(locks.begin(), locks.end(), [&](const auto& lock) { return lock.Get() == item; });
    if (it == locks.end()) return;
    locks.erase(it);
    // The banner returns only when the last lock is gone and it is still wanted. If A and B both
    // hold locks, releasing A changes nothing on screen, and releasing B shows the banner.
    if (isBannerWantShowNow && !manager->CheckIsLockBanner()) manager->ShowBannerAd();
}

std::string LumoraManagers::GetOptionsInfo(const PromotBannerShowOptions& options) {
    return BannerPositionName(options.Position) + "," + BannerTypeName(options.Size);
}

void LumoraManagers::ShowInterstitialAds() {
    // The readiness test does more than read a flag: while no game is ready, it goes through the
    // candidates and may start their downloads. A call that shows nothing can thus prepare a later
    // one.
    bool ready = IsPromotInterstitialReady();
    PromotDebug::Log(std::string("enablePromot") + BoolText(enablePromot()) + " --> IsPromotInterstitialReady:" + BoolText(ready));
    if (ready && enablePromot()) PromotItem::Display(currentPromotInterstital, "PromotInterstital");
}

void LumoraManagers::ShowFullScreenInterstitialAds() {
    bool ready = IsPromotFullScreenInterstitialReady();
    PromotDebug::Log(std::string("enablePromot") + BoolText(enablePromot()) +
                     " --> IsPromotFullScreenInterstitialReady:" + BoolText(ready));
    if (ready && enablePromot()) PromotItem::Display(currentPromotFullScreenInterstital, "PromotFullScreenInterstital");
}

bool LumoraManagers::InShowingInterstitalTypePromotItem() const {
    return PromotItem::IsInDisplaying(currentPromotInterstital) || PromotItem::IsInDisplaying(currentPromotFullScreenInterstital);
}

bool LumoraManagers::OpenGameMarketPage() { return PromotPlatForm::OpenMarketPage(promotFlag.game_url); }

bool LumoraManagers::InShowingPromotMoregames() const { return PromotItem::IsInDisplaying(currentPromotMoregames); }

bool LumoraManagers::OpenPromotMoreGames(bool isPublisher) {
    // Without its template the window cannot open, and the caller is told so.
    bool result = isPublisher ? PromotPlatForm::OpenMarketPage(promotFlag.account_url)
                              : PromotItem::CheckAndCreate(currentPromotMoregames, "PromotMoregames") != nullptr;
    // For the publisher page the result is what OpenMarketPage reports. For the window it says
    // whether an item came back from CheckAndCreate.
    PromotDebug::Log(std::string("Open Promot MoreGames : isPublisher") + BoolText(isPublisher) + " -> result :" + BoolText(result));
    return result;
}

}  // namespace Lumora
