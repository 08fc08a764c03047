#pragma once
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/gl/font_library.h"
#include "engine/render/gl/gl_program.h"

namespace engine {

class GlGlyphAtlas;
class GlTextures;
class Image;
class RawImage;
class Text;
struct UIDrawItem;

// Draws the user interface over the frame in canvas order (images: simple, sliced, tiled and
// filled; raw images; texts with their colour runs), then the immediate-mode overlay. Each graphic
// is built in its element's own rect and carried to the screen by the element's whole-hierarchy
// scale and rotation, texts included; what would not show is skipped. Quads are gathered into one buffer and drawn in as few calls as texture and clipping changes allow.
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
    // Draw calls the last Draw made, for tests and figures.
    int LastDrawCalls() const { return lastDrawCalls_; }

    // Texture coordinates of a quad's left, right, bottom and top edges.
    struct Uv {
        float left, right, bottom, top;
    };

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };
    // Where the quads being built land: a point (x, y) is at origin + axisX * x + axisY * y
    // screen pixels.
    struct Frame {
        Vector2 origin;
        Vector2 axisX{1, 0};
        Vector2 axisY{0, 1};
        Vector2 ToScreen(Vector2 p) const { return origin + axisX * p.x + axisY * p.y; }
    };
    struct Batch {
        GLuint texture;
        bool alphaOnly;
        bool clipped;
        Rect clip;
        GLsizei first, count;
    };

    // Quads and fans are given in the current frame's units.
    void Quad(Rect rect, Uv uv, Color color);
    void Fan(Vector2 centre, const std::vector<Vector2>& rim, Rect rect, Uv uv, Color color);
    void Use(GLuint texture, bool alphaOnly, const UIDrawItem& item);
    void DrawImage(Image& image, const UIDrawItem& item);
    void DrawSliced(Rect rect, Uv uv, Vector4 border, Vector2 texturePixels, Color color);
    void DrawTiled(Rect rect, Uv uv, Vector2 tile, Color color);
    void DrawRadial(Image& image, Rect rect, Uv uv, Color color);
    void DrawRawImage(RawImage& image, const UIDrawItem& item);
    void DrawText(Text& text, const UIDrawItem& item);
    void Flush(int width, int height);
    // Plain quads draw from a glyph page's white block: they then share draws with the text.
    void UsePlain(const UIDrawItem& item);
    static Uv PlainUv();
    // The label's glyphs, kept from the last frame while nothing that places them changed.
    const std::vector<PlacedGlyph>& LaidOut(Text& text, Color color, int pixelSize, Vector2 box);
    // Whether anything of the item would show: not transparent, not shrunk away, on screen and
    // inside its clipping.
    static bool Shows(const UIDrawItem& item, int width, int height);

    GlTextures& textures_;
    FontLibrary& fonts_;
    GlGlyphAtlas& glyphs_;
    GlProgram program_;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, clampSampler_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    Frame frame_;
    struct TextLayout {
        std::string text;
        Color color;
        bool rich = false;
        int pixelSize = 0;
        Vector2 box;
        TextAnchor alignment = TextAnchor::UpperLeft;
        std::vector<PlacedGlyph> glyphs;
        std::uint64_t drawn = 0;
    };
    std::unordered_map<const Text*, TextLayout> layouts_;
    std::uint64_t drawNumber_ = 0;
    int lastDrawCalls_ = 0;
};

}  // namespace engine
