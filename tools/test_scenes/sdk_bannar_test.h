#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}
class SDKBannerAdComponent;

// The per-screen banner test (developer scene "SDKBannarTest"): the size, position and
// promotion-banner option of one screen's banner, changed by name from buttons, and the banner
// closed and shown again. Without a banner component it does nothing.
class SDKBannarTest : public engine::Behaviour {
    ENGINE_COMPONENT(SDKBannarTest, engine::Behaviour)
public:
    engine::Ref<SDKBannerAdComponent> bannerLoader;
    engine::Ref<engine::Text> optionsText;

    void Start() override { InitFoldItems(); }
    void InitFoldItems();
    // "SmartBanner" or "Banner"; anything else is logged and the size stays; the banner reloads.
    void ChangeBannerSizeType(const std::string& item);
    // "TOP" or "BOTTOM", the same way.
    void ChangeLayoutPosition(const std::string& item);
    // "None" or "ForcePromotBanner": the banner is closed, the option stored, the banner loaded.
    void ChangeBannerPromotOptionType(const std::string& item);
    void CloseBannerAd();
    void ShowBannerAd();
};
