#include "engine/render/gl/gl_textures.h"

#include "engine/assets/texture.h"
#include "engine/core/log.h"
#include "engine/render/render_texture.h"

namespace engine {

GlTextures::GlTextures(std::shared_ptr<bool> contextAlive) : contextAlive_(std::move(contextAlive)) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

GlTextures::~GlTextures() { glDeleteTextures(1, &white_); }

std::shared_ptr<GlTexture> GlTextures::Make() {
    std::weak_ptr<bool> alive = contextAlive_;
    return std::shared_ptr<GlTexture>(new GlTexture, [alive](GlTexture* t) {
        auto flag = alive.lock();
        if (flag && *flag) {
            if (t->framebuffer) glDeleteFramebuffers(1, &t->framebuffer);
            if (t->depth) glDeleteRenderbuffers(1, &t->depth);
            if (t->texture) glDeleteTextures(1, &t->texture);
        }
        delete t;
    });
}

GlTexture* GlTextures::Get(Texture2D* texture) {
    if (!texture) return nullptr;
    if (auto* target = dynamic_cast<RenderTexture*>(texture)) return Target(*target);
    if (texture->Width() <= 0 || texture->Height() <= 0 ||
        texture->Pixels().size() != static_cast<size_t>(texture->Width()) * texture->Height() * 4)
        return nullptr;
    auto* gl = static_cast<GlTexture*>(texture->rendererData.get());
    if (!gl) {
        auto made = Make();
        gl = made.get();
        texture->rendererData = made;
        glGenTextures(1, &gl->texture);
    }
    if (gl->version == texture->Version()) return gl;
    glBindTexture(GL_TEXTURE_2D, gl->texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->Pixels().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    gl->width = texture->Width();
    gl->height = texture->Height();
    gl->version = texture->Version();
    return gl;
}

GlTexture* GlTextures::Target(RenderTexture& target) {
    auto* gl = static_cast<GlTexture*>(target.rendererData.get());
    if (gl && gl->width == target.Width() && gl->height == target.Height()) return gl;
    auto made = Make();
    gl = made.get();
    target.rendererData = made;
    gl->width = target.Width();
    gl->height = target.Height();
    gl->bottomUp = true;
    glGenTextures(1, &gl->texture);
    glBindTexture(GL_TEXTURE_2D, gl->texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, gl->width, gl->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &gl->framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gl->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gl->texture, 0);
    if (target.Depth() >= 16) {
        glGenRenderbuffers(1, &gl->depth);
        glBindRenderbuffer(GL_RENDERBUFFER, gl->depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, gl->width, gl->height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gl->depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("Render texture " + target.Name() + " (" + std::to_string(gl->width) + "x" +
                   std::to_string(gl->height) + ") could not be made");
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return gl;
}

}  // namespace engine
