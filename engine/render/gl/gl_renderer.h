#pragma once
#include <epoxy/gl.h>

#include <memory>

#include "engine/render/gl/font_library.h"
#include "engine/render/gl/gl_glyph_atlas.h"
#include "engine/render/gl/gl_meshes.h"
#include "engine/render/gl/gl_scene_renderer.h"
#include "engine/render/gl/gl_textures.h"
#include "engine/render/gl/gl_ui_renderer.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"

namespace engine {

// The OpenGL 3.3 renderer of the window: each frame it draws the world's cameras in depth order
// (each into its target texture or its part of the frame), the user interface over them and the
// overlay last. The frame stays readable after it is shown (screen captures, screenshots). By
// default it is drawn straight into the window's back buffer, which Mesa's drivers keep after the
// swap; with `render.frameTarget` it goes into a frame buffer of the renderer's own that is copied
// onto the window, for drivers that do not keep it. Needs a current GL context.
class GlRenderer : public RenderDevice {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Whether frames go straight into the window (then the window needs a depth buffer of its
    // own), as the settings say; read before the window is made.
    static bool DrawsIntoWindow();

    // False (and a log line) when the shaders do not build.
    bool Init(int width, int height);
    // Draws the current world's frame at `width` x `height`; the frame buffer stays bound, for
    // whatever draws over it next (developer windows).
    void DrawFrame(int width, int height);
    // Copies the last frame onto `framebuffer` (the window's is 0) of `width` x `height`.
    void PresentTo(GLuint framebuffer, int width, int height);
    // After the frame went to the window. Its drawing may still run while the next frame is made
    // (on a software rasteriser that is most of a frame's work), but only one frame's: input and
    // what shows stay at most a frame apart, and nothing piles up.
    void FrameHandedOver();
    void BindFrame();
    int FrameWidth() const { return frameWidth_; }
    int FrameHeight() const { return frameHeight_; }
    FontLibrary& Fonts() { return fonts_; }
    int LastDrawCount() const { return drawCount_; }
    int LastTriangleCount() const { return triangleCount_; }
    int LastShadowCasterCount() const { return shadowCasterCount_; }
    int LastShadowMapCount() const { return shadowMapCount_; }
    int LastShadowTriangleCount() const { return shadowTriangleCount_; }
    int LastUiDrawCalls() const { return ui_.LastDrawCalls(); }

    void RenderCamera(Camera& camera) override;
    bool ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::vector<std::uint8_t>& rgba) override;

private:
    void Resize(int width, int height);
    // The frame buffer object the frame is drawn into (the window's is 0).
    GLuint FrameBuffer();
    // Binds the camera's target (or the frame) and draws it.
    void DrawCamera(Camera& camera);

    std::shared_ptr<bool> contextAlive_;
    GlTextures textures_;
    GlMeshes meshes_;
    FontLibrary fonts_;
    GlGlyphAtlas glyphs_;
    GlSceneRenderer scene_;
    GlUiRenderer ui_;
    bool intoWindow_ = true;
    GLsync frameInFlight_ = nullptr;
    // The frame's own buffer, when frames do not go straight into the window.
    std::unique_ptr<RenderTexture> frame_;
    int frameWidth_ = 0, frameHeight_ = 0;
    int drawCount_ = 0;
    int triangleCount_ = 0;
    int shadowCasterCount_ = 0;
    int shadowMapCount_ = 0;
    int shadowTriangleCount_ = 0;
    int framesSincePurge_ = 0;
};

}  // namespace engine
