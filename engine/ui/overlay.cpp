/*
 * Collects the draw commands of one GUI phase in state held by the current world. BeginGUI empties
 * the list and opens it, draw calls append in call order, and EndGUI closes it but keeps the
 * commands readable until the next BeginGUI. Without a world, draws are dropped and the list reads
 * as empty.
 */
#include "engine/ui/overlay.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

struct OverlayState {
    std::vector<OverlayCommand> commands;
    bool inGUI = false;
    // Set at the first rejected call and not cleared here, so a world logs the warning once rather
    // than every frame.
    bool warned = false;
};

OverlayState* State() { return World::Exists() ? &World::Current().Extension<OverlayState>() : nullptr; }

void Push(const char* call, Rect screenRect, Texture2D* texture, Color color) {
    OverlayState* s = State();
    if (!s || !s->inGUI) {
        if (s && !s->warned) Log::Warning(std::string("Overlay: ") + call + " outside OnGUI is ignored");
        if (s) s->warned = true;
        return;
    }
    s->commands.push_back({screenRect, color, Ref<Texture2D>(texture)});
}

}  // namespace

void Overlay::FillScreen(Color color) {
    Push("FillScreen", Rect(0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)), nullptr,
         color);
}

void Overlay::DrawTexture(Rect screenRect, Texture2D* texture, Color color) {
    Push("DrawTexture", screenRect, texture, color);
}

const std::vector<OverlayCommand>& Overlay::Commands() {
    // Gives the returned reference something lasting to bind to when there is no world.
    static const std::vector<OverlayCommand> kNone;
    OverlayState* s = State();
    return s ? s->commands : kNone;
}

Color Overlay::LastFill() {
    const auto& commands = Commands();
    return commands.empty() ? Color::Clear() : commands.back().color;
}

void Overlay::BeginGUI() {
    if (OverlayState* s = State()) {
        s->commands.clear();
        s->inGUI = true;
    }
}

void Overlay::EndGUI() {
    if (OverlayState* s = State()) s->inGUI = false;
}

}  // namespace engine
