/*
 * Recognises store addresses by the header text in front of an id and rebuilds them from a
 * per-platform table. An address goes through GetTargetId, which finds the id and its kind, then
 * CheckTargetUrl, which puts a start and a header before that id, and for opening through
 * StoreLinks::Checked before UrlOpener gets it. The install test uses the same id search on the
 * game's address. The target platform is shared static state, settled on first use if nobody has
 * set it.
 */
#include "services/promotion/net/promot_platform.h"

#include <algorithm>
#include <cctype>

#include "engine/device/url_opener.h"
#include "services/ads/store_links.h"
#include "services/promotion/net/promot_debug.h"
#include "services/promotion/net/promot_settings.h"

namespace Lumora {
namespace {

using Keys = PromotPlatForm::PromotUrlKeys;

// The values follow the field order of PromotUrlKeys, so moving a field there shifts them here.
// The list is static because GetPromotUrlKeys hands out pointers into it.
const std::vector<Keys>& UrlKeys() {
    static const std::vector<Keys> keys = {
        {PromotPlatformType::Android, "details?id=", "dev?id=", "developer?id=", "search?q=pub:", "market://",
         "https://play.google.com/store/apps/"},
        {PromotPlatformType::IOS, "app/id", "developer/id", "", "", "itms://apps.apple.com/", "https://apps.apple.com/"},
    };
    return keys;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

const Keys* Keys::GetPromotUrlKeys(PromotPlatformType platformType) {
    // Platforms without an entry, such as Android_TapTap, end in an info line and null, which
    // callers have to test for.
    for (const Keys& keys : UrlKeys())
        if (keys.platformType == platformType) return &keys;
    PromotDebug::PrintMessage("Didn't find " + PlatformTypeName(platformType) + " url keys configure");
    return nullptr;
}

bool Keys::ContainHeaderAndTrim(const std::string& url, std::string& resultId, int& index, bool& flag,
                                const std::string& idHeader) {
    // rfind with an empty header would report a match at the end of whatever address it gets, so
    // an empty header has to count as not found.
    if (idHeader.empty()) return false;
    // Both sides are upper-cased to ignore letter case. The length does not change, so the
    // position also fits the original url, from which the id is cut with its own case:
    // "DETAILS?ID=a.B" gives "a.B".
    size_t at = Upper(url).rfind(Upper(idHeader));
    if (at == std::string::npos) return false;
    flag = true;
    index = static_cast<int>(at);
    resultId = url.substr(at + idHeader.size());
    return true;
}

bool Keys::GetTargetId(const std::string& url, bool& isApp, bool& isPublisherName, bool& isPublisherId,
                       std::string& resultId) const {
    isApp = isPublisherName = isPublisherId = false;
    resultId.clear();
    if (url.empty()) {
        PromotDebug::LogError("Empty appOrPublisherUrl");
        return false;
    }
    int index = -1;
    // The chain stops at the first header found, so one flag at most becomes true, and the
    // application header wins when an address holds several. Both name headers set the same flag.
    bool found = ContainHeaderAndTrim(url, resultId, index, isApp, appUrlIdHeader) ||
                 ContainHeaderAndTrim(url, resultId, index, isPublisherName, publisherBrowerUrlNameHeader) ||
                 ContainHeaderAndTrim(url, resultId, index, isPublisherName, publisherAppStoreUrlNameHeader) ||
                 ContainHeaderAndTrim(url, resultId, index, isPublisherId, publisherUrlIdHeader);
    if (found) return true;
    PromotDebug::PrintMessage("Unknow Type Url:  " + url + " --> with : " + ToString());
    // The whole address is handed back as the id although the result is false. The overload that
    // returns only the id therefore gives this text, not an empty one, for an unknown form.
    resultId = url;
    return false;
}

std::string Keys::GetTargetId(const std::string& url) const {
    bool isApp = false, isName = false, isId = false;
    std::string id;
    GetTargetId(url, isApp, isName, isId, id);
    return id;
}

std::string Keys::CheckTargetUrl(const std::string& url, bool requireBrowerUrl) const {
    bool isApp = false, isName = false, isId = false;
    std::string id;
    if (!GetTargetId(url, isApp, isName, isId, id)) return url;
    // An Android publisher id goes to the web start even when the store application was asked for;
    // applications and publisher names follow requireBrowerUrl.
    bool web = requireBrowerUrl || (isId && platformType == PromotPlatformType::Android);
    std::string start = web ? browerUrlStart : appStoreUrlStart;
    // A publisher name has a different header in each target, so the header is chosen anew and not
    // copied from the address. On Android "developer?id=Foo" becomes "search?q=pub:Foo" for the
    // store application, and the reverse for the web.
    std::string key = isApp ? appUrlIdHeader
                      : isId ? publisherUrlIdHeader
                             : (requireBrowerUrl ? publisherBrowerUrlNameHeader : publisherAppStoreUrlNameHeader);
    return start + key + id;
}

std::string Keys::ToString() const {
    return "[" + PlatformTypeName(platformType) + ", " + appUrlIdHeader + ", " + publisherUrlIdHeader + ", " +
           publisherAppStoreUrlNameHeader + ", " + appStoreUrlStart + ", " + browerUrlStart + "]";
}

PromotPlatformType PromotPlatForm::GetTargetPromotPlatform() {
    // Every platform but the iPhone uses the Android store's forms.
    if (targetPlatform == PromotPlatformType::Unknown) targetPlatform = PromotPlatformType::Android;
    return targetPlatform;
}

bool PromotPlatForm::OpenMarketPage(const std::string& url) {
    return !OpenMarketPage(url, GetTargetPromotPlatform()).empty();
}

std::string PromotPlatForm::OpenMarketPage(const std::string& url, PromotPlatformType platformType) {
    // The address comes from the server: opened only when it is a store link or an allowed host's page.
    std::string target = StoreLinks::Checked(CheckTargetUrl(url, platformType, IsDevelopmentRun()), "promotion");
    // An empty text tells the caller that nothing was opened; the overload returning bool relies
    // on it.
    if (target.empty()) return {};
    PromotDebug::Log(target);
    engine::UrlOpener::Open(target);
    return target;
}

std::string PromotPlatForm::CheckTargetUrl(const std::string& url, PromotPlatformType platformType) {
    return CheckTargetUrl(url, platformType, IsDevelopmentRun());
}

std::string PromotPlatForm::CheckTargetUrl(const std::string& url, PromotPlatformType platformType, bool requireBrowerUrl) {
    const Keys* keys = Keys::GetPromotUrlKeys(platformType);
    // Without a table entry the address stays as it was, while GetTargetId below gives an empty id
    // in the same case.
    return keys ? keys->CheckTargetUrl(url, requireBrowerUrl) : url;
}

std::string PromotPlatForm::GetTargetId(const std::string& url, PromotPlatformType platformType) {
    const Keys* keys = Keys::GetPromotUrlKeys(platformType);
    return keys ? keys->GetTargetId(url) : std::string();
}

bool PromotPlatForm::IsInstalled(const PromotResponseBodyGameInfoAndResource& gameInfo) {
    if (GetTargetPromotPlatform() != PromotPlatformType::Android) return false;
    std::string id = GetTargetId(gameInfo.url, PromotPlatformType::Android);
    // The id is empty when the address is empty or ends right after its header. An address of
    // unknown form comes back whole and is simply looked up in the list like a bundle name.
    if (id.empty()) {
        PromotDebug::LogError("Empty Bundle");
        return false;
    }
    std::vector<std::string> installed = PromotSettings::InstalledGames();
    if (std::find(installed.begin(), installed.end(), id) == installed.end()) return false;
    PromotDebug::PrintMessage(id + " has Installed");
    return true;
}

}  // namespace Lumora
