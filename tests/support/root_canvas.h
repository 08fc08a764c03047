#pragma once
#include <string>

#include "engine/core/game_object.h"

namespace testing_support {

// A full-screen root canvas scaled to 1280x720, tagged as given.
engine::GameObject* MakeRootCanvas(const std::string& name, const std::string& tag);

}  // namespace testing_support
