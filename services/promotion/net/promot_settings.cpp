/*
 * Defines the promotion settings with their defaults, help texts and ranges, and reads them back
 * through small getters. A getter finds its setting by the same key text as the definition, so the
 * two must be changed together. The getters ask the settings again on each call and keep nothing
 * themselves. The device id is the exception: it lives in the preferences and is made when first
 * needed.
 */
#include "services/promotion/net/promot_settings.h"

#include <random>

#include "engine/core/prefs.h"
#include "engine/core/settings.h"

namespace Lumora {
namespace {

const engine::SettingDefault kBaseUrl{"promotion.baseUrl", "",
                                      "Promotion server, https://host:port; empty turns the cross-promotion off"};
const engine::SettingDefault kAppKey{"promotion.appKey", "7fdcd1bd74b6f52153f12775064adbd1",
                                     "Application key sent with every promotion request"};
const engine::SettingDefault kAppSecret{"promotion.appSecret", "c47a5947119d2889f710b450c8a621b9",
                                        "Secret that signs promotion requests (never sent)"};
const engine::SettingDefault kCaFile{"promotion.caFile", "",
                                     "CA file the promotion server's certificate is checked against; empty: the system's"};
const engine::SettingDefault kCacheFolder{"promotion.cacheFolder", "",
                                          "Folder of downloaded promotion pictures and videos; empty: cachePromot in the data folder"};
const engine::SettingDefault kInstalledGames{"promotion.installedGames", nlohmann::json::array(),
                                             "Application ids of the makers' games installed on this machine"};
const engine::SettingDefault kLogBodies{"promotion.logBodies", false,
                                        "Write promotion request and reply bodies to the log (with the package's debug switch)"};
// The default is 33554432 bytes and the upper bound 268435456, so both products fit a 32-bit int.
// ServerConnector::Connect passes the same limit for its replies.
const engine::SettingDefault kMaxDownloadBytes{"promotion.maxDownloadBytes", 32 * 1024 * 1024,
                                               "Largest promotion file or reply accepted, in bytes",
                                               {1024, 256 * 1024 * 1024}};
const engine::SettingDefault kMaxExpiredResets{"promotion.maxExpiredAddressResets", 3,
                                               "Re-initialisations for expired download addresses allowed per run", {0, 100}};
const engine::SettingDefault kMaxQueuedEvents{"promotion.maxQueuedEvents", 500,
                                              "Most impression or click events kept waiting for the server", {1, 10000}};

// Changing this key would give an existing installation a new device id.
constexpr const char* kDeviceIdKey = "LumoraDeviceId";

}  // namespace

// Strips each slash at the end, because the API paths begin with one: "host//" becomes "host". A
// value made only of slashes ends up empty and so counts as no server.
std::string PromotSettings::BaseUrl() {
    std::string url = engine::Settings::GetString("promotion.baseUrl");
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

std::string PromotSettings::AppKey() { return engine::Settings::GetString("promotion.appKey"); }
std::string PromotSettings::AppSecret() { return engine::Settings::GetString("promotion.appSecret"); }
std::string PromotSettings::CaFile() { return engine::Settings::GetString("promotion.caFile"); }
std::string PromotSettings::CacheFolder() { return engine::Settings::GetString("promotion.cacheFolder"); }
bool PromotSettings::LogBodies() { return engine::Settings::GetBool("promotion.logBodies"); }
std::int64_t PromotSettings::MaxDownloadBytes() { return engine::Settings::GetInt("promotion.maxDownloadBytes"); }
int PromotSettings::MaxExpiredAddressResets() {
    return static_cast<int>(engine::Settings::GetInt("promotion.maxExpiredAddressResets"));
}
int PromotSettings::MaxQueuedEvents() { return static_cast<int>(engine::Settings::GetInt("promotion.maxQueuedEvents")); }

// A value that is not an array gives an empty list, and entries that are not strings are skipped;
// order and duplicates stay as written.
std::vector<std::string> PromotSettings::InstalledGames() {
    std::vector<std::string> ids;
    const nlohmann::json& value = engine::Settings::Get("promotion.installedGames");
    if (!value.is_array()) return ids;
    for (const auto& entry : value)
        if (entry.is_string()) ids.push_back(entry.get<std::string>());
    return ids;
}

std::string PromotSettings::DeviceId() {
    std::string id = engine::Prefs::GetString(kDeviceIdKey);
    // Only the length is tested, so a stored text of any other length, the empty one included, is
    // replaced.
    if (id.size() == 32) return id;
    std::random_device random;
    static const char kHex[] = "0123456789abcdef";
    id.clear();
    // The low four bits pick one digit: a random value ending in binary 1011 gives index 11, the
    // letter b. The 32 digits hold 128 bits.
    for (int i = 0; i < 32; ++i) id.push_back(kHex[random() & 15]);
    engine::Prefs::SetString(kDeviceIdKey, id);
    return id;
}

}  // namespace Lumora
