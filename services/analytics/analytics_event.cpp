#include "services/analytics/analytics_event.h"

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "engine/math/mathf.h"
#include "services/analytics/analytics_manager.h"

ENGINE_REGISTER(AnalyticsEvent)
void AnalyticsEvent::Reflect(engine::TypeBuilder<AnalyticsEvent>& t) {
    t.Field("analyticsKeyWord", &AnalyticsEvent::analyticsKeyWord);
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

void AnalyticsEvent::LogEventCount(const std::string& eventName) {
    if (eventName.empty()) return;
    int count = engine::Mathf::SaturatingAdd(engine::Prefs::GetInt(eventName, 0), 1);
    engine::Prefs::SetInt(eventName, count);
    AnalyticsManager::Instance()->LogEvent(CountedName(eventName, count));
}

void AnalyticsEvent::LogEventCount(const std::string& itemKey, const std::string& eventType) {
    if (itemKey.empty()) return;
    LogEventCount(itemKey + "_" + eventType);
}

std::string AnalyticsEvent::JoinWords(const std::vector<std::string>& words) {
    std::string name;
    for (const std::string& word : words) {
        if (word.empty()) continue;
        if (!name.empty()) name += ' ';
        name += word;
    }
    return name;
}

void AnalyticsEvent::LogEventName(const std::string& eventName) {
    if (eventName.empty()) {
        engine::Log::Error("Error Empty Event Name.");
        return;
    }
    AnalyticsManager::Instance()->LogEvent(eventName);
}

void AnalyticsEvent::LogUnlockItemClickEvent(const std::string& itemType, const std::string& keyword,
                                             const std::string& unlockType) {
    LogEventName(JoinWords({"Unlock", itemType, keyword, unlockType, "Clicked"}));
}

void AnalyticsEvent::LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& keyword,
                                               const std::string& unlockType) {
    LogEventName(JoinWords({"Unlock", itemType, keyword, unlockType, "Success"}));
}
