#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class InputField;
class Text;
class Toggle;
}  // namespace engine
namespace Lumora {
class LumoraManagers;
}
class DropDownItem;
class SDKBannerAdComponent;

// The promotion test screen (developer scene "LumoraDemo"): drop-down lists of the promotion
// client's platform and application id and of the banner's size and position, a switch for
// culling installed games, the more-games list page with its readiness wait, the house
// interstitial, tips, a field for a new application id and a mail link typed in two fields.
// Missing controls are skipped.
class LumoraDemo : public engine::Behaviour {
    ENGINE_COMPONENT(LumoraDemo, engine::Behaviour)
public:
    // The two parts of the address SendEmail opens.
    engine::Ref<engine::InputField> startHead;
    engine::Ref<engine::InputField> targetEmail;
    engine::Ref<DropDownItem> bundleDrowDown;
    // The application id that AddBundle adds.
    engine::Ref<engine::InputField> bundleInput;
    engine::Ref<DropDownItem> platform;
    engine::Ref<Lumora::LumoraManagers> manager;
    engine::Ref<DropDownItem> bannerType;
    engine::Ref<DropDownItem> bannerPosition;
    engine::Ref<SDKBannerAdComponent> bannerAdItem;
    engine::Ref<engine::Toggle> CullInstallFlagToggle;
    engine::Ref<engine::Text> tipText;  // the last tip shown, for the screen

    void Start() override;
    void InitItems();
    void ChangePlatform(DropDownItem* item);
    void Init();
    void ChangeBundle(DropDownItem* item);
    void ChangeBundle(const std::string& bundle);
    // Adds the id in bundleInput to the application-id list when it is not in it yet; the
    // selection stays.
    void AddBundle();
    void ChangeBannerType(DropDownItem* item);
    void ChangeBannerPosition(DropDownItem* item);
    void CheckReload();
    void HideBannerAd();
    void ShowBannerAd();
    void MoreGamesList_InitWithCheckTimeout();
    void MoreGameList_ShowWithDelay();
    void MoreGameList_ShowAndCheck(bool forceTimeOut);
    void ShowTip(const std::string& info);
    // Opens the texts of startHead + targetEmail, which must be "mailto:" and one plain mail address.
    void SendEmail();
    void ShowInterstitialAds();

    // "mailto:" and the address percent-encoded, or empty when the address is not one plain
    // mail address (local part, "@", domain of letters, digits, dots and hyphens).
    static std::string SafeMailLink(const std::string& head, const std::string& address);

private:
    engine::Routine InitItemsLater();
    bool listening_ = false;  // the controls' change listeners are added once
    double startedAt_ = 0;
};
