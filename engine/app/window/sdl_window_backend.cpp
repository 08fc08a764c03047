/*
 * Runs the game in an SDL window: Open creates the OpenGL context, renderer and sound, and points
 * the engine's static services at them. PollEvents ties the window to the current world and hands
 * each event to ImGui first, then to the game's input. During the frame the world's
 * WindowFrameSystem calls BeginDeveloperFrame and DrawFrame; Present then puts the result on the
 * window. Close takes everything down in order of dependence and also serves a failed Open and the
 * destructor, so it checks what was really made.
 */
#include "engine/app/window/sdl_window_backend.h"

#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/app/application.h"
#include "engine/app/window/window_frame_system.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/openal/openal_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "engine/device/screen_sleep.h"
#include "engine/device/url_opener.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/image_conversion.h"
#include "engine/ui/clipboard.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

constexpr const char* kOpenLinksSetting = "device.openLinksOnDesktop";
const SettingDefault kOpenLinks{kOpenLinksSetting, true,
                                "Links (store pages, web pages) open in the desktop's browser; false only logs them"};

// Keeps the OpenGL driver (Mesa's dri module) loaded once a window used it. Closing a window would
// unload it with memory it still holds, and the next window (tests open many) would load it again.
void PinGraphicsDriver() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // RTLD_NOLOAD touches only a library that is already loaded, and RTLD_NODELETE marks
            // it to stay for the life of the process. The handle is not needed again.
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/")) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            // Zero keeps the walk over the loaded libraries going.
            return 0;
        },
        nullptr);
}

}  // namespace

// Defined here because the header only declares GlRenderer, and the unique_ptr member needs the
// full type to destroy it.
SdlWindowBackend::SdlWindowBackend() = default;

SdlWindowBackend::~SdlWindowBackend() { Close(); }

