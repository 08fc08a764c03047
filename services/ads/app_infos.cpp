/*
 * Keeps the rate-me flag in the preference store and opens the game's store page, building the
 * address from the application identifier when none is set.
 */
#include "services/ads/app_infos.h"

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"
#include "framework/ui/scene_loading.h"
#include "engine/device/url_opener.h"

ENGINE_REGISTER(AppInfos)
void AppInfos::Reflect(engine::TypeBuilder<AppInfos>& t) {
    t.Field("appMarkDetailUrl", &AppInfos::appMarkDetailUrl)
        .Field("AndroidBundleID", &AppInfos::AndroidBundleID)
        .Field("iOSAppID", &AppInfos::iOSAppID)
        .Field("ratemePrefsKey", &AppInfos::ratemePrefsKey)
        .Method("ShowGameRatePage", &AppInfos::ShowGameRatePage)
        .Method("ResetRateme", &AppInfos::ResetRateme);
}

// A missing key reads as 0, so a player who has never answered can still be asked.
bool AppInfos::IsRatemeDisabled() const { return engine::Prefs::GetInt(ratemePrefsKey, 0) == 1; }

void AppInfos::SetRatemeDisabled(bool disabled) { engine::Prefs::SetInt(ratemePrefsKey, disabled ? 1 : 0); }

void AppInfos::ResetRateme() { SetRatemeDisabled(false); }

void AppInfos::ShowGameRatePage() {
    // Stored before the page opens, so going there counts as rated whatever the player does next.
    SetRatemeDisabled(true);
    engine::UrlOpener::Open(GetGameMarketUrl());
}

std::string AppInfos::GetGameMarketUrl() {
    std::string url = appMarkDetailUrl;
    if (url.empty()) {
        // Overwrites any value set in the content, but only when no explicit page is given.
        AndroidBundleID = GetBundleIdentifier();
        url = "market://details?id=" + AndroidBundleID;
    }
    engine::Log::Info("app Page:" + url);
    return url;
}

std::string AppInfos::GetBundleIdentifier() { return engine::Application::kIdentifier; }

std::string AppInfos::GetCurrentSceneName() { return SceneLoading::GetCurrentSceneName(); }
