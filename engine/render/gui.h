#pragma once
#include <functional>
#include <string>

#include "engine/math/rect.h"

namespace engine {

// Immediate-mode controls for developer windows and overlays, called from OnGUI every frame.
// Rects are screen pixels from the top left, as immediate-mode layouts are written; inside a
// Window they are relative to its content. The window draws them with Dear ImGui over everything
// else; headless they draw nothing, buttons are never pressed and values come back unchanged.
class Gui {
public:
    static void Label(Rect rect, const std::string& text);
    static bool Button(Rect rect, const std::string& text);
    // True on every frame the button is held down.
    static bool RepeatButton(Rect rect, const std::string& text);
    // The new state: flipped on the frame it is clicked.
    static bool Toggle(Rect rect, bool value, const std::string& text);
    static float HorizontalSlider(Rect rect, float value, float min, float max);
    // A window the player can move; `contents` draws its controls. Returns where it is now.
    static Rect Window(int id, Rect rect, const std::function<void(int id)>& contents, const std::string& title);

    // What draws the controls (the window's developer interface); none headless.
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Label(Rect rect, const std::string& text) = 0;
        virtual bool Button(Rect rect, const std::string& text) = 0;
        virtual bool RepeatButton(Rect rect, const std::string& text) = 0;
        virtual bool Toggle(Rect rect, bool value, const std::string& text) = 0;
        virtual float HorizontalSlider(Rect rect, float value, float min, float max) = 0;
        virtual Rect Window(int id, Rect rect, const std::function<void(int)>& contents, const std::string& title) = 0;
    };
    static void SetBackend(Backend* backend);
};

}  // namespace engine
