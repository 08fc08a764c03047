#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "services/promotion/views/promot_banner_options.h"

namespace engine {
class Text;
}
namespace Lumora {
class LumoraManagers;
}

// The promotion test screen (developer scene "LumoraDemo"): platform and application id of the
// promotion client, the promotion banner's options, the more-games list page with its readiness
// wait, the house interstitial, tips and a mail link, each behind a button. Values that a player
// would pick from a list are cycled by their buttons (no argument) or given as the operation's
// argument (the developer console). The texts show the current choices.
class LumoraDemo : public engine::Behaviour {
    ENGINE_COMPONENT(LumoraDemo, engine::Behaviour)
public:
    std::string startHead = "mailto:";
    std::string targetEmail;
    std::vector<std::string> bundleList;
    std::string newBundle;  // what AddBundle adds without an argument
    engine::Ref<engine::Text> platformText;
    engine::Ref<engine::Text> bundleText;
    engine::Ref<engine::Text> bannerText;
    engine::Ref<engine::Text> cullInstallText;
    engine::Ref<engine::Text> tipText;  // the last tip shown, for the screen
    Lumora::PromotBannerShowOptions bannerOptions;

    void Start() override;
    void InitItems();
    // A platform name (Android, IOS, Android_TapTap), or the next one for an empty text.
    void ChangePlatform(const std::string& name);
    void Init();
    // An application id, or the next one of the list for an empty text.
    void ChangeBundle(const std::string& bundle);
    // Adds the id (or `newBundle`) to the list when it is not in it yet; the selection stays.
    void AddBundle(const std::string& bundle);
    // "SmartBanner"/"Banner" and "Top"/"Botton", or the other one for an empty text.
    void ChangeBannerType(const std::string& name);
    void ChangeBannerPosition(const std::string& name);
    void ToggleCullInstall();
    void CheckReload();
    void HideBannerAd();
    void ShowBannerAd();
    void MoreGamesList_InitWithCheckTimeout();
    void MoreGameList_ShowWithDelay();
    void MoreGameList_ShowAndCheck(bool forceTimeOut);
    void ShowTip(const std::string& info);
    // Opens startHead + targetEmail, which must be "mailto:" and one plain mail address.
    void SendEmail();
    void ShowInterstitialAds();

    // "mailto:" and the address percent-encoded, or empty when the address is not one plain
    // mail address (local part, "@", domain of letters, digits, dots and hyphens).
    static std::string SafeMailLink(const std::string& head, const std::string& address);

private:
    engine::Routine InitItemsLater();
    Lumora::LumoraManagers* Manager() const;
    void Refresh();
    double startedAt_ = 0;
};
