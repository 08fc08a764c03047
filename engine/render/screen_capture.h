#pragma once
#include <memory>
#include <string>

#include "engine/assets/texture.h"
#include "engine/math/rect.h"

namespace engine {

// Pictures of what was drawn. Read in an end-of-frame routine (after WaitForEndOfFrame) to get
// the whole frame; headless the frame is black.
class ScreenCapture {
public:
    // The frame as a new texture of the screen's size.
    static std::unique_ptr<Texture2D> CaptureScreenshotAsTexture();
    // Saves the frame: PNG when the path contains "png", JPEG otherwise. False (and a log line)
    // when it cannot be written.
    static bool CaptureScreenshot(const std::string& path);
    // Copies `source` (pixels from the bottom left of the active render texture, or of the frame)
    // into `into` at (destX, destY) from its bottom left; the parts outside either are left
    // alone. Call Apply() on the texture afterwards, as with any pixel change.
    static void ReadPixels(Texture2D& into, Rect source, int destX, int destY);
};

}  // namespace engine
