/*
 * Remembers the sleep time-out and passes it to an applier when one is installed, so setting the
 * value and installing the applier may happen in either order.
 */
#include "engine/device/screen_sleep.h"

#include <utility>

namespace engine {
namespace {

struct ScreenSleepState {
    int timeout = ScreenSleep::kSystemSetting;
    ScreenSleep::Applier applier;
};

ScreenSleepState& State() {
    static ScreenSleepState state;
    return state;
}

}  // namespace

void ScreenSleep::SetTimeout(int timeout) {
    auto& s = State();
    s.timeout = timeout;
    if (s.applier) s.applier(timeout);
}

int ScreenSleep::Timeout() { return State().timeout; }

void ScreenSleep::SetBackend(Applier applier) {
    auto& s = State();
    s.applier = std::move(applier);
    // Delivers a time-out that was set before the applier existed.
    if (s.applier) s.applier(s.timeout);
}

}  // namespace engine
