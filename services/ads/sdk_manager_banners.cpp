// The facade's banners: the requests of banner screens, the locks, and the per-frame arbitration
// between the network banner and the promotion banner.
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/ads/ad_network_manager.h"
#include "services/ads/sdk_banner_ad_component.h"
#include "services/ads/sdk_manager.h"
#include "services/promotion/manager/lumora_managers.h"

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }
std::string GameTime() { return std::to_string(engine::Time::time); }

std::string OwnerName(const engine::Ref<engine::GameObject>& owner) {
    return owner ? owner->Name() : std::string(" null");
}

std::string OptionName(SDKBannerAdComponent::PromotBannerOption option) {
    return option == SDKBannerAdComponent::PromotBannerOption::ForcePromotBanner ? "ForcePromotBanner" : "None";
}

// The showing check keeps the per-frame arbitration from sending a hide call on frames where no
// promotion banner is up.
void HidePromotionBanner(Lumora::LumoraManagers* promotion) {
    if (promotion && Lumora::LumoraManagers::IsInShowingBanner()) promotion->HideBannerAd();
}

}  // namespace

// Logs before the gate, so a request that is dropped still shows in the log along with the flag
// that stopped it. With banners closed the request is not kept for later.
void SDKManager::LoadBannerAd(const BannerShowOptions& options, bool hide) {
    engine::Log::Info(std::string("LoadBannerAd : ") + TrueFalse(isBannerAdsOpen) + " --> Hide : " + TrueFalse(hide) +
                      " --> Time :" + GameTime());
    if (!isBannerAdsOpen) return;
    if (AdNetworkManager* network = AdNetworkManager::Instance()) network->LoadBanner(options, hide);
}

void SDKManager::ShowBannerAd(const BannerShowOptions& options) {
    engine::Log::Info(std::string("ShowBanner : ") + TrueFalse(isBannerAdsOpen) + "--> Time :" + GameTime());
    if (!isBannerAdsOpen) return;
    if (AdNetworkManager* network = AdNetworkManager::Instance()) network->ShowBannerAd(&options);
}

// Unlike loading and showing, hiding and destroying do not ask isBannerAdsOpen, so a banner that
// is already up can still be taken down after banners were closed.
void SDKManager::HideBannerAd() {
    engine::Log::Info("HideBannerAd : --> Time :" + GameTime());
    if (AdNetworkManager* network = AdNetworkManager::Instance()) network->HideBannerAd();
}

void SDKManager::DestroyBannerAd() {
    engine::Log::Info("DestroyBannerAd : --> Time :" + GameTime());
    if (AdNetworkManager* network = AdNetworkManager::Instance()) network->DestroyBannerAd();
}

// Only a component with ForcePromotBanner takes the slot, and there is one slot: a later one
// replaces the earlier. The log line runs before the assignment, so it names the previous owner.
void SDKManager::AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent* component) {
    if (!component) return;
    engine::Log::Info("AddSpecialPromotBannerOption " + OptionName(component->promotBannerOption) + " --> Pre Special" +
                      OwnerName(specialPromotBannerOptionBanenr) + " --> Time " + GameTime());
    if (component->promotBannerOption == SDKBannerAdComponent::PromotBannerOption::ForcePromotBanner)
        specialPromotBannerOptionBanenr = component->gameObject;
}

// Compares game objects and not the option, so a component whose option changed after it was added
// still gives the slot back. If A was added and then B, removing A changes nothing, because the
// slot holds B.
void SDKManager::RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent* component) {
    if (!component) return;
    engine::Log::Info("RemoveSpecialPromotBannerOption " + OptionName(component->promotBannerOption) + " --> Pre Special" +
                      OwnerName(specialPromotBannerOptionBanenr) + " --> Time " + GameTime());
    if (specialPromotBannerOptionBanenr.Get() == component->gameObject) {
        // Releases the lock that CheckPromotBannerState may have taken for this object; with the
        // slot cleared, no later pass would do it on the owner's behalf.
        UnLockBanner(component->gameObject);
        specialPromotBannerOptionBanenr = nullptr;
    }
}

void SDKManager::LockBanner(engine::GameObject* item) {
    AdNetworkManager::LockBanner(item);
    if (auto* promotion = Lumora::LumoraManagers::Instance()) promotion->HideBannerAd();
}

void SDKManager::UnLockBanner(engine::GameObject* item) { AdNetworkManager::UnLockBanner(item); }

// Compares and stores in one call: the result tells whether the options already matched, and they
// match afterwards in either case. With Top stored and a bottom banner wanted, the first call
// returns false and the next one true. Any position other than TOP counts as Botton.
bool SDKManager::CheckBannerOptions(AdBannerPosition position, Lumora::PromotBannerType size,
                                    Lumora::PromotBannerShowOptions& promotOptions) {
    const Lumora::PromotBannerPosition wanted =
        position == AdBannerPosition::TOP ? Lumora::PromotBannerPosition::Top : Lumora::PromotBannerPosition::Botton;
    const bool same = promotOptions.Position == wanted && promotOptions.Size == size;
    promotOptions.Position = wanted;
    promotOptions.Size = size;
    return same;
}

void SDKManager::CheckPromotBannerState(engine::GameObject* specialOwner) {
    SDKManager* self = instance.Get();
    Lumora::LumoraManagers* promotion = Lumora::LumoraManagers::Instance();
    if (!self || !promotion) return;
    // With banners closed or no banner wanted, the promotion banner goes down, whatever the locks
    // and the special owner say.
    if (!self->isBannerAdsOpen || !AdNetworkManager::IsWantShowShowBanner()) {
        HidePromotionBanner(promotion);
        return;
    }
    // While the network banner is still loading this block is skipped, so the promotion banner can
    // fill the gap without an owner or a lock. Otherwise it needs a special owner that holds, or
    // can now take, the lock.
    if (!AdNetworkManager::IsWaitingLoadingBanner()) {
        if (!specialOwner) {
            HidePromotionBanner(promotion);
            return;
        }
        // An owner with no promotion banner to show must not keep its lock, so it is released
        // before leaving.
        if (!promotion->IsPromotBannerReady()) {
            UnLockBanner(specialOwner);
            HidePromotionBanner(promotion);
            return;
        }
        // With no lock held the owner takes one and goes on to the show step. With locks held, it
        // goes on only if the network manager reports it as the waiting special item.
        if (!AdNetworkManager::HasLockByItems()) {
            LockBanner(specialOwner);
        } else if (!AdNetworkManager::IsWaitingBySpecialItem(specialOwner)) {
            HidePromotionBanner(promotion);
            return;
        }
    }
    // Runs before the show call, which takes no arguments: the wanted placement is written to the
    // shared options first.
    const bool unchanged = CheckBannerOptions(AdNetworkManager::preBannerPosition(), AdNetworkManager::preBannerSize(),
                                              Lumora::LumoraManagers::preBannerShowOptions);
    // Avoids showing the same banner again each frame. A move from top to bottom makes `unchanged`
    // false, so ShowBannerAd is called again although a banner is up.
    if (unchanged && Lumora::LumoraManagers::IsInShowingBanner()) return;
    if (promotion->IsPromotBannerReady()) promotion->ShowBannerAd();
}
