#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/gl/gl_program.h"

namespace engine {

class FontLibrary;
class GlGlyphAtlas;
class GlTextures;
class Image;
class RawImage;
class Text;
struct UIDrawItem;

// Draws the user interface over the frame in canvas order (images: simple, sliced, tiled and
// filled; raw images; texts with their colour runs), then the immediate-mode overlay. Quads are
// gathered into one buffer and drawn in as few calls as texture and clipping changes allow.
class GlUiRenderer {
public:
    GlUiRenderer(GlTextures& textures, FontLibrary& fonts, GlGlyphAtlas& glyphs)
        : textures_(textures), fonts_(fonts), glyphs_(glyphs) {}
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    bool Init();
    // Into the bound framebuffer of `width` x `height` pixels.
    void Draw(int width, int height);

    // Texture coordinates of a quad's left, right, bottom and top edges.
    struct Uv {
        float left, right, bottom, top;
    };

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    struct Batch {
        GLuint texture;
        bool alphaOnly;
        bool clipped;
        Rect clip;
        GLsizei first, count;
    };

    void Quad(Rect screen, Uv uv, Color color);
    void Fan(Vector2 centre, const std::vector<Vector2>& rim, Rect screen, Uv uv, Color color);
    void Use(GLuint texture, bool alphaOnly, const UIDrawItem& item);
    void DrawImage(Image& image, const UIDrawItem& item);
    void DrawSliced(Rect screen, Uv uv, Vector4 border, Vector2 texturePixels, float pixelScale, Color color);
    void DrawTiled(Rect screen, Uv uv, Vector2 tile, Color color);
    void DrawRadial(Image& image, Rect screen, Uv uv, Color color);
    void DrawRawImage(RawImage& image, const UIDrawItem& item);
    void DrawText(Text& text, const UIDrawItem& item);
    void Flush(int width, int height);

    GlTextures& textures_;
    FontLibrary& fonts_;
    GlGlyphAtlas& glyphs_;
    GlProgram program_;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, clampSampler_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
