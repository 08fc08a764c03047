#pragma once
#include <string>

#include "engine/core/behaviour.h"

// Analytics event naming and dispatch; also the base of components that report their own events.
class AnalyticsEvent : public engine::Behaviour {
    ENGINE_COMPONENT(AnalyticsEvent, engine::Behaviour)
public:
    // Raises the preference counter stored under the very text (placeholder included) by one and
    // sends the text with "{0}" replaced by the new count, or, without a placeholder, the text, a
    // blank and the count. An empty name does nothing.
    static void LogEventCount(const std::string& eventName);
    // The same with itemKey + "_" + eventType; an empty itemKey does nothing.
    static void LogEventCount(const std::string& itemKey, const std::string& eventType);
    // The event name for a count, as LogEventCount builds it.
    static std::string CountedName(const std::string& eventName, int count);
};
