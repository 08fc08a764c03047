#pragma once
#include <string>
#include <vector>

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

    // Sends the event "Unlock itemType keyword unlockType Clicked" (respectively "... Success"),
    // empty words left out: the unlock choices of the menus (unlockType "ByCoins", "ByWatch Ad").
    static void LogUnlockItemClickEvent(const std::string& itemType, const std::string& keyword,
                                        const std::string& unlockType);
    static void LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& keyword,
                                          const std::string& unlockType);
    // The words that are not empty, joined by single blanks.
    static std::string JoinWords(const std::vector<std::string>& words);
    // Sends the event by its name; an empty name is logged and dropped.
    static void LogEventName(const std::string& eventName);

    // The word naming this component in its events; set in the scene.
    std::string analyticsKeyWord;
};
