/*
 * Starts the analytics service and holds early events back. Start asks for the dependency check,
 * and a good answer leads to InitializeAnalytics, which configures the service with the id from
 * UserId. SendWhenSettled either logs an event at once or puts it into held_, which Update checks
 * each frame and OnDestroy empties. Holding and initialising are separate: an event waits for the
 * clock, not for analyticsInitialized.
 */
#include "services/analytics/analytics_singleton.h"

#include <random>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "framework/core/persistent_instance.h"
#include "services/analytics/analytics_event.h"

ENGINE_REGISTER(AnalyticsSingleton)
void AnalyticsSingleton::Reflect(engine::TypeBuilder<AnalyticsSingleton>& t) {
    t.Method("InitializeAnalytics", &AnalyticsSingleton::InitializeAnalytics);
}

namespace {

const engine::SettingDefault kUserId{"analytics.userId", "",
                                     "User id sent with analytics events; empty: a random id made once per install"};
const engine::SettingDefault kSettleSeconds{"analytics.settleSeconds", 10,
                                            "Events of the first seconds of real time are held until then", {0, 3600}};
constexpr const char* kInstallIdKey = "AnalyticsInstallId";

std::string RandomId() {
    std::random_device device;
    // Two draws from the device form one 64-bit seed; the cast comes before the shift because
    // shifting a 32-bit value by 32 is undefined.
    std::mt19937_64 generator((static_cast<uint64_t>(device()) << 32) ^ device());
    static const char kHex[] = "0123456789abcdef";
    std::string id;
    // Each digit uses the low four bits of a draw, so the id always has 16 hex digits.
    for (int i = 0; i < 16; ++i) id += kHex[generator() & 15];
    return id;
}

}  // namespace

AnalyticsSingleton* AnalyticsSingleton::Sington() {
    if (!_sington) engine::GameObject::Create("AnalyticsSingleton")->AddComponent<AnalyticsSingleton>();
    return _sington.Get();
}

void AnalyticsSingleton::Awake() {
    if (!_sington) ClaimPersistentInstance(_sington, this);
}

void AnalyticsSingleton::Start() {
    // The answer may come after the object is gone; the Ref then yields null and the callback
    // stops, where a captured this would dangle.
    engine::Ref<AnalyticsSingleton> self(this);
    engine::AnalyticsService::Current().CheckDependenciesAsync([self](engine::AnalyticsService::DependencyStatus status) {
        AnalyticsSingleton* singleton = self.Get();
        if (!singleton) return;
        singleton->dependencyStatus = status;
        if (status == engine::AnalyticsService::DependencyStatus::Available) singleton->InitializeAnalytics();
        else
            engine::Log::Error(std::string("Could not resolve all analytics dependencies: ") +
                               engine::AnalyticsService::StatusName(status));
    });
}

void AnalyticsSingleton::InitializeAnalytics() {
    engine::AnalyticsService& service = engine::AnalyticsService::Current();
    engine::Log::Info("Enabling data collection.");
    service.SetAnalyticsCollectionEnabled(true);
    engine::Log::Info("Set user properties.");
    service.SetUserProperty(engine::AnalyticsService::kUserPropertySignUpMethod, "Google");
    service.SetUserId(UserId());
    service.SetMinimumSessionDuration(10);
    service.SetSessionTimeoutDuration(30 * 60);
    analyticsInitialized = true;
}

std::string AnalyticsSingleton::UserId() {
    std::string id = engine::Settings::GetString("analytics.userId");
    if (!id.empty()) return id;
    id = engine::Prefs::GetString(kInstallIdKey, "");
    if (id.empty()) {
        id = RandomId();
        // Stored at once, so later calls read the same id instead of making another.
        engine::Prefs::SetString(kInstallIdKey, id);
    }
    return id;
}

void AnalyticsSingleton::SendWhenSettled(const std::string& name, const std::string& parameterName, int64_t parameterValue) {
    const double settle = engine::Settings::GetFloat("analytics.settleSeconds");
    const double now = engine::Time::realtimeSinceStartup;
    if (now >= settle) {
        AnalyticsEvent::LogToAnalytics(name, parameterName, parameterValue);
        return;
    }
    AnalyticsSingleton* singleton = Sington();
    // With a settle time of 10 and now at 4 the delay is 7, so the event falls due at 11, one
    // second past the settle time.
    const double delay = settle - now + 1;
    engine::Log::Error(" delay " + std::to_string(delay) + "s action bacause too early whill cause crash" +
                       std::to_string(now));
    singleton->held_.push_back({now + delay, name, parameterName, parameterValue});
}

void AnalyticsSingleton::Update() {
    if (!_sington) _sington = this;
    if (!held_.empty()) SendDue(false);
}

void AnalyticsSingleton::OnDestroy() {
    // The run ends (or the object goes): events held back are sent rather than lost.
    if (!held_.empty()) SendDue(true);
}

// Due events are moved out of held_ before any is sent, so the list is not being walked while the
// service runs; the order in which they were held is kept. With all set, due times are ignored.
void AnalyticsSingleton::SendDue(bool all) {
    const double now = engine::Time::realtimeSinceStartup;
    std::vector<HeldEvent> due;
    for (auto it = held_.begin(); it != held_.end();) {
        if (all || it->dueRealtime <= now) {
            due.push_back(std::move(*it));
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
    for (const HeldEvent& event : due) {
        engine::AnalyticsService& service = engine::AnalyticsService::Current();
        // An empty parameter name marks an event without a parameter; the stored value is then not
        // sent.
        if (event.parameterName.empty()) service.LogEvent(event.name);
        else service.LogEvent(event.name, event.parameterName, event.parameterValue);
    }
}
