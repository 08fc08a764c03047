/*
 * Stores axis values by name in the current world and mirrors those away from rest into the
 * engine's input as overrides. Reads try the stored value first and fall back to the engine.
 */
#include "vehicles/platform_input.h"

#include <map>

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace {

struct PlatformAxes {
    std::map<std::string, float> values;
    int awayFromRest = 0;  // of the values
};

PlatformAxes& Axes() { return engine::World::Current().Extension<PlatformAxes>(); }

float SetValue(const std::string& name) {
    auto& axes = Axes();
    // Skips the map search while every stored axis is at rest.
    if (axes.awayFromRest == 0) return 0;
    auto it = axes.values.find(name);
    return it == axes.values.end() ? 0.0f : it->second;
}

}  // namespace

void PlatformInput::SetAxis(const std::string& name, float value) {
    auto& axes = Axes();
    float& stored = axes.values[name];
    const float previous = stored;
    stored = value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f);
    // Counts changes between rest and non-rest: 0 to 1 adds one, 1 to -1 adds nothing, 1 to 0
    // takes one away.
    axes.awayFromRest += (stored != 0) - (previous != 0);
    if (stored != 0) engine::Input::SetAxisOverride(name, stored);
    else if (previous != 0) engine::Input::ClearAxisOverride(name);
}

float PlatformInput::GetAxis(const engine::InputAxis& axis) {
    float value = SetValue(axis.Name());
    return value != 0 ? value : engine::Input::GetAxis(axis);
}

bool PlatformInput::GetButton(const engine::InputAxis& button) {
    return SetValue(button.Name()) != 0 || engine::Input::GetButton(button);
}
