#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

// Every analytics event of the game passes through here: a name built from words, normalised
// (trimmed, blanks to underscores, a letter first), optionally counted in the preference store,
// and handed to the analytics service. Events of the first ten seconds of real time are held back
// until the service has settled (see AnalyticsSingleton). As a component it is the base of screens
// that report their own events: a switch and the keyword that names them.
class AnalyticsEvent : public engine::Behaviour {
    ENGINE_COMPONENT(AnalyticsEvent, engine::Behaviour)
public:
    bool sendAnalyticsEvnet = true;
    std::string analyticsKeyWord;

    static constexpr const char* eventStartHeader = "Event_";
    static constexpr const char* eventStartLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // Words for event names, for callers and for keywords set on components.
    static constexpr const char* _unlock = "Unlock";
    static constexpr const char* _upgrade = "Upgrade";
    static constexpr const char* _vehicle = "Vehicle";
    static constexpr const char* _map = "Map";
    static constexpr const char* _paint = "Paint";
    static constexpr const char* _wheel = "Wheel";
    static constexpr const char* _gameMode = "GameMode";
    static constexpr const char* _unlockVehicle = "UnlockVehicle";
    static constexpr const char* _unlockScene = "UnlockMap";
    static constexpr const char* _unlockPaint = "UnlockPaint";
    static constexpr const char* _unlockWheel = "UnlockWheel";
    static constexpr const char* _unlockGameMode = "UnlockGameMode";
    static constexpr const char* _upgradeVehicle = "UpgradeVehicle";
    static constexpr const char* _freeCoin = "Free Coins";
    static constexpr const char* _addOil = "Add Oil";
    static constexpr const char* _flyGift = "Fly Gift";
    static constexpr const char* _clicked = "Clicked";
    static constexpr const char* _success = "Success";
    static constexpr const char* _coins = "Coins";
    static constexpr const char* _watchAd = "Watch Ad";
    static constexpr const char* _gold = "Gold";
    static constexpr const char* _by = "By";
    static constexpr const char* _byCoins = "ByCoins";
    static constexpr const char* _byWatchAd = "ByWatch Ad";
    static constexpr const char* _byGold = "ByGold";
    static constexpr const char* _show = "Show";
    static constexpr const char* _showMenu = "Show Menu";
    static constexpr const char* _showButton = "Show Button";
    static constexpr const char* _inGamePlay = "InGamePlay";
    static constexpr const char* _houseAdBaner = "HouseAdBanner";
    static constexpr const char* _houseAdNewsPanel = "HouseAdNewsPanel";
    static constexpr const char* _houseAdInterstitial = "HouseAdInterstitial";

    // Normalises the name and sends it; an empty parameterName sends no parameter.
    static void LogEventHit(const std::string& eventName, const std::string& parameterName, int64_t parameterValue);
    static void LogEventName(const std::string& eventCategory) { LogEventHit(eventCategory, "", 0); }
    static void LogEventName(const std::vector<std::string>& words) { LogEventHit(InfoBuilder(words), "", 0); }
    // The words that are not empty, joined by single blanks.
    static std::string InfoBuilder(const std::vector<std::string>& words);
    // Raises the preference counter stored under the very text (placeholder included) by one and
    // sends the text with "{0}" replaced by the new count, or, without a placeholder, the text, a
    // blank and the count. An empty text does nothing.
    static void LogEventCount(const std::string& eventName);
    // The same with itemKey + "_" + eventType; an empty itemKey does nothing.
    static void LogEventCount(const std::string& itemKey, const std::string& eventType);
    // The event name for a count, as LogEventCount builds it (before normalisation).
    static std::string CountedName(const std::string& eventName, int count);
    static int AddAndGetCountValue(const std::string& countPrefsKey);
    static std::string GetFullAnalyticsKeyName(const std::string& menuAnalyticsName, const std::string& itemAnalyticsKey) {
        return menuAnalyticsName + " " + itemAnalyticsKey;
    }
    static void CheckLogEvent(bool sendAnalyticsEvnet, const std::function<void()>& analyticsEvent);
    static void CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& analyticsEvent);
    // The hand-over to the analytics service; callers go through LogEventHit.
    static void LogToAnalytics(const std::string& eventName, const std::string& parameterName, int64_t parameterValue);
    // The normalised form of a name ("" when nothing is left), as LogEventHit sends it.
    static std::string NormalisedName(const std::string& eventName);

    static void LogItemShowEvent(const std::string& itemType, const std::string& keyword = "");
    static void LogItemShowMenuEvent(const std::string& itemType, const std::string& keyword = "");
    static void LogItemClickEvent(const std::string& itemType, const std::string& keyword = "",
                                  const std::string& buttonType = "");
    static void LogItemSuccessEvent(const std::string& itemType, const std::string& keyword = "",
                                    const std::string& buttonType = "");
    static void LogUnlockItemShowMenuEvent(const std::string& itemType, const std::string& keyword = "");
    static void LogUnlockItemClickEvent(const std::string& itemType, const std::string& unlockType);
    static void LogUnlockItemClickEvent(const std::string& itemType, const std::string& keyword,
                                        const std::string& unlockType);
    static void LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& unlockType);
    static void LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& keyword,
                                          const std::string& unlockType);
    static void LogUnlockGameModeShowMenu(const std::string& keyword, const std::string& unlockType);
    static void LogUnlockGameModeClick(const std::string& keyword, const std::string& unlockType);
    static void LogUnlockGameModeSuccess(const std::string& keyword, const std::string& unlockType);

    // Sends LogEventName(eventCategory) when this component's switch is on (bindable to a control).
    void LogAnalyticsEvent(const std::string& eventCategory);
    // Diagnostic: the service's predefined names, one error line each.
    void LogSampleAnalytics();
};
