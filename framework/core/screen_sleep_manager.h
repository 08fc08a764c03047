#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/device/screen_sleep.h"

// Keeps the screen awake while the game has focus and hands sleep back to the system setting when
// it loses focus or quits. One instance, kept across scene loads; a second one removes its object.
class ScreenSleepManager : public engine::Behaviour {
    ENGINE_COMPONENT(ScreenSleepManager, engine::Behaviour)
public:
    // The platform's sleep time-out values.
    static constexpr int kNeverSleep = engine::ScreenSleep::kNeverSleep;
    static constexpr int kSystemSetting = engine::ScreenSleep::kSystemSetting;

    bool disableScreenSleepWhenFocuson = true;
    bool enableScreenSlepWhenQuit = true;
    static inline engine::Ref<ScreenSleepManager> _instance;

    // The time-out last applied to the platform (the system setting until the game asks otherwise).
    static int SleepTimeout() { return engine::ScreenSleep::Timeout(); }

    void SetScreenNeverSleep();
    void SetScreenSleepWithSystemSetting();

    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};
