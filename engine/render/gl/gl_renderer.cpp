/*
 * Runs a frame from start to finish: it sizes the target, prepares the interface, draws the
 * cameras through the scene renderer and puts the interface on top. Init must succeed before the
 * first DrawFrame; PresentTo and then FrameHandedOver follow once the frame is complete.
 * FrameBuffer picks between the window and the renderer's own buffer, so the drawing code is the
 * same for both.
 */
#include "engine/render/gl/gl_renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr const char* kFrameTargetSetting = "render.frameTarget";
const SettingDefault kFrameTarget{kFrameTargetSetting, false,
                                  "Frames are drawn into a buffer of the renderer's own and copied onto the window "
                                  "(for drivers that do not keep the window's last frame); false draws straight into the window"};

}  // namespace

bool GlRenderer::DrawsIntoWindow() { return !Settings::GetBool(kFrameTargetSetting); }

// Members are built in the order the class declares them, so the textures, meshes, fonts and
// glyphs exist before the scene and interface renderers that are handed them.
GlRenderer::GlRenderer()
    : contextAlive_(std::make_shared<bool>(true)),
      textures_(contextAlive_),
      glyphs_(fonts_),
      scene_(meshes_, textures_),
      ui_(textures_, fonts_, glyphs_) {}

GlRenderer::~GlRenderer() {
    // Another renderer may have become the current device since; that one must stay set.
    if (RenderDevice::Current() == this) RenderDevice::SetCurrent(nullptr);
    if (frameInFlight_) glDeleteSync(frameInFlight_);
    // Dropped while contextAlive_ still holds true, since this texture goes before the context
    // does.
    frame_.reset();
    // Textures that outlive the renderer must not reach for a context that is about to go.
    *contextAlive_ = false;
}

bool GlRenderer::Init(int width, int height) {
    if (!scene_.Init() || !ui_.Init()) return false;
    // Must come before Resize, which makes a frame buffer only when this is false. The setting is
    // not read again for later frames.
    intoWindow_ = DrawsIntoWindow();
    Resize(width, height);
    return true;
}

void GlRenderer::Resize(int width, int height) {
    // A minimised window of 0 x 0 becomes 1 x 1. A frameWidth_ of 0 therefore means that Init has
    // not got this far, which ReadPixels relies on.
    frameWidth_ = width = std::max(width, 1);
    frameHeight_ = height = std::max(height, 1);
    if (intoWindow_ || (frame_ && frame_->Width() == width && frame_->Height() == height)) return;
    frame_ = std::make_unique<RenderTexture>(width, height, 24);
    frame_->SetName("Frame");
    textures_.Target(*frame_);
}

void GlRenderer::BindFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, FrameBuffer());
    glViewport(0, 0, frameWidth_, frameHeight_);
}

void GlRenderer::DrawCamera(Camera& camera) {
    if (RenderTexture* target = camera.targetTexture.Get()) {
        glBindFramebuffer(GL_FRAMEBUFFER, textures_.Target(*target)->framebuffer);
        scene_.Draw(camera, target->Width(), target->Height());
    } else {
        BindFrame();
        scene_.Draw(camera, frameWidth_, frameHeight_);
    }
    // The scene renderer starts its counts afresh with each Draw, so they are summed here over the
    // cameras of a frame.
    drawCount_ += scene_.LastDrawCount();
    triangleCount_ += scene_.LastTriangleCount();
    shadowCasterCount_ += scene_.LastShadowCasterCount();
    shadowMapCount_ += scene_.LastShadowMapCount();
    shadowTriangleCount_ += scene_.LastShadowTriangleCount();
}

namespace {

// Whether the first camera into the frame fills it and clears all of it itself: then clearing
// the frame first would only be done twice (on a software rasteriser, a pass over every pixel).
bool FirstCameraClearsTheFrame(const std::vector<Camera*>& cameras, int width, int height) {
    for (Camera* camera : cameras) {
        if (camera->targetTexture.Get()) continue;
        Rect pixels = camera->PixelRect();
        // Half a pixel of slack absorbs rounding: in a frame 1280 wide, a right edge at 1279.6
        // still fills it and one at 1279.4 does not.
        bool fills = pixels.x <= 0.5f && pixels.y <= 0.5f && pixels.XMax() >= width - 0.5f && pixels.YMax() >= height - 0.5f;
        return fills && (camera->clearFlags == CameraClearFlags::Skybox || camera->clearFlags == CameraClearFlags::SolidColor);
    }
    return false;
}

}  // namespace

