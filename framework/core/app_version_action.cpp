/*
 * Runs a list of one-time actions and keeps the record of which have run in the stored
 * preferences. Awake leads to SetVersionActions, which hands a list to the static CheckAndInvoke,
 * and each entry there checks and sets its own flag.
 */
#include "framework/core/app_version_action.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/reflection.h"

ENGINE_REGISTER(AppVersionAction)
void AppVersionAction::Reflect(engine::TypeBuilder<AppVersionAction>& t) {
    t.Method("SetVersionActions", &AppVersionAction::SetVersionActions);
}

void AppVersionAction::SetVersionActions() {
    // This build has no version actions.
    VersionAction::CheckAndInvoke({});
}

void AppVersionAction::VersionAction::CheckAndInvoke(const std::vector<VersionAction>& actions) {
    for (const auto& action : actions) action.CheckAndInvokeVersionAction();
    engine::Log::Info("End VersionAction Checker");
}

void AppVersionAction::VersionAction::CheckAndInvokeVersionAction() const {
    const std::string key = prefsKey();
    // Any stored value other than 1, a missing key included, counts as not run yet.
    if (engine::Prefs::GetInt(key, 0) == 1) {
        engine::Log::Info(key + " Has Been Invoke Addition Action");
        return;
    }
    engine::Prefs::SetInt(key, 1);
    engine::Log::Info(key + " begin Invoke Addition Action");
    // An exception ends here, so the entries later in the list still get their turn.
    try {
        // An entry without a function still gets its flag and its log lines; calling an empty
        // std::function would throw.
        if (additionAction) additionAction();
    } catch (const std::exception& error) {
        engine::Log::Error(key + " exception Invoke Addition Action : " + error.what());
        return;
    } catch (...) {
        engine::Log::Error(key + " exception Invoke Addition Action : unknown error");
        return;
    }
    engine::Log::Info(key + " end Invoke Addition Action");
}
