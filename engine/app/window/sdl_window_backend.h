#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/backend.h"
#include "engine/app/window/imgui_layer.h"
#include "engine/app/window/sdl_input.h"

namespace engine {

class GlRenderer;
class OpenAlAudioBackend;

// The desktop window: SDL2 with an OpenGL 3.3 context (SDL's offscreen driver when there is no
// display), 1280x720 and resizable, vsync on. It draws the world through GlRenderer, feeds
// engine::Input from SDL's events, plays sound through OpenAL and keeps Screen at the size of
// what it draws. The clock is real time, except for timed screenshot runs (--seconds with
// --screenshot), which step 1/60 s so that they repeat.
class SdlWindowBackend final : public Backend {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    SdlWindowBackend();
    ~SdlWindowBackend() override;
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    bool Open(const AppOptions& options) override;
    bool PollEvents() override;
    double NextFrameSeconds() override;
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;
    void Close() override;
    bool IsHeadless() const override { return false; }

    // Called by the world's WindowFrameSystem.
    void BeginDeveloperFrame();
    // Starts the developer windows (Dear ImGui) on first use; false when they cannot be drawn.
    bool BeginDeveloperWindows() { return imgui_.BeginWindows(); }
    void DrawFrame();

    GlRenderer* Renderer() const { return renderer_.get(); }
    SDL_Window* Window() const { return window_; }

private:
    void Resized();
    void AttachToWorld();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    std::shared_ptr<OpenAlAudioBackend> audio_;
    ImGuiLayer imgui_;
    SdlInput input_;
    int drawableWidth_ = kWidth;
    int drawableHeight_ = kHeight;
    float pixelsPerPoint_ = 1;
    bool fixedStep_ = false;
    std::uint64_t lastCounter_ = 0;
    bool sdlStarted_ = false;
};

}  // namespace engine
