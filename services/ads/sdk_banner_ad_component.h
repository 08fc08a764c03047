#pragma once
#include "services/ads/banner_show_options.h"
#include "services/ads/sdk_component.h"

// A screen that wants a banner: requests it with its options when it starts (a later start shows
// the banner already loaded), closes it when its object is disabled or destroyed, and follows the
// facade's refresh. With ForcePromotBanner the screen prefers the promotion banner.
class SDKBannerAdComponent : public SDKComponent {
    ENGINE_COMPONENT(SDKBannerAdComponent, SDKComponent)
public:
    enum class PromotBannerOption : int { None = 0, ForcePromotBanner = 1 };

    BannerShowOptions ShowOption;
    // Closing destroys the network banner and loads a hidden one for the next screen.
    bool destroyToClose = false;
    PromotBannerOption promotBannerOption = PromotBannerOption::None;

    void LoadBannerAd();
    void CloseBanner();
    bool isBannerAdReadyFlag() const;
    void FreashData() override;

    void Start() override;
    void OnDisable() override;
};

// A screen or pop-up that must not be covered: locks the network banner while it is enabled.
class BannerToggler : public engine::Behaviour {
    ENGINE_COMPONENT(BannerToggler, engine::Behaviour)
public:
    bool autoLockBanner = false;
    bool autoUnLockBanner = false;

    void LockBanner() { LockBanner(gameObject); }
    void UnLockBanner() { UnLockBanner(gameObject); }
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);

    void OnEnable() override;
    void OnDisable() override;
};
