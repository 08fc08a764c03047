#include "vehicles/platform_input.h"

#include <map>

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace {

struct PlatformAxes {
    std::map<std::string, float> values;
};

PlatformAxes& Axes() { return engine::World::Current().Extension<PlatformAxes>(); }

float SetValue(const std::string& name) {
    auto& values = Axes().values;
    auto it = values.find(name);
    return it == values.end() ? 0.0f : it->second;
}

}  // namespace

void PlatformInput::SetAxis(const std::string& name, float value) {
    float& stored = Axes().values[name];
    const float previous = stored;
    stored = value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f);
    if (stored != 0) engine::Input::SetAxisOverride(name, stored);
    else if (previous != 0) engine::Input::ClearAxisOverride(name);
}

float PlatformInput::GetAxis(const std::string& name) {
    float value = SetValue(name);
    return value != 0 ? value : engine::Input::GetAxis(name);
}

bool PlatformInput::GetButton(const std::string& name) {
    return SetValue(name) != 0 || engine::Input::GetButton(name);
}
