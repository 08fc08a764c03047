#pragma once
#include <string>

#include "engine/core/behaviour.h"

// This game's store identity: its store page and the rate-me flag, which lives in the preference
// store so that a player who has rated is never asked again.
class AppInfos : public engine::Behaviour {
    ENGINE_COMPONENT(AppInfos, engine::Behaviour)
public:
    // Explicit store page; empty means: build it from the application identifier.
    std::string appMarkDetailUrl;
    // Filled with the application identifier when the page is built.
    std::string AndroidBundleID;
    // Not used on this platform.
    std::string iOSAppID;
    // Preference key of the rate-me flag (an int; 1 means never ask again).
    std::string ratemePrefsKey = "ratemeDisabled";

    // True only when the stored flag is exactly 1.
    bool IsRatemeDisabled() const;
    // Stores 1 (disabled) or 0.
    void SetRatemeDisabled(bool disabled);
    // Stores 0.
    void ResetRateme();
    // Stores 1, then opens GetGameMarketUrl().
    void ShowGameRatePage();
    // appMarkDetailUrl when set; otherwise "market://details?id=" + the application identifier
    // (also kept in AndroidBundleID). Logs "app Page:" + the result.
    std::string GetGameMarketUrl();
    // The application identifier (package name).
    static std::string GetBundleIdentifier();
    // The name of the scene open now.
    static std::string GetCurrentSceneName();
};
