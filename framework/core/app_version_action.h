#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

// One-shot actions per application version: each runs once per install, the first time a build
// that lists it starts. The advertising facade creates the object "AppVersionAction" at start-up.
class AppVersionAction : public engine::Behaviour {
    ENGINE_COMPONENT(AppVersionAction, engine::Behaviour)
public:
    struct VersionAction {
        std::string versionName;
        std::string versionCode;
        std::function<void()> additionAction;

        // "VersionAction (" + versionName + ":" + versionCode + ")"; 1 under it: the action has run.
        std::string prefsKey() const { return "VersionAction (" + versionName + ":" + versionCode + ")"; }
        // Marks the action as run before running it, so an action that fails is never retried.
        void CheckAndInvokeVersionAction() const;
        static void CheckAndInvoke(const std::vector<VersionAction>& actions);
    };

    void Awake() override { SetVersionActions(); }
    void SetVersionActions();
    // Slots for the actions of future versions.
    void VersionCode_1_Action() {}
    void VersionCode_2_Action() {}
};
