#pragma once
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

// One immediate-mode drawing over everything, in screen pixels from the bottom left: a texture
// stretched over the rectangle and tinted by `color`, or a plain fill of `color` without one.
struct OverlayCommand {
    Rect screenRect;
    Color color;
    Ref<Texture2D> texture;
};

// Immediate-mode drawing over the whole frame, for full-screen fades and covers. Valid inside OnGUI (the UI
// system runs OnGUI in its render phase); each frame's commands replace the last frame's, so the
// renderer (and, headless, a test) reads what the last frame drew.
class Overlay {
public:
    // Fills the screen with `color` (alpha blends); a call outside OnGUI logs and is ignored.
    static void FillScreen(Color color);
    // Draws `texture` stretched over `screenRect`, tinted by `color` (white with an alpha fades it);
    // no texture fills the rectangle with `color`. Outside OnGUI it is ignored like FillScreen.
    static void DrawTexture(Rect screenRect, Texture2D* texture, Color color);
    static const std::vector<OverlayCommand>& Commands();
    // The colour of the last full-screen fill of the last frame, transparent when there was none.
    static Color LastFill();

    // For the UI system around OnGUI.
    static void BeginGUI();
    static void EndGUI();
};

}  // namespace engine
