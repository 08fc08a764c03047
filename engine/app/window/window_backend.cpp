#include "engine/app/window/window_backend.h"

namespace engine {

std::unique_ptr<Backend> CreateWindowBackend() { return nullptr; }

}  // namespace engine
