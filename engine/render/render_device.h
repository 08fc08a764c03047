#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class RenderTexture;

// What draws: the window's OpenGL renderer plugs itself in here while it runs, so that engine
// and game code (which never see OpenGL) can render a camera at once or read pixels back.
// Headless there is none.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    // Draws one camera into its target texture (or its rect of the frame) now.
    virtual void RenderCamera(Camera& camera) = 0;
    // RGBA rows from the top, `width` x `height` from (x, y) (pixels from the bottom left) of
    // `source`, or of the frame being drawn when none. False when it cannot be read.
    virtual bool ReadPixels(RenderTexture* source, int x, int y, int width, int height,
                            std::vector<std::uint8_t>& rgba) = 0;

    static RenderDevice* Current();
    static void SetCurrent(RenderDevice* device);
};

}  // namespace engine
