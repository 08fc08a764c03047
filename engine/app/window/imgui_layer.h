#pragma once
#include <SDL2/SDL.h>

#include <string>

#include "engine/render/gui.h"

namespace engine {

// Dear ImGui over the frame: it takes the window's events, opens a frame before OnGUI runs and
// draws last. It is also what draws the engine's immediate-mode controls (Gui): loose controls
// become borderless ImGui windows of their own, so only the controls take the mouse.
class ImGuiLayer : public Gui::Backend {
public:
    ImGuiLayer() = default;
    ~ImGuiLayer() override;
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // `fontFile` may be empty (ImGui's own font). False and a log line when it cannot start.
    bool Init(SDL_Window* window, SDL_GLContext context, const std::string& fontFile);
    void Shutdown();
    void ProcessEvent(const SDL_Event& event);
    void NewFrame();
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

    bool initialised_ = false;
    bool inFrame_ = false;
    int controls_ = 0;
    int windowDepth_ = 0;
};

}  // namespace engine
