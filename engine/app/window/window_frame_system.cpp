/*
 * Gives the window its turn in a world's frame. It joins the current world when constructed and
 * stays idle until a window is attached. LateFrame opens the developer frame and watches the
 * console key; Render draws the console, then the whole frame.
 */
#include "engine/app/window/window_frame_system.h"

#include "engine/app/developer_console.h"
#include "engine/app/window/developer_console_window.h"
#include "engine/app/window/sdl_window_backend.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {
namespace {
[[maybe_unused]] const SettingDefault kConsoleKey{"developer.consoleKey", "F1", "key that opens and closes the developer console in the window"};
}  // namespace

WindowFrameSystem::WindowFrameSystem() { World::Current().AddSystem(this); }

WindowFrameSystem::~WindowFrameSystem() {
    // The world may already be gone, and with it the list to leave.
    if (World::Exists()) World::Current().RemoveSystem(this);
}

void WindowFrameSystem::LateFrame() {
    if (!window_) return;
    window_->BeginDeveloperFrame();
    if (DeveloperConsole::Enabled() && Input::GetKeyDown(Settings::GetString("developer.consoleKey")))
        World::Current().Extension<DeveloperConsole>().Toggle();
}

void WindowFrameSystem::Render() {
    if (!window_) return;
    // Drawn after OnGUI recorded its controls, so the console stays on top of them.
    DeveloperConsole& console = World::Current().Extension<DeveloperConsole>();
    // BeginDeveloperWindows is asked last because it starts ImGui: a closed console must not.
    if (console.open && DeveloperConsole::Enabled() && window_->BeginDeveloperWindows()) DrawDeveloperConsole(console);
    window_->DrawFrame();
}

}  // namespace engine
