/*
 * Keeps the text in memory until backend functions are installed, then passes reads and writes to
 * them.
 */
#include "engine/ui/clipboard.h"

namespace engine {
namespace {

struct ClipboardState {
    std::string text;
    Clipboard::Setter setter;
    Clipboard::Getter getter;
};

ClipboardState& State() {
    // Built on first use, so callers running during static initialisation still find it
    // constructed.
    static ClipboardState state;
    return state;
}

}  // namespace

void Clipboard::SetText(const std::string& text) {
    auto& s = State();
    if (s.setter) s.setter(text);
    else s.text = text;
}

std::string Clipboard::GetText() {
    auto& s = State();
    return s.getter ? s.getter() : s.text;
}

void Clipboard::SetBackend(Setter setter, Getter getter) {
    auto& s = State();
    s.setter = std::move(setter);
    s.getter = std::move(getter);
}

}  // namespace engine
