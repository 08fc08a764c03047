#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// The analytics service of this platform: events go as JSON lines to "analytics.jsonl" in the
// analytics folder (the setting "analytics.folder", the data folder when empty). It offers what a
// hosted service would: a dependency check, a collection switch, user properties, a user id, the
// session timings, and events with no parameter or one named 64-bit integer. Each line carries the
// event, its parameter when it has one, the user id once set, and the real time since start-up.
// One service per world; main thread only.
class AnalyticsService {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                                  UnavailablePermission, UnavailableUpdating, UnavailableUpdaterequired,
                                  UnavailableOther };
    static const char* StatusName(DependencyStatus status);

    // Names the service defines for its callers.
    static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";
    static constexpr const char* kEventLogin = "login";
    static constexpr const char* kEventLevelUp = "level_up";
    static constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* kParameterLevel = "level";
    static constexpr const char* kParameterValue = "value";
    static constexpr const char* kFileName = "analytics.jsonl";

    static AnalyticsService& Current();

    // Answers, here at once, whether events can be written: Available with a folder to write in,
    // UnavailableMissing without one.
    void CheckDependenciesAsync(const std::function<void(DependencyStatus)>& done);
    void SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled = enabled; }
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetUserId(const std::string& id) { userId = id; }
    void SetMinimumSessionDuration(double seconds) { minimumSessionSeconds = seconds; }
    void SetSessionTimeoutDuration(double seconds) { sessionTimeoutSeconds = seconds; }
    // With collection switched off nothing is written. A failed write is logged, once per event.
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameterName, int64_t parameterValue);

    // The file events go to; empty without a folder.
    static std::string FilePath();

    bool collectionEnabled = true;
    std::string userId;
    double minimumSessionSeconds = 10;
    double sessionTimeoutSeconds = 1800;

private:
    void Write(const std::string& name, const std::string* parameterName, int64_t parameterValue);
};

}  // namespace engine
