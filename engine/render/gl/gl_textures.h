#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"

namespace engine {

class Texture2D;
class RenderTexture;

// The graphics card's copy of a texture, kept in Texture2D::rendererData. Render textures also
// own a framebuffer (with a depth buffer when asked for) whose colour is `texture`.
struct GlTexture {
    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
    std::uint64_t version = 0;
    bool bottomUp = false;  // rows as OpenGL draws them; uploaded pictures keep theirs from the top
    // Uploaded pictures only: every pixel fully opaque.
    bool opaque = false;
    // Uploaded pictures of one colour per row (or, when `bandsAcross`, per column), such as
    // gradients, so the interface can shade them from the vertices instead of sampling the
    // picture: the colours at some texel centres (in upload order, out of `bandTexels`), between
    // which the rest lie on straight lines to within a level. Empty for any other picture.
    struct BandStop {
        int texel;
        Color32 color;
    };
    std::vector<BandStop> bands;
    int bandTexels = 0;
    bool bandsAcross = false;
};

// Uploads textures when they are first drawn and whenever their pixels changed (Apply()).
// Deleting the GL objects waits for the texture's end, and is skipped once the context is gone.
class GlTextures {
public:
    explicit GlTextures(std::shared_ptr<bool> contextAlive);
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // None for a texture without pixels.
    GlTexture* Get(Texture2D* texture);
    // The framebuffer of a render texture, made (or remade at a new size) when needed.
    GlTexture* Target(RenderTexture& target);
    GLuint White() const { return white_; }

private:
    std::shared_ptr<GlTexture> Make();

    std::shared_ptr<bool> contextAlive_;
    GLuint white_ = 0;
};

}  // namespace engine
