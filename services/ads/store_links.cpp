/*
 * Decides whether a link may be opened by its scheme and exact host. Checked hands the link back
 * unchanged or returns an empty string, and IsAllowed makes the decision on a lower-case copy.
 */
#include "services/ads/store_links.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace {

const engine::SettingDefault kLinkHosts{
    "ads.linkHosts",
    nlohmann::json::array({"play.google.com", "www.facebook.com", "facebook.com", "twitter.com", "x.com"}),
    "Hosts whose https pages the store, publisher and social links may open"};

std::string Lower(std::string text) {
    // Taking unsigned char matters: std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool StoreLinks::IsAllowed(const std::string& url) {
    const std::string lower = Lower(url);
    if (lower.rfind("market://", 0) == 0) return true;
    static const std::string kHttps = "https://";
    if (lower.rfind(kHttps, 0) != 0) return false;
    const size_t end = lower.find_first_of("/?#:", kHttps.size());
    const std::string host = lower.substr(kHttps.size(), end == std::string::npos ? std::string::npos : end - kHttps.size());
    if (end != std::string::npos && lower[end] == ':') return false;  // no other ports
    const nlohmann::json& hosts = engine::Settings::Get("ads.linkHosts");
    // A setting that is not a list refuses every https link.
    if (!hosts.is_array()) return false;
    for (const auto& allowed : hosts)
        if (allowed.is_string() && Lower(allowed.get<std::string>()) == host) return true;
    return false;
}

std::string StoreLinks::Checked(const std::string& url, const std::string& what) {
    // An empty link passes through without a warning, since nothing was refused.
    if (url.empty() || IsAllowed(url)) return url;
    engine::Log::Warning("Ignored " + what + " link (neither a store link nor an allowed https host): " + url);
    return {};
}
