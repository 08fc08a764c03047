#pragma once
#include <sstream>
#include <string>

// An input script written while an autopilot drives: each change of a held axis becomes an "axis"
// line at its time, and the axis is held at once through the input's override, so the drive being
// recorded is the one the script replays.
class AxisScript {
public:
    explicit AxisScript(const std::string& heading) { text_ << heading; }

    // Holds `axis` at `next` from now on, noting the change (when there is one) at `at` seconds.
    void Hold(double at, const char* axis, float& held, float next);
    // Releases `axis` (held at `held`) at `at` seconds.
    void Release(double at, const char* axis, float& held) { Hold(at, axis, held, 0); }
    // Notes a press of the button at `path` at `at` seconds (the caller makes the press).
    void Tap(double at, const std::string& path);
    std::string Text() const { return text_.str(); }

    static std::string Line(double seconds, const char* axis, float value);

private:
    std::ostringstream text_;
};
