#pragma once
#include "engine/core/engine_system.h"

namespace engine {

class SdlWindowBackend;

// The window's turn in the frame of the world it runs: developer windows open their frame before
// OnGUI (LateFrame), and the whole frame is drawn after the user interface recorded its overlay
// (Render, late in the order), so that end-of-frame routines can read what was drawn.
class WindowFrameSystem final : public EngineSystem {
public:
    WindowFrameSystem();
    ~WindowFrameSystem() override;
    WindowFrameSystem(const WindowFrameSystem&) = delete;
    WindowFrameSystem& operator=(const WindowFrameSystem&) = delete;

    void Attach(SdlWindowBackend* window) { window_ = window; }
    int Order() const override { return 1000; }
    void LateFrame() override;
    void Render() override;

private:
    SdlWindowBackend* window_ = nullptr;
};

}  // namespace engine
