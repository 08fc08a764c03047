#include "services/analytics/analytics_event.h"

#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "services/analytics/analytics_manager.h"

ENGINE_REGISTER(AnalyticsEvent)
void AnalyticsEvent::Reflect(engine::TypeBuilder<AnalyticsEvent>&) {}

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
    int count = engine::Prefs::GetInt(eventName, 0) + 1;
    engine::Prefs::SetInt(eventName, count);
    AnalyticsManager::Instance()->LogEvent(CountedName(eventName, count));
}

void AnalyticsEvent::LogEventCount(const std::string& itemKey, const std::string& eventType) {
    if (itemKey.empty()) return;
    LogEventCount(itemKey + "_" + eventType);
}
