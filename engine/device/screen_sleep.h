#pragma once
#include <functional>

namespace engine {

// Whether the display may dim and sleep while the game runs. The value is the platform's sleep
// time-out: kNeverSleep keeps the screen awake, kSystemSetting hands it back to the system's own
// setting. Headless it is only remembered; the window backend plugs in the desktop's screen saver.
class ScreenSleep {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    static void SetTimeout(int timeout);
    static int Timeout();

    using Applier = std::function<void(int timeout)>;
    // Installs the platform's applier and applies the current value at once; an empty one detaches.
    static void SetBackend(Applier applier);
};

}  // namespace engine
