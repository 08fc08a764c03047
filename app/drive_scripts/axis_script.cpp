/*
 * Formats stick changes and button presses as text lines, appended in call order with times
 * rounded to hundredths of a second.
 */
#include "app/drive_scripts/axis_script.h"

#include <cstdio>

#include "engine/input/input.h"

std::string AxisScript::Line(double seconds, const char* axis, float value) {
    char text[96];
    std::snprintf(text, sizeof text, "%.2f axis %s %g\n", seconds, axis, static_cast<double>(value));
    return text;
}

void AxisScript::Hold(double at, const char* axis, float& held, float next) {
    // Compared before `held` is overwritten: 0 to 0.25 at 1.234 s appends "1.23 axis NAME 0.25", a
    // repeat nothing.
    if (next != held) text_ << Line(at, axis, next);
    held = next;
    engine::Input::SetAxisOverride(axis, held);
}

void AxisScript::Tap(double at, const std::string& path) {
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", at);
    text_ << time << " tap " << path << "\n";
}
