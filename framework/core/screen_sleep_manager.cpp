/*
 * Switches the platform's sleep time-out between never sleeping and the system setting as the
 * application gains or loses focus, pauses, resumes or quits. The focus, pause and quit events go
 * through the same two setters, each gated by its own flag, so a cleared flag leaves the time-out
 * as it was. Each log line reads the time-out back after the change, so it shows the value in
 * force even when a flag blocked the request.
 */
#include "framework/core/screen_sleep_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/core/persistent_instance.h"

ENGINE_REGISTER(ScreenSleepManager)
void ScreenSleepManager::Reflect(engine::TypeBuilder<ScreenSleepManager>& t) {
    t.Field("disableScreenSleepWhenFocuson", &ScreenSleepManager::disableScreenSleepWhenFocuson)
        .Field("enableScreenSlepWhenQuit", &ScreenSleepManager::enableScreenSlepWhenQuit)
        .Method("SetScreenNeverSleep", &ScreenSleepManager::SetScreenNeverSleep)
        .Method("SetScreenSleepWithSystemSetting", &ScreenSleepManager::SetScreenSleepWithSystemSetting);
}

void ScreenSleepManager::Awake() {
    // A later instance stops here, its object already handed to Destroy, and leaves the time-out
    // alone.
    if (!ClaimPersistentInstance(_instance, this)) return;
    SetScreenNeverSleep();
}

void ScreenSleepManager::SetScreenNeverSleep() {
    if (disableScreenSleepWhenFocuson) engine::ScreenSleep::SetTimeout(kNeverSleep);
}

void ScreenSleepManager::SetScreenSleepWithSystemSetting() {
    if (enableScreenSlepWhenQuit) engine::ScreenSleep::SetTimeout(kSystemSetting);
}

void ScreenSleepManager::OnApplicationFocus(bool focused) {
    if (focused) SetScreenNeverSleep();
    else SetScreenSleepWithSystemSetting();
    engine::Log::Info(std::string("OnApplicationFocus : ") + (focused ? "True" : "False") + " Sleep Time Out " +
                      std::to_string(SleepTimeout()));
}

void ScreenSleepManager::OnApplicationPause(bool paused) {
    if (paused) SetScreenSleepWithSystemSetting();
    else SetScreenNeverSleep();
    engine::Log::Info(std::string("OnApplicationPause : ") + (paused ? "True" : "False") + " Sleep Time Out " +
                      std::to_string(SleepTimeout()));
}

void ScreenSleepManager::OnApplicationQuit() {
    SetScreenSleepWithSystemSetting();
    engine::Log::Info("OnApplicationQuit :  Sleep Time Out " + std::to_string(SleepTimeout()));
}
