#pragma once
#include <string>

#include "engine/input/input.h"

// The second input manager: axes set to +1, -1 or 0 by name (the throttle pedal), read by the
// lamps and the walking figure. An axis set away from rest reads that value; at rest it reads the
// engine's axis of the name, so the keyboard and controller work through it too. The car-physics
// package reads the engine's axes, so an axis set away from rest also holds the engine's axis of
// its name (as VirtualAxisRegistry's do) until it is set back to 0: the pedal drives the car. Its
// axes are its own: VirtualAxisRegistry never sees them.
class PlatformInput {
public:
    static void SetAxisPositive(const std::string& name) { SetAxis(name, 1); }
    static void SetAxisNegative(const std::string& name) { SetAxis(name, -1); }
    static void SetAxisZero(const std::string& name) { SetAxis(name, 0); }
    // Rounded to +1, -1 or 0 by sign.
    static void SetAxis(const std::string& name, float value);
    // Per frame, read by resolved name (SRInput's): while no axis here is away from rest, which is
    // nearly always, no name is looked up.
    static float GetAxis(const engine::InputAxis& axis);
    static float GetAxis(const std::string& name) { return GetAxis(engine::InputAxis(name)); }
    // Held while the axis is away from rest here or the engine's button of the name is held.
    static bool GetButton(const engine::InputAxis& button);
    static bool GetButton(const std::string& name) { return GetButton(engine::InputAxis(name)); }
};
