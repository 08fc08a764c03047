#include "services/analytics/analytics_event.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/device/analytics_service.h"
#include "engine/math/mathf.h"
#include "services/analytics/analytics_singleton.h"

ENGINE_REGISTER(AnalyticsEvent)
void AnalyticsEvent::Reflect(engine::TypeBuilder<AnalyticsEvent>& t) {
    t.Field("sendAnalyticsEvnet", &AnalyticsEvent::sendAnalyticsEvnet)
        .Field("analyticsKeyWord", &AnalyticsEvent::analyticsKeyWord)
        .Method("LogAnalyticsEvent", &AnalyticsEvent::LogAnalyticsEvent)
        .Method("LogSampleAnalytics", &AnalyticsEvent::LogSampleAnalytics);
}

namespace {

std::string Seconds() { return std::to_string(engine::Time::realtimeSinceStartup); }

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::string AnalyticsEvent::InfoBuilder(const std::vector<std::string>& words) {
    std::string name;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i].empty()) continue;
        name += words[i];
        if (i + 1 < words.size()) name += ' ';
    }
    return name;
}

std::string AnalyticsEvent::NormalisedName(const std::string& eventName) {
    size_t first = 0, last = eventName.size();
    while (first < last && IsWhiteSpace(eventName[first])) ++first;
    while (last > first && IsWhiteSpace(eventName[last - 1])) --last;
    std::string name = eventName.substr(first, last - first);
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}

void AnalyticsEvent::LogEventHit(const std::string& eventName, const std::string& parameterName, int64_t parameterValue) {
    std::string name = NormalisedName(eventName);
    if (name.empty()) {
        engine::Log::Error("Error Empty Event Name. " + Seconds());
        return;
    }
    if (!std::strchr(eventStartLetters, name[0])) {
        engine::Log::Error("Event Name Start with letter, change from " + name + " to " + eventStartHeader + name +
                           " --> " + Seconds());
        name = eventStartHeader + name;
    }
    AnalyticsSingleton::SendWhenSettled(name, parameterName, parameterValue);
}

void AnalyticsEvent::LogToAnalytics(const std::string& eventName, const std::string& parameterName, int64_t parameterValue) {
    if (!AnalyticsSingleton::Sington()) {
        engine::Log::Error("AnalyticsSingleton is missing: event " + eventName + " dropped");
        return;
    }
    engine::AnalyticsService& service = engine::AnalyticsService::Current();
    if (parameterName.empty()) service.LogEvent(eventName);
    else service.LogEvent(eventName, parameterName, parameterValue);
}

std::string AnalyticsEvent::CountedName(const std::string& eventName, int count) {
    static const std::string kPlaceholder = "{0}";
    const std::string number = std::to_string(count);
    if (eventName.find(kPlaceholder) == std::string::npos) return eventName + " " + number;
    std::string name = eventName;
    for (size_t at = name.find(kPlaceholder); at != std::string::npos; at = name.find(kPlaceholder, at + number.size()))
        name.replace(at, kPlaceholder.size(), number);
    return name;
}

int AnalyticsEvent::AddAndGetCountValue(const std::string& countPrefsKey) {
    int count = engine::Mathf::SaturatingAdd(engine::Prefs::GetInt(countPrefsKey, 0), 1);
    engine::Prefs::SetInt(countPrefsKey, count);
    return count;
}

void AnalyticsEvent::LogEventCount(const std::string& eventName) {
    if (eventName.empty()) return;
    LogEventName(CountedName(eventName, AddAndGetCountValue(eventName)));
}

void AnalyticsEvent::LogEventCount(const std::string& itemKey, const std::string& eventType) {
    if (itemKey.empty()) return;
    LogEventCount(itemKey + "_" + eventType);
}

void AnalyticsEvent::CheckLogEvent(bool send, const std::function<void()>& analyticsEvent) {
    if (send && analyticsEvent) analyticsEvent();
}

void AnalyticsEvent::CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& analyticsEvent) {
    if (item && analyticsEvent && item->sendAnalyticsEvnet) analyticsEvent();
}

void AnalyticsEvent::LogItemShowEvent(const std::string& itemType, const std::string& keyword) {
    LogEventName(std::vector<std::string>{itemType, keyword, _show});
}
void AnalyticsEvent::LogItemShowMenuEvent(const std::string& itemType, const std::string& keyword) {
    LogEventName(std::vector<std::string>{itemType, keyword, _showMenu});
}
void AnalyticsEvent::LogItemClickEvent(const std::string& itemType, const std::string& keyword, const std::string& buttonType) {
    LogEventName(std::vector<std::string>{itemType, keyword, buttonType, _clicked});
}
void AnalyticsEvent::LogItemSuccessEvent(const std::string& itemType, const std::string& keyword, const std::string& buttonType) {
    LogEventName(std::vector<std::string>{itemType, keyword, buttonType, _success});
}
void AnalyticsEvent::LogUnlockItemShowMenuEvent(const std::string& itemType, const std::string& keyword) {
    LogEventName(std::vector<std::string>{_unlock, itemType, keyword, _showMenu});
}
void AnalyticsEvent::LogUnlockItemClickEvent(const std::string& itemType, const std::string& unlockType) {
    LogEventName(std::vector<std::string>{_unlock, itemType, unlockType, _clicked});
}
void AnalyticsEvent::LogUnlockItemClickEvent(const std::string& itemType, const std::string& keyword,
                                             const std::string& unlockType) {
    LogEventName(std::vector<std::string>{_unlock, itemType, keyword, unlockType, _clicked});
}
void AnalyticsEvent::LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& unlockType) {
    LogEventName(std::vector<std::string>{_unlock, itemType, unlockType, _success});
}
void AnalyticsEvent::LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& keyword,
                                               const std::string& unlockType) {
    LogEventName(std::vector<std::string>{_unlock, itemType, keyword, unlockType, _success});
}
void AnalyticsEvent::LogUnlockGameModeShowMenu(const std::string& keyword, const std::string& unlockType) {
    LogEventName(std::vector<std::string>{std::string(_gameMode) + keyword, unlockType, _showMenu});
}
void AnalyticsEvent::LogUnlockGameModeClick(const std::string& keyword, const std::string& unlockType) {
    LogUnlockItemClickEvent(_gameMode, keyword, unlockType);
}
void AnalyticsEvent::LogUnlockGameModeSuccess(const std::string& keyword, const std::string& unlockType) {
    LogUnlockItemSuccessEvent(_gameMode, keyword, unlockType);
}

void AnalyticsEvent::LogAnalyticsEvent(const std::string& eventCategory) {
    if (sendAnalyticsEvnet) LogEventName(eventCategory);
}

void AnalyticsEvent::LogSampleAnalytics() {
    using S = engine::AnalyticsService;
    const std::pair<const char*, const char*> names[] = {
        {"UserPropertySignUpMethod", S::kUserPropertySignUpMethod}, {"EventLogin", S::kEventLogin},
        {"EventLevelUp", S::kEventLevelUp},       {"EventEarnVirtualCurrency", S::kEventEarnVirtualCurrency},
        {"ParameterLevel", S::kParameterLevel},   {"ParameterValue", S::kParameterValue}};
    for (const auto& [constant, value] : names) engine::Log::Error(std::string(constant) + "\xEF\xBC\x9A" + value);
}
