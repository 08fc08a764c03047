/*
 * Forwards each immediate-mode control to the one backend given to SetBackend, and gives a neutral
 * answer while there is none. The pointer is shared by all callers and not owned here, so whoever
 * sets it keeps it alive while it is in use.
 */
#include "engine/render/gui.h"

namespace engine {
namespace {
Gui::Backend* backend = nullptr;
}

void Gui::SetBackend(Backend* newBackend) { backend = newBackend; }

void Gui::Label(Rect rect, const std::string& text) {
    if (backend) backend->Label(rect, text);
}

bool Gui::Button(Rect rect, const std::string& text) { return backend && backend->Button(rect, text); }

bool Gui::RepeatButton(Rect rect, const std::string& text) { return backend && backend->RepeatButton(rect, text); }

bool Gui::Toggle(Rect rect, bool value, const std::string& text) {
    return backend ? backend->Toggle(rect, value, text) : value;
}

float Gui::HorizontalSlider(Rect rect, float value, float min, float max) {
    return backend ? backend->HorizontalSlider(rect, value, min, max) : value;
}

Rect Gui::Window(int id, Rect rect, const std::function<void(int)>& contents, const std::string& title) {
    if (backend) return backend->Window(id, rect, contents, title);
    // The callback runs without a backend too, its controls taking their own fallbacks.
    if (contents) contents(id);
    return rect;
}

}  // namespace engine
