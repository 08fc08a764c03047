#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// Keeps the screen awake while the game has focus and hands sleep back to the system setting when
// it loses focus or quits. One instance, kept across scene loads; a second one removes its object.
class ScreenSleepManager : public engine::Behaviour {
    ENGINE_COMPONENT(ScreenSleepManager, engine::Behaviour)
public:
    // The platform's sleep time-out values.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    bool disableScreenSleepWhenFocuson = true;
    bool enableScreenSlepWhenQuit = true;
    static inline engine::Ref<ScreenSleepManager> _instance;

    // The time-out last applied (the system setting until the game asks otherwise). The desktop
    // window never dims while the game draws, so the value is the game's wish for platforms
    // that honour it.
    static int SleepTimeout() { return sleepTimeout; }

    void SetScreenNeverSleep();
    void SetScreenSleepWithSystemSetting();

    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static inline int sleepTimeout = kSystemSetting;
};
