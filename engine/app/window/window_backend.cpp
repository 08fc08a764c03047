/*
 * Hands the caller an SDL window backend to own, not yet opened.
 */
#include "engine/app/window/window_backend.h"

#include "engine/app/window/sdl_window_backend.h"

namespace engine {

std::unique_ptr<Backend> CreateWindowBackend() { return std::make_unique<SdlWindowBackend>(); }

}  // namespace engine
