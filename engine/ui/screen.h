#pragma once

namespace engine {

// The size of the game's screen in pixels, as user-interface layout and gameplay code read it.
// The window backend sets it when the window opens or resizes; headless runs keep 1280x720.
struct Screen {
    static inline int width = 1280;
    static inline int height = 720;

    // Sizes below one pixel are raised to one, so scales and aspect ratios stay finite.
    static void SetSize(int newWidth, int newHeight) {
        width = newWidth < 1 ? 1 : newWidth;
        height = newHeight < 1 ? 1 : newHeight;
    }
};

}  // namespace engine
