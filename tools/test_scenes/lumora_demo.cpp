/*
 * Runs a developer screen where the promotion client and one banner are driven by hand. Start
 * takes the shared manager, and about a second later InitItems fills the controls from the
 * manager's and the banner component's current values and hooks their change events. From then on
 * a choice of platform or id is written to the manager, which is initialised again, while a choice
 * of size or position is written into the banner's options, after which the banner is closed and
 * loaded. Callbacks hold a Ref to this component and test it when they run, since they can fire
 * after the screen is gone.
 */
#include "tools/test_scenes/lumora_demo.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/device/url_opener.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/ui/drop_down_item.h"
#include "framework/ui/message_box.h"
#include "services/ads/sdk_banner_ad_component.h"
#include "services/ads/sdk_manager.h"
#include "services/promotion/manager/lumora_managers.h"
#include "services/promotion/net/promot_debug.h"
#include "services/promotion/net/promot_records.h"
#include "services/promotion/promot_more_games_list.h"
#include "tools/test_scenes/banner_enum_names.h"

using Lumora::LumoraManagers;
using Lumora::PromotPlatformType;

ENGINE_REGISTER(LumoraDemo)
void LumoraDemo::Reflect(engine::TypeBuilder<LumoraDemo>& t) {
    t.Field("startHead", &LumoraDemo::startHead)
        .Field("targetEmail", &LumoraDemo::targetEmail)
        .Field("bundleDrowDown", &LumoraDemo::bundleDrowDown)
        .Field("bundleInput", &LumoraDemo::bundleInput)
        .Field("platform", &LumoraDemo::platform)
        .Field("manager", &LumoraDemo::manager)
        .Field("bannerType", &LumoraDemo::bannerType)
        .Field("bannerPosition", &LumoraDemo::bannerPosition)
        .Field("bannerAdItem", &LumoraDemo::bannerAdItem)
        .Field("CullInstallFlagToggle", &LumoraDemo::CullInstallFlagToggle)
        .Field("tipText", &LumoraDemo::tipText)
        .Method("InitItems", &LumoraDemo::InitItems)
        .Method("ChangePlatform", &LumoraDemo::ChangePlatform)
        .Method("Init", &LumoraDemo::Init)
        // A drop-down's change hands over the control; a text is an application id.
        .Method("ChangeBundle",
                [](LumoraDemo& demo, const engine::Variant& value) {
                    if (value.IsObject()) demo.ChangeBundle(value.AsObject<DropDownItem>());
                    else demo.ChangeBundle(value.AsString());
                })
        .Method("AddBundle", &LumoraDemo::AddBundle)
        .Method("ChangeBannerType", &LumoraDemo::ChangeBannerType)
        .Method("ChangeBannerPosition", &LumoraDemo::ChangeBannerPosition)
        .Method("CheckReload", &LumoraDemo::CheckReload)
        .Method("HideBannerAd", &LumoraDemo::HideBannerAd)
        .Method("ShowBannerAd", &LumoraDemo::ShowBannerAd)
        .Method("MoreGamesList_InitWithCheckTimeout", &LumoraDemo::MoreGamesList_InitWithCheckTimeout)
        .Method("MoreGameList_ShowWithDelay", &LumoraDemo::MoreGameList_ShowWithDelay)
        .Method("MoreGameList_ShowAndCheck", &LumoraDemo::MoreGameList_ShowAndCheck)
        .Method("ShowTip", &LumoraDemo::ShowTip)
        .Method("SendEmail", &LumoraDemo::SendEmail)
        .Method("ShowInterstitialAds", &LumoraDemo::ShowInterstitialAds);
}

