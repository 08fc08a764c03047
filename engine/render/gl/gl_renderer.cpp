#include "engine/render/gl/gl_renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace engine {

GlRenderer::GlRenderer()
    : contextAlive_(std::make_shared<bool>(true)),
      textures_(contextAlive_),
      glyphs_(fonts_),
      scene_(meshes_, textures_),
      ui_(textures_, fonts_, glyphs_) {}

GlRenderer::~GlRenderer() {
    if (RenderDevice::Current() == this) RenderDevice::SetCurrent(nullptr);
    frame_.reset();
    // Textures that outlive the renderer must not reach for a context that is about to go.
    *contextAlive_ = false;
}

bool GlRenderer::Init(int width, int height) {
    if (!scene_.Init() || !ui_.Init()) return false;
    Resize(width, height);
    return true;
}

void GlRenderer::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (frame_ && frame_->Width() == width && frame_->Height() == height) return;
    frame_ = std::make_unique<RenderTexture>(width, height, 24);
    frame_->SetName("Frame");
    textures_.Target(*frame_);
}

void GlRenderer::BindFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, textures_.Target(*frame_)->framebuffer);
    glViewport(0, 0, frame_->Width(), frame_->Height());
}

void GlRenderer::DrawCamera(Camera& camera) {
    if (RenderTexture* target = camera.targetTexture.Get()) {
        glBindFramebuffer(GL_FRAMEBUFFER, textures_.Target(*target)->framebuffer);
        scene_.Draw(camera, target->Width(), target->Height());
    } else {
        BindFrame();
        scene_.Draw(camera, frame_->Width(), frame_->Height());
    }
    drawCount_ += scene_.LastDrawCount();
}

void GlRenderer::DrawFrame(int width, int height) {
    Resize(width, height);
    drawCount_ = 0;
    BindFrame();
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* camera : Camera::AllCameras()) DrawCamera(*camera);
    BindFrame();
    glDisable(GL_SCISSOR_TEST);
    ui_.Draw(frame_->Width(), frame_->Height());
    if (++framesSincePurge_ >= 120) {
        framesSincePurge_ = 0;
        meshes_.Purge();
    }
}

void GlRenderer::PresentTo(GLuint framebuffer, int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, textures_.Target(*frame_)->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, frame_->Width(), frame_->Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void GlRenderer::RenderCamera(Camera& camera) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    DrawCamera(camera);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

bool GlRenderer::ReadPixels(RenderTexture* source, int x, int y, int width, int height, std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0) return false;
    RenderTexture* from = source ? source : frame_.get();
    if (!from) return false;
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, textures_.Target(*from)->framebuffer);
    std::vector<std::uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    rgba.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int r = 0; r < height; ++r)
        std::copy_n(bottomUp.begin() + static_cast<long>((height - 1 - r) * row), row, rgba.begin() + static_cast<long>(r * row));
    return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
