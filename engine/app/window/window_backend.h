#pragma once
#include <memory>

#include "engine/app/backend.h"

namespace engine {

// The desktop window (SDL2 + OpenGL, OpenAL); none when this build has no window support.
std::unique_ptr<Backend> CreateWindowBackend();

}  // namespace engine
