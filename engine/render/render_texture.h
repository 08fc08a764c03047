#pragma once
#include "engine/assets/texture.h"
#include "engine/core/ref.h"

namespace engine {

// A texture cameras draw into (Camera::targetTexture), with a depth buffer when `depth` is 16 or
// more bits. It can stand wherever a texture is drawn (materials, raw images): the renderer uses
// the picture on the graphics card, not the pixels in memory, which ScreenCapture::ReadPixels
// fetches while it is the active target. Content: Resources/PATH.rendertexture.json,
// {"width": 512, "height": 512, "depth": 24}.
class RenderTexture : public Texture2D {
public:
    RenderTexture(int width, int height, int depth = 24);

    int Depth() const { return depth_; }

    // The target that ReadPixels reads from; none reads the frame being drawn.
    static RenderTexture* Active();
    static void SetActive(RenderTexture* texture);
    // Frees the picture on the graphics card (it is made again when next drawn into).
    void Release() { rendererData.reset(); }

private:
    int depth_;
};

}  // namespace engine
