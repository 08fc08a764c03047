#pragma once
#include <string>

namespace engine {

// Whether `name` is a key or controller button as the backends name them (SDL's key names without
// their spaces: "A", "7", "F5", "Escape", "LeftShift", "Keypad8"; "ButtonA", "DPadUp").
bool IsStandardKeyName(const std::string& name);

}  // namespace engine
