/*
 * Ties banner requests to the life of a screen: starting loads or shows one, disabling closes it,
 * and the facade's refresh does either according to the banner switch. Whether a banner was ever
 * requested is kept per world and shared by these components, so one screen's request lets a later
 * one show the banner without a new load. BannerToggler stands apart and only passes its game
 * object to the facade's lock calls.
 */
#include "services/ads/sdk_banner_ad_component.h"

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "services/ads/sdk_manager.h"

ENGINE_REGISTER(SDKBannerAdComponent)
void SDKBannerAdComponent::Reflect(engine::TypeBuilder<SDKBannerAdComponent>& t) {
    t.Field("ShowOption", &SDKBannerAdComponent::ShowOption)
        .Field("destroyToClose", &SDKBannerAdComponent::destroyToClose)
        .Field("promotBannerOption", &SDKBannerAdComponent::promotBannerOption)
        .Method("LoadBannerAd", &SDKBannerAdComponent::LoadBannerAd)
        .Method("CloseBanner", &SDKBannerAdComponent::CloseBanner);
}

ENGINE_REGISTER(BannerToggler)
void BannerToggler::Reflect(engine::TypeBuilder<BannerToggler>& t) {
    t.Field("autoLockBanner", &BannerToggler::autoLockBanner)
        .Field("autoUnLockBanner", &BannerToggler::autoUnLockBanner)
        .Method("LockBanner", [](BannerToggler& self, const engine::Variant&) { self.LockBanner(); })
        .Method("UnLockBanner", [](BannerToggler& self, const engine::Variant&) { self.UnLockBanner(); });
}

namespace {
// Some banner screen has requested a banner before (per world): later requests show it.
struct BannerInit {
    bool hasInitBanner = false;
};
bool& HasInitBanner() { return engine::World::Current().Extension<BannerInit>().hasInitBanner; }
}  // namespace

void SDKBannerAdComponent::Start() { LoadBannerAd(); }

void SDKBannerAdComponent::OnDisable() { CloseBanner(); }

bool SDKBannerAdComponent::isBannerAdReadyFlag() const { return SDKManager::IsBannerAdReady(ShowOption); }

void SDKBannerAdComponent::FreashData() {
    SDKManager* sdk = SDKManager::Instance();
    if (sdk && sdk->isBannerAdsOpen) LoadBannerAd();
    else CloseBanner();
}

void SDKBannerAdComponent::LoadBannerAd() {
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) return;
    // On the first request the flag is false, so a load is started even if a banner is ready; a
    // later screen shows the banner when it is ready for its options and loads otherwise.
    if (HasInitBanner() && SDKManager::IsBannerAdReady(ShowOption)) {
        sdk->ShowBannerAd(ShowOption);
    } else {
        HasInitBanner() = true;
        sdk->LoadBannerAd(ShowOption, false);
    }
    // Reached on both paths; a refresh can bring the same component here again without a
    // CloseBanner in between.
    sdk->AddSpecialPromotBannerOptionComponent(this);
}

void SDKBannerAdComponent::CloseBanner() {
    // Also runs while the game shuts down, when the facade may already be gone.
    SDKManager* sdk = SDKManager::Existing();
    if (!sdk) return;
    if (destroyToClose) {
        sdk->DestroyBannerAd();
        sdk->LoadBannerAd(ShowOption, true);
    } else {
        sdk->HideBannerAd();
    }
    sdk->RemoveSpecialPromotBannerOptionComponent(this);
}

void BannerToggler::LockBanner(engine::GameObject* item) { SDKManager::LockBanner(item); }
void BannerToggler::UnLockBanner(engine::GameObject* item) { SDKManager::UnLockBanner(item); }

void BannerToggler::OnEnable() {
    if (autoLockBanner) LockBanner(gameObject);
}

// The two flags are independent: with only autoLockBanner set, the lock taken in OnEnable is not
// released here.
void BannerToggler::OnDisable() {
    if (autoUnLockBanner) UnLockBanner(gameObject);
}
