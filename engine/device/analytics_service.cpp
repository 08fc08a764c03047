/*
 * Appends analytics events to a local file, one JSON object per line. Both LogEvent forms end in
 * Write, which checks the collection switch, works out the path, builds the line and appends it.
 * The path is worked out anew for each event, and the dependency check uses the same path, so both
 * agree on whether there is a folder.
 */
#include "engine/device/analytics_service.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {
namespace {

const SettingDefault kFolder{"analytics.folder", "", "Folder of analytics.jsonl, the analytics events; empty: the data folder"};

}  // namespace

// The switch has no default; a value outside the enum leaves it and is named like
// UnavailableOther.
const char* AnalyticsService::StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther: break;
    }
    return "UnavailableOther";
}

AnalyticsService& AnalyticsService::Current() { return World::Current().Extension<AnalyticsService>(); }

std::string AnalyticsService::FilePath() {
    std::string dir = Settings::GetString("analytics.folder");
    if (dir.empty()) dir = Prefs::DataDir();
    return dir.empty() ? std::string() : dir + "/" + kFileName;
}

void AnalyticsService::CheckDependenciesAsync(const std::function<void(DependencyStatus)>& done) {
    // The callback runs before this call returns, so whatever it uses must be ready beforehand. An
    // empty callback is ignored.
    if (done) done(FilePath().empty() ? DependencyStatus::UnavailableMissing : DependencyStatus::Available);
}

void AnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    // Goes to the log alone: event lines do not carry it, and the collection switch does not
    // silence it.
    Log::Info("Analytics user property " + name + " = " + value);
}

void AnalyticsService::LogEvent(const std::string& name) { Write(name, nullptr, 0); }

void AnalyticsService::LogEvent(const std::string& name, const std::string& parameterName, int64_t parameterValue) {
    Write(name, &parameterName, parameterValue);
}

// A null parameterName means an event without a parameter, and the value is then ignored.
void AnalyticsService::Write(const std::string& name, const std::string* parameterName, int64_t parameterValue) {
    if (!collectionEnabled) return;
    const std::string path = FilePath();
    if (path.empty()) {
        Log::Warning("Analytics event dropped (no data folder): " + name);
        return;
    }
    nlohmann::json line = {{"event", name}, {"realtime", Time::realtimeSinceStartup}};
    // The doubled braces make an object of one member, for example {"level":5}, not an array.
    if (parameterName) line["parameters"] = {{*parameterName, parameterValue}};
    if (!userId.empty()) line["userId"] = userId;
    // Opened in append mode for this one line and closed on return, so earlier events stay in
    // place.
    std::ofstream out(path, std::ios::app);
    out << line.dump() << '\n';
    // Catches a failed open too, since writing to a stream that is not open leaves it failed.
    if (!out) Log::Warning("Analytics event dropped (cannot write " + path + "): " + name);
}

}  // namespace engine