namespace {

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

// Start overwrites the manager field with the shared instance, so a value set there beforehand is
// not kept. startedAt_ is the zero point for the elapsed time that SendEmail logs.
void LumoraDemo::Start() {
    startedAt_ = engine::Time::realtimeSinceStartup;
    manager = LumoraManagers::Instance();
    StartCoroutine(InitItemsLater());
}

// The wait counts real seconds, so a changed or frozen time scale does not hold the controls back.
engine::Routine LumoraDemo::InitItemsLater() {
    // The manager settles its platform and id during its own start.
    co_await engine::WaitForSecondsRealtime{1};
    InitItems();
}

// May be called again to refresh the controls: they are refilled from the current values, but
// listeners are hooked on the first pass alone, or one choice would run its handler several times.
// The manager test comes before listening_ is set, so a call made without a manager does not use
// up that first pass.
void LumoraDemo::InitItems() {
    if (!manager) return;
    const bool addListeners = !listening_;
    listening_ = true;
    engine::Ref<LumoraDemo> self(this);
    if (platform) {
        platform->Init(manager->platform());
        if (addListeners) platform->ValueChangeEvent.AddListener([self](DropDownItem* item) { if (self) self->ChangePlatform(item); });
    }
    if (bundleDrowDown) {
        // The manager's own id (from the settings) is offered too.
        std::vector<std::string> ids = bundleDrowDown->itemList;
        // An id missing from the list goes to the front, so the current selection is among the
        // entries offered: {a, b} with the manager on c becomes {c, a, b}, while with the manager
        // on b the list stays as it is.
        if (std::find(ids.begin(), ids.end(), manager->bundle()) == ids.end()) ids.insert(ids.begin(), manager->bundle());
        bundleDrowDown->Init(ids, manager->bundle());
        if (addListeners)
            bundleDrowDown->ValueChangeEvent.AddListener([self](DropDownItem* item) { if (self) self->ChangeBundle(item); });
    }
    if (bannerAdItem) {
        if (bannerType) {
            bannerType->Init(bannerAdItem->ShowOption.Size);
            if (addListeners)
                bannerType->ValueChangeEvent.AddListener([self](DropDownItem* item) { if (self) self->ChangeBannerType(item); });
        }
        if (bannerPosition) {
            bannerPosition->Init(bannerAdItem->ShowOption.Position);
            if (addListeners)
                bannerPosition->ValueChangeEvent.AddListener([self](DropDownItem* item) { if (self) self->ChangeBannerPosition(item); });
        }
    }
    if (CullInstallFlagToggle) {
        // Set without notifying, so that refreshing the switch on a later pass does not run the
        // listener and write the flag back to the manager.
        CullInstallFlagToggle->SetIsOnWithoutNotify(manager->cullInstalledGames());
        if (addListeners)
            CullInstallFlagToggle->onValueChanged.AddListener([self](bool flag) {
                if (self && self->manager) self->manager->SetCullInstallFlag(flag);
            });
    }
}

// The current platform is the starting value, and the manager's platform is replaced only if the
// item yields an enum value. The initialisation follows in both cases, so picking an item that
// yields none still restarts the client on the old platform.
void LumoraDemo::ChangePlatform(DropDownItem* item) {
    if (!manager || !item) return;
    PromotPlatformType chosen = manager->platform();
    if (item->TryGetEnumValue(chosen)) manager->platform(chosen);
    Init();
}

void LumoraDemo::Init() {
    if (manager) manager->Init(true);
}

void LumoraDemo::ChangeBundle(DropDownItem* item) {
    if (item) ChangeBundle(item->Value());
}

// An empty id is ignored and the manager keeps its present one. The id is set before Init, so the
// initialisation already runs with the new id.
void LumoraDemo::ChangeBundle(const std::string& bundle) {
    if (!manager || bundle.empty()) return;
    manager->bundle(bundle);
    manager->Init(true);
}

// Works on a copy of the list and hands it back through Init, also when nothing was added. With
// {a, b}, typing c gives {a, b, c}, and typing b or nothing gives {a, b} again. The manager's id
// is not touched here; it changes through ChangeBundle.
void LumoraDemo::AddBundle() {
    if (!bundleDrowDown || !bundleInput) return;
    const std::string id = bundleInput->GetText();
    std::vector<std::string> ids = bundleDrowDown->itemList;
    if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    bundleDrowDown->Init(ids);
}

// The item's value is written straight into the component's own ShowOption, so the load that
// follows needs no further argument. An item that yields no size causes no reload.
void LumoraDemo::ChangeBannerType(DropDownItem* item) {
    if (bannerAdItem && item && item->TryGetEnumValue(bannerAdItem->ShowOption.Size)) CheckReload();
}

void LumoraDemo::ChangeBannerPosition(DropDownItem* item) {
    if (bannerAdItem && item && item->TryGetEnumValue(bannerAdItem->ShowOption.Position)) CheckReload();
}

// Closing comes first because the banner on screen was loaded with the earlier options; the load
// then starts from the changed ones.
void LumoraDemo::CheckReload() {
    HideBannerAd();
    ShowBannerAd();
}

void LumoraDemo::HideBannerAd() {
    if (bannerAdItem) bannerAdItem->CloseBanner();
}

void LumoraDemo::ShowBannerAd() {
    if (bannerAdItem) bannerAdItem->LoadBannerAd();
}

void LumoraDemo::MoreGamesList_InitWithCheckTimeout() {
    Lumora::PromotMoreGamesList* list = Lumora::PromotMoreGamesList::Instance();
    if (!list) engine::Log::Info("Null Promot MoreGames List");
    Lumora::PromotDebug::LogError("MoreGamesList_InitWithCheckTimeout");
    if (list) list->InitWithCheckTimeout();
}

// Nothing waits between the two calls: the check is started and the list page is asked to show at
// once, leaving the waiting to the page.
void LumoraDemo::MoreGameList_ShowWithDelay() {
    MoreGamesList_InitWithCheckTimeout();
    MoreGameList_ShowAndCheck(false);
}

void LumoraDemo::MoreGameList_ShowAndCheck(bool forceTimeOut) {
    engine::Log::Info(std::string("MoreGameList_ShowAndCheck,  forceTimeOut") + Flag(forceTimeOut));
    Lumora::PromotMoreGamesList* list = Lumora::PromotMoreGamesList::Instance();
    if (!list) return;
    // Built before the callbacks and captured by value, because they can run after this method has
    // returned. With false, a successful show gives the tip "Show MoreGameList With
    // forceTimeOut:False Success".
    const std::string head = std::string("Show MoreGameList With forceTimeOut:") + Flag(forceTimeOut);
    engine::Ref<LumoraDemo> self(this);
    list->ShowAndCheckAfterTimeout([self, head] { if (self) self->ShowTip(head + " Success"); },
                                   [self, head] { if (self) self->ShowTip(head + " Fail"); });
}

void LumoraDemo::ShowTip(const std::string& info) {
    if (tipText) tipText->SetText(info);
    MessageBox::ShowTip(info, "OK", {});
}

// Checks first and encodes afterwards; a failed check returns an empty string, which SendEmail
// takes as a refusal. The head must match exactly, lower case and colon included.
std::string LumoraDemo::SafeMailLink(const std::string& head, const std::string& address) {
    if (head != "mailto:") return {};
    const size_t at = address.find('@');
    // Demands exactly one "@" with text on both sides. In a text of 4 characters with the "@" at
    // index 3, 3 + 1 >= 4 holds, so the empty domain is refused.
    if (at == std::string::npos || at == 0 || at + 1 >= address.size() || address.find('@', at + 1) != std::string::npos) return {};
    // The parameter is unsigned char because std::isalnum is undefined for most negative values,
    // which a byte above 127 can become as a plain char. Spaces, "?", "&", ":" and "/" are in
    // neither set, so a typed text cannot append a subject, a body or a second target.
    auto localOk = [](unsigned char c) { return std::isalnum(c) || std::string("._%+-").find(static_cast<char>(c)) != std::string::npos; };
    auto domainOk = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; };
    // The search for a dot starts at the "@", so a dot in the local part does not count: local
    // part a.b with domain host is refused.
    if (!std::all_of(address.begin(), address.begin() + static_cast<long>(at), localOk) ||
        !std::all_of(address.begin() + static_cast<long>(at) + 1, address.end(), domainOk) ||
        address.find('.', at) == std::string::npos)
        return {};
    std::string encoded = head;
    for (unsigned char c : address) {
        if (std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == '@') {
            encoded += static_cast<char>(c);
        } else {
            // After the checks only "%" and "+" reach this branch, becoming "%25" and "%2B": the
            // local part a+b turns into a%2Bb. A typed "%0A" turns into "%250A" and so stays
            // literal text instead of a line break. Four bytes hold the percent sign, two hex
            // digits and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            encoded += hex;
        }
    }
    return encoded;
}

// A missing field counts as empty text, so without startHead the head check fails and nothing is
// opened. The log line is written before the check and therefore also records refused input.
// Started at 2.00 and sent at 14.50, it shows a time of 12.50.
void LumoraDemo::SendEmail() {
    const std::string head = startHead ? startHead->GetText() : "";
    const std::string mail = targetEmail ? targetEmail->GetText() : "";
    const std::string address = head + mail;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", engine::Time::realtimeSinceStartup - startedAt_);
    engine::Log::Info("SendEmail:" + address + " --> Time " + seconds);
    const std::string link = SafeMailLink(head, mail);
    // Only a plain mail address is handed to the system's opener: nothing typed here may steer it elsewhere.
    if (link.empty()) return engine::Log::Warning("SendEmail: not a mailto: link to one plain address; not opened");
    engine::UrlOpener::Open(link);
}

void LumoraDemo::ShowInterstitialAds() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}
