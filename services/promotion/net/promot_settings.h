#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Lumora {

// The promotion's settings (settings.json in the data folder, --set overrides): where the server
// is, how requests are signed, whom to trust, where files go and which games count as installed on
// this desktop. With no server address the promotion is off and nothing is requested.
class PromotSettings {
public:
    // "https://host:port", no trailing "/"; empty: no server.
    static std::string BaseUrl();
    static bool HasServer() { return !BaseUrl().empty(); }
    static std::string AppKey();
    // Used to sign requests; never sent and never written to the log.
    static std::string AppSecret();
    // CA file that TLS peers are checked against; empty: the system's store.
    static std::string CaFile();
    // Cache folder; empty: "cachePromot" in the data folder.
    static std::string CacheFolder();
    // Application ids (store package names) taken as installed on this machine.
    static std::vector<std::string> InstalledGames();
    // Request and reply bodies go to the log only with this on (and the package's debug switch).
    static bool LogBodies();
    static std::int64_t MaxDownloadBytes();
    // How often per run an expired download address may re-initialise the promotion.
    static int MaxExpiredAddressResets();
    // Most statistics events kept waiting; the oldest go first beyond it.
    static int MaxQueuedEvents();
    // A random id made on first use and kept in the preferences: the device id the server sees.
    static std::string DeviceId();
};

}  // namespace Lumora
