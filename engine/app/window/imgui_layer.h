#pragma once
#include <SDL2/SDL.h>

#include <string>

#include "engine/render/gui.h"

namespace engine {

// Dear ImGui over the frame: it takes the window's events, opens a frame before OnGUI runs and
// draws last. It is also what draws the engine's immediate-mode controls (Gui): loose controls
// become borderless ImGui windows of their own, so only the controls take the mouse.
// ImGui itself (its context, font atlas, programs and textures) starts only when something first
// draws with it, the developer console or a control, in the frame that asks: a run that never
// does keeps none of it.
class ImGuiLayer : public Gui::Backend {
public:
    ImGuiLayer() = default;
    ~ImGuiLayer() override;
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // `fontFile` may be empty (ImGui's own font). ImGui starts later, when first drawn with.
    void Init(SDL_Window* window, SDL_GLContext context, const std::string& fontFile);
    void Shutdown();
    void ProcessEvent(const SDL_Event& event);
    // The frame's developer windows may be drawn from here until Render.
    void NewFrame();
    // Starts ImGui on first use and opens its frame; false outside a frame, or (with one log
    // line) when ImGui cannot start.
    bool BeginWindows();
    // Draws the frame's windows into the bound framebuffer; nothing when no frame was begun.
    void Render();
    // Whether the pointer or the keyboard is busy with a developer window (the game then does
    // not get it).
    bool WantsPointer() const;
    bool WantsKeys() const;

    void Label(Rect rect, const std::string& text) override;
    bool Button(Rect rect, const std::string& text) override;
    bool RepeatButton(Rect rect, const std::string& text) override;
    bool Toggle(Rect rect, bool value, const std::string& text) override;
    float HorizontalSlider(Rect rect, float value, float min, float max) override;
    Rect Window(int id, Rect rect, const std::function<void(int)>& contents, const std::string& title) override;

private:
    // Places one control: inside a window at its cursor, else in a borderless window of its own.
    template <typename Draw>
    auto Control(Rect rect, Draw draw);

    bool Start();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::string fontFile_;
    bool registered_ = false;
    bool initialised_ = false;
    bool failed_ = false;
    bool developerFrame_ = false;
    bool inFrame_ = false;
    int controls_ = 0;
    int windowDepth_ = 0;
};

}  // namespace engine
