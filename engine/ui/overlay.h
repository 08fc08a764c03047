#pragma once
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

// One immediate-mode drawing: a rectangle of colour over everything, in screen pixels from the
// bottom left.
struct OverlayCommand {
    Rect screenRect;
    Color color;
};

// Immediate-mode drawing over the whole frame, for full-screen fades. Valid inside OnGUI (the UI
// system runs OnGUI in its render phase); each frame's commands replace the last frame's, so the
// renderer (and, headless, a test) reads what the last frame drew.
class Overlay {
public:
    // Fills the screen with `color` (alpha blends); a call outside OnGUI logs and is ignored.
    static void FillScreen(Color color);
    static const std::vector<OverlayCommand>& Commands();
    // The colour of the last full-screen fill of the last frame, transparent when there was none.
    static Color LastFill();

    // For the UI system around OnGUI.
    static void BeginGUI();
    static void EndGUI();
};

}  // namespace engine
