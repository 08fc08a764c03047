#include "tools/test_scenes/lumora_demo.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/device/url_opener.h"
#include "engine/ui/text.h"
#include "framework/ui/message_box.h"
#include "services/ads/sdk_manager.h"
#include "services/promotion/manager/lumora_managers.h"
#include "services/promotion/net/promot_debug.h"
#include "services/promotion/net/promot_records.h"
#include "services/promotion/promot_more_games_list.h"

using Lumora::LumoraManagers;
using Lumora::PromotBannerPosition;
using Lumora::PromotBannerType;
using Lumora::PromotPlatformType;

ENGINE_REGISTER(LumoraDemo)
void LumoraDemo::Reflect(engine::TypeBuilder<LumoraDemo>& t) {
    t.Field("startHead", &LumoraDemo::startHead)
        .Field("targetEmail", &LumoraDemo::targetEmail)
        .Field("bundleList", &LumoraDemo::bundleList)
        .Field("newBundle", &LumoraDemo::newBundle)
        .Field("platformText", &LumoraDemo::platformText)
        .Field("bundleText", &LumoraDemo::bundleText)
        .Field("bannerText", &LumoraDemo::bannerText)
        .Field("cullInstallText", &LumoraDemo::cullInstallText)
        .Field("tipText", &LumoraDemo::tipText)
        .Method("InitItems", &LumoraDemo::InitItems)
        .Method("ChangePlatform", &LumoraDemo::ChangePlatform)
        .Method("Init", &LumoraDemo::Init)
        .Method("ChangeBundle", &LumoraDemo::ChangeBundle)
        .Method("AddBundle", &LumoraDemo::AddBundle)
        .Method("ChangeBannerType", &LumoraDemo::ChangeBannerType)
        .Method("ChangeBannerPosition", &LumoraDemo::ChangeBannerPosition)
        .Method("ToggleCullInstall", &LumoraDemo::ToggleCullInstall)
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

const PromotPlatformType kPlatforms[] = {PromotPlatformType::Android, PromotPlatformType::IOS,
                                         PromotPlatformType::Android_TapTap};

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

LumoraManagers* LumoraDemo::Manager() const { return LumoraManagers::Instance(); }

void LumoraDemo::Start() {
    startedAt_ = engine::Time::realtimeSinceStartup;
    StartCoroutine(InitItemsLater());
}

engine::Routine LumoraDemo::InitItemsLater() {
    // The manager settles its platform and id during its own start.
    co_await engine::WaitForSecondsRealtime{1};
    InitItems();
}

void LumoraDemo::InitItems() {
    LumoraManagers* manager = Manager();
    if (manager && std::find(bundleList.begin(), bundleList.end(), manager->bundle()) == bundleList.end())
        bundleList.insert(bundleList.begin(), manager->bundle());
    Refresh();
}

void LumoraDemo::Refresh() {
    LumoraManagers* manager = Manager();
    if (!manager) return;
    if (platformText) platformText->SetText("Platform: " + Lumora::PlatformTypeName(manager->platform()));
    if (bundleText) bundleText->SetText("Application id: " + manager->bundle());
    if (bannerText)
        bannerText->SetText("Banner: " + Lumora::BannerTypeName(bannerOptions.Size) + ", " +
                            Lumora::BannerPositionName(bannerOptions.Position));
    if (cullInstallText) cullInstallText->SetText(std::string("Cull installed games: ") + Flag(manager->cullInstalledGames()));
}

void LumoraDemo::ChangePlatform(const std::string& name) {
    LumoraManagers* manager = Manager();
    if (!manager) return;
    const PromotPlatformType* chosen = nullptr;
    for (const PromotPlatformType& each : kPlatforms)
        if (Lumora::PlatformTypeName(each) == name) chosen = &each;
    if (name.empty()) {
        const auto* at = std::find(std::begin(kPlatforms), std::end(kPlatforms), manager->platform());
        chosen = at == std::end(kPlatforms) || at + 1 == std::end(kPlatforms) ? &kPlatforms[0] : at + 1;
    }
    if (!chosen) return engine::Log::Warning("LumoraDemo: no platform " + name);
    manager->platform(*chosen);
    Init();
}

void LumoraDemo::Init() {
    if (LumoraManagers* manager = Manager()) manager->Init(true);
    Refresh();
}

void LumoraDemo::ChangeBundle(const std::string& bundle) {
    LumoraManagers* manager = Manager();
    if (!manager) return;
    std::string chosen = bundle;
    if (chosen.empty() && !bundleList.empty()) {
        auto at = std::find(bundleList.begin(), bundleList.end(), manager->bundle());
        chosen = at == bundleList.end() || at + 1 == bundleList.end() ? bundleList.front() : *(at + 1);
    }
    if (chosen.empty()) return;
    manager->bundle(chosen);
    manager->Init(true);
    Refresh();
}

void LumoraDemo::AddBundle(const std::string& bundle) {
    const std::string id = bundle.empty() ? newBundle : bundle;
    if (!id.empty() && std::find(bundleList.begin(), bundleList.end(), id) == bundleList.end()) bundleList.push_back(id);
    Refresh();
}

void LumoraDemo::ChangeBannerType(const std::string& name) {
    if (name.empty()) bannerOptions.Size = bannerOptions.Size == PromotBannerType::Banner ? PromotBannerType::SmartBanner : PromotBannerType::Banner;
    else if (name == "Banner" || name == "SmartBanner") bannerOptions.Size = name == "Banner" ? PromotBannerType::Banner : PromotBannerType::SmartBanner;
    else return engine::Log::Warning("LumoraDemo: no banner size " + name);
    CheckReload();
}

void LumoraDemo::ChangeBannerPosition(const std::string& name) {
    if (name.empty()) bannerOptions.Position = bannerOptions.Position == PromotBannerPosition::Top ? PromotBannerPosition::Botton : PromotBannerPosition::Top;
    else if (name == "Top" || name == "Botton") bannerOptions.Position = name == "Top" ? PromotBannerPosition::Top : PromotBannerPosition::Botton;
    else return engine::Log::Warning("LumoraDemo: no banner position " + name);
    CheckReload();
}

void LumoraDemo::ToggleCullInstall() {
    if (LumoraManagers* manager = Manager()) manager->SetCullInstallFlag(!manager->cullInstalledGames());
    Refresh();
}

void LumoraDemo::CheckReload() {
    HideBannerAd();
    ShowBannerAd();
}

void LumoraDemo::HideBannerAd() {
    if (LumoraManagers* manager = Manager()) manager->HideBannerAd();
}

void LumoraDemo::ShowBannerAd() {
    if (LumoraManagers* manager = Manager()) manager->LoadBanner(bannerOptions);
    Refresh();
}

void LumoraDemo::MoreGamesList_InitWithCheckTimeout() {
    Lumora::PromotMoreGamesList* list = Lumora::PromotMoreGamesList::Instance();
    if (!list) engine::Log::Info("Null Promot MoreGames List");
    Lumora::PromotDebug::LogError("MoreGamesList_InitWithCheckTimeout");
    if (list) list->InitWithCheckTimeout();
}

void LumoraDemo::MoreGameList_ShowWithDelay() {
    MoreGamesList_InitWithCheckTimeout();
    MoreGameList_ShowAndCheck(false);
}

void LumoraDemo::MoreGameList_ShowAndCheck(bool forceTimeOut) {
    engine::Log::Info(std::string("MoreGameList_ShowAndCheck,  forceTimeOut") + Flag(forceTimeOut));
    Lumora::PromotMoreGamesList* list = Lumora::PromotMoreGamesList::Instance();
    if (!list) return;
    const std::string head = std::string("Show MoreGameList With forceTimeOut:") + Flag(forceTimeOut);
    engine::Ref<LumoraDemo> self(this);
    list->ShowAndCheckAfterTimeout([self, head] { if (self) self->ShowTip(head + " Success"); },
                                   [self, head] { if (self) self->ShowTip(head + " Fail"); });
}

void LumoraDemo::ShowTip(const std::string& info) {
    if (tipText) tipText->SetText(info);
    MessageBox::ShowTip(info, "OK", {});
}

std::string LumoraDemo::SafeMailLink(const std::string& head, const std::string& address) {
    if (head != "mailto:") return {};
    const size_t at = address.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= address.size() || address.find('@', at + 1) != std::string::npos) return {};
    auto localOk = [](unsigned char c) { return std::isalnum(c) || std::string("._%+-").find(static_cast<char>(c)) != std::string::npos; };
    auto domainOk = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; };
    if (!std::all_of(address.begin(), address.begin() + static_cast<long>(at), localOk) ||
        !std::all_of(address.begin() + static_cast<long>(at) + 1, address.end(), domainOk) ||
        address.find('.', at) == std::string::npos)
        return {};
    std::string encoded = head;
    for (unsigned char c : address) {
        if (std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == '@') {
            encoded += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            encoded += hex;
        }
    }
    return encoded;
}

void LumoraDemo::SendEmail() {
    const std::string address = startHead + targetEmail;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", engine::Time::realtimeSinceStartup - startedAt_);
    engine::Log::Info("SendEmail:" + address + " --> Time " + seconds);
    const std::string link = SafeMailLink(startHead, targetEmail);
    // Only a plain mail address is handed to the system's opener: nothing typed here may steer it elsewhere.
    if (link.empty()) return engine::Log::Warning("SendEmail: not a mailto: link to one plain address; not opened");
    engine::UrlOpener::Open(link);
}

void LumoraDemo::ShowInterstitialAds() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}