// Once SDL has started, a failure goes through Close before false is returned. Missing sound is
// not a failure: the window then opens without it.
bool SdlWindowBackend::Open(const AppOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("The window could not start SDL: ") + SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    // SDL keeps the screen saver off from start-up; the game decides through ScreenSleep instead.
    ScreenSleep::SetBackend([](int timeout) {
        if (timeout == ScreenSleep::kNeverSleep) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    });
    // The attributes must be set before the window is created, since SDL picks its pixel format
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Frames drawn into the renderer's own buffer and copied onto the window need no depth buffer
    // in the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, GlRenderer::DrawsIntoWindow() ? 24 : 0);
    window_ = SDL_CreateWindow("Missions", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // The order of the tests matters: the GL version, 33 for 3.3, can be asked only with a current
    // context, which SDL_GL_CreateContext leaves behind when it succeeds.
    if (!window_ || !context_ || epoxy_gl_version() < 33) {
        Log::Error(std::string("The window could not get an OpenGL 3.3 context (video driver ") +
                   (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none") + "): " + SDL_GetError());
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // The driver is loaded by now, as creating the context brought it in; earlier there would be
    // nothing to pin.
    PinGraphicsDriver();
    SDL_GL_SetSwapInterval(1);
    // The renderer is sized from the real drawable, which on a high-density display can be larger
    // than the size asked for.
    Resized();
    renderer_ = std::make_unique<GlRenderer>();
    if (!renderer_->Init(drawableWidth_, drawableHeight_)) {
        Close();
        return false;
    }
    RenderDevice::SetCurrent(renderer_.get());
    std::string font = options.contentDir + "/Resources/Fonts/DejaVuSans.ttf";
    // The error_code overload reports a bad path as false instead of throwing; the empty name then
    // selects ImGui's own font.
    std::error_code error;
    imgui_.Init(window_, context_, std::filesystem::is_regular_file(font, error) ? font : std::string());
    // The measurer captures this object, so Close must clear it before the renderer goes.
    Text::SetMeasurer([this](const std::string& text, int fontSize) {
        return renderer_ ? renderer_->Fonts().Measure(text, fontSize) : Vector2{};
    });
    // Links go to the desktop's browser or store handler unless a run (a window test) says not to.
    if (Settings::GetBool(kOpenLinksSetting))
        UrlOpener::SetBackend([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    Clipboard::SetBackend([](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
                          [] {
                              // SDL allocates the text, so it is copied and then released with
                              // SDL_free.
                              char* text = SDL_GetClipboardText();
                              std::string copy = text ? text : "";
                              SDL_free(text);
                              return copy;
                          });
    audio_ = OpenAlAudioBackend::Open();
    if (audio_) AudioSystem::SetBackend(audio_);
    // Both parts are needed for the fixed step: a run time of zero or more and a screenshot path.
    fixedStep_ = options.seconds >= 0 && !options.screenshot.empty();
    lastCounter_ = 0;
    Log::Info(std::string("Window ") + std::to_string(drawableWidth_) + "x" + std::to_string(drawableHeight_) + " on " +
              SDL_GetCurrentVideoDriver() + ", " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

// Keeps the drawable size at 1 or more, so later divisions and buffers do not meet zero. The scale
// is pixels over points: 2560 pixels on a window 1280 wide give 2.
void SdlWindowBackend::Resized() {
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    drawableWidth_ = std::max(drawableWidth_, 1);
    drawableHeight_ = std::max(drawableHeight_, 1);
    pixelsPerPoint_ = windowWidth > 0 ? static_cast<float>(drawableWidth_) / windowWidth : 1.0f;
    Screen::SetSize(drawableWidth_, drawableHeight_);
}

// Repeated at every PollEvents, so a world created after the window opened, or in place of
// another, is attached too.
void SdlWindowBackend::AttachToWorld() {
    if (!World::Exists()) return;
    World::Current().Extension<WindowFrameSystem>().Attach(this);
    // OnGUI and the overlay are recorded by the user interface's turn, which every window frame needs.
    UISystem::Current();
}

// A quit request does not cut the loop short: the rest of the queue is still handled before false
// is returned.
bool SdlWindowBackend::PollEvents() {
    AttachToWorld();
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        imgui_.ProcessEvent(event);
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: Resized(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (World::Exists()) World::Current().SendApplicationFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_RESTORED:
                    if (World::Exists()) World::Current().SendApplicationPause(event.window.event == SDL_WINDOWEVENT_MINIMIZED);
                    break;
                default: break;
            }
        }
        // Comes after the resize handling, so positions are converted with the current size. The
        // two flags are asked anew for each event.
        input_.Handle(event, pixelsPerPoint_, drawableWidth_, drawableHeight_, imgui_.WantsPointer(), imgui_.WantsKeys());
    }
    return open;
}

// The first call has no earlier counter to compare with and gives 1/60 s. Later calls give the
// time since the previous one, cut to a quarter second: a 2 s stall counts as 0.25.
double SdlWindowBackend::NextFrameSeconds() {
    constexpr double kStep = 1.0 / 60.0;
    if (fixedStep_) return kStep;
    std::uint64_t now = SDL_GetPerformanceCounter();
    double seconds = lastCounter_ ? static_cast<double>(now - lastCounter_) / SDL_GetPerformanceFrequency() : kStep;
    lastCounter_ = now;
    // A stall (a dragged window, a debugger) is not played back as one long frame.
    return std::min(seconds, 0.25);
}

void SdlWindowBackend::BeginDeveloperFrame() { imgui_.NewFrame(); }

void SdlWindowBackend::DrawFrame() {
    if (!renderer_) return;
    renderer_->DrawFrame(drawableWidth_, drawableHeight_);
    // ImGui goes last so that its windows lie over the world and the interface.
    imgui_.Render();
}

void SdlWindowBackend::Present() {
    if (!renderer_) return;
    // Framebuffer 0 is the window's own; it has to be filled before the swap shows it.
    renderer_->PresentTo(0, drawableWidth_, drawableHeight_);
    SDL_GL_SwapWindow(window_);
    renderer_->FrameHandedOver();
}

bool SdlWindowBackend::SaveScreenshot(const std::string& path) {
    if (!renderer_) return false;
    // The picture takes the renderer's frame size, which need not be asked from the window.
    Texture2D shot(renderer_->FrameWidth(), renderer_->FrameHeight());
    if (!renderer_->ReadPixels(nullptr, 0, 0, shot.Width(), shot.Height(), shot.Pixels())) return false;
    // The picture is the screen: fully opaque whatever blending left in the alpha channel.
    for (size_t i = 3; i < shot.Pixels().size(); i += 4) shot.Pixels()[i] = 255;
    bool png = path.find("png") != std::string::npos;
    auto bytes = png ? ImageConversion::EncodeToPNG(shot) : ImageConversion::EncodeToJPG(shot, 95);
    if (bytes.empty() || !ImageConversion::WriteFile(path, bytes)) return false;
    Log::Info("Screenshot saved to " + path);
    return true;
}

// Each part is guarded by the member it clears, so a second call finds nothing left to release.
void SdlWindowBackend::Close() {
    if (World::Exists()) World::Current().Extension<WindowFrameSystem>().Attach(nullptr);
    if (audio_) {
        // The audio system lets go of the backend before this owner does.
        AudioSystem::SetBackend(nullptr);
        audio_.reset();
    }
    if (context_) {
        Text::SetMeasurer({});
        Clipboard::SetBackend({}, {});
        UrlOpener::SetBackend({});
        // ImGui and the renderer hold OpenGL objects, so they must go while the context still
        // exists. The context goes before its window, and SDL itself last.
        imgui_.Shutdown();
        if (RenderDevice::Current() == renderer_.get()) RenderDevice::SetCurrent(nullptr);
        renderer_.reset();
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (sdlStarted_) {
        ScreenSleep::SetBackend({});
        SDL_Quit();
        sdlStarted_ = false;
    }
}

}  // namespace engine
