#include "engine/app/window/window_frame_system.h"

#include "engine/app/window/sdl_window_backend.h"
#include "engine/core/world.h"

namespace engine {

WindowFrameSystem::WindowFrameSystem() { World::Current().AddSystem(this); }

WindowFrameSystem::~WindowFrameSystem() {
    if (World::Exists()) World::Current().RemoveSystem(this);
}

void WindowFrameSystem::LateFrame() {
    if (window_) window_->BeginDeveloperFrame();
}

void WindowFrameSystem::Render() {
    if (window_) window_->DrawFrame();
}

}  // namespace engine