void GlRenderer::DrawFrame(int width, int height) {
    Resize(width, height);
    drawCount_ = 0;
    triangleCount_ = 0;
    shadowCasterCount_ = 0;
    shadowMapCount_ = 0;
    shadowTriangleCount_ = 0;
    // Comes before the cameras because CoversScreen decides below which of them draw.
    ui_.Prepare(frameWidth_, frameHeight_);
    // An opaque interface over the whole frame hides the frame's clear and cameras (cameras into
    // textures still draw: the interface may show those).
    const bool hidden = ui_.CoversScreen();
    BindFrame();
    // glClear obeys both the scissor box and the depth mask; left as earlier drawing set them,
    // they could keep part of the old frame.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    const std::vector<Camera*> cameras = Camera::AllCameras();
    if (!hidden && !FirstCameraClearsTheFrame(cameras, frameWidth_, frameHeight_))
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* camera : cameras)
        if (!hidden || camera->targetTexture.Get()) DrawCamera(*camera);
    // A camera may have left its texture bound, and the scene renderer leaves the scissor test on
    // with its own rectangle.
    BindFrame();
    glDisable(GL_SCISSOR_TEST);
    ui_.Draw(frameWidth_, frameHeight_);
    // At 60 frames a second this is every two seconds.
    if (++framesSincePurge_ >= 120) {
        framesSincePurge_ = 0;
        meshes_.Purge();
    }
    GlProgram::ReleaseCompilerIfUsed();
}

void GlRenderer::PresentTo(GLuint framebuffer, int width, int height) {
    // Drawn into the window already: nothing to copy there.
    if (!(intoWindow_ && framebuffer == 0)) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, FrameBuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        // The scissor box clips blits too.
        glDisable(GL_SCISSOR_TEST);
        // Only colour is copied. When the sizes differ the image is stretched without smoothing:
        // from 1280 x 720 to 2560 x 1440, each pixel becomes a 2 x 2 block.
        glBlitFramebuffer(0, 0, frameWidth_, frameHeight_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

// Waits on the fence of the frame before, not on the one just placed: handing over frame 5 waits
// for frame 4 and keeps 5's fence for the next call. The first call has nothing to wait for.
void GlRenderer::FrameHandedOver() {
    GLsync handed = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    if (frameInFlight_) {
        // A second at most: a wedged driver must not hang the game.
        glClientWaitSync(frameInFlight_, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000);
        glDeleteSync(frameInFlight_);
    }
    frameInFlight_ = handed;
}

// Without intoWindow_, frame_ must exist, so Resize has to have run.
GLuint GlRenderer::FrameBuffer() { return intoWindow_ ? 0 : textures_.Target(*frame_)->framebuffer; }

// Can be called while something else is being drawn, so the caller's framebuffer is bound again
// afterwards. Viewport and scissor stay as the camera set them.
void GlRenderer::RenderCamera(Camera& camera) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    DrawCamera(camera);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

bool GlRenderer::ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0) return false;
    if (!source && frameWidth_ == 0) return false;
    // Errors left by earlier calls are drained, so that the check at the end speaks only for this
    // read.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source ? textures_.Target(*source)->framebuffer : FrameBuffer());
    std::vector<std::uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    rgba.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // GL gives the bottom row first and the result starts with the top one: with a height of 3,
    // rows 0, 1, 2 come from 2, 1, 0.
    for (int r = 0; r < height; ++r)
        std::copy_n(bottomUp.begin() + static_cast<long>((height - 1 - r) * row), row, rgba.begin() + static_cast<long>(r * row));
    // By now rgba has been overwritten even if the read failed, so only the return value tells
    // whether it holds the picture.
    return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
