#pragma once
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/gl/font_library.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/ui_batch_order.h"

namespace engine {

class GlGlyphAtlas;
class GlTextures;
struct GlGlyph;
struct GlTexture;
class Image;
class RawImage;
class Text;
struct UIDrawItem;

// Draws the user interface over the frame in canvas order (images: simple, sliced, tiled and
// filled; raw images; texts with their colour runs), then the immediate-mode overlay. Each graphic
// is built in its element's own rect and carried to the screen by the element's whole-hierarchy
// scale and rotation, texts included; what would not show is skipped. A software rasteriser pays
// for every pixel of every layer, so each quad asks for no more than it needs: plain colours draw
// without a texture, opaque quads without blending, and pictures of one colour per row or column
// (gradients) as shaded bands; what a later opaque quad hides of a plain or shaded one is cut
// away. Quads are gathered into one buffer, and pieces that share no pixel
// may change places so that those of one state draw together in few calls.
class GlUiRenderer {
public:
    GlUiRenderer(GlTextures& textures, FontLibrary& fonts, GlGlyphAtlas& glyphs)
        : textures_(textures), fonts_(fonts), glyphs_(glyphs) {}
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    bool Init();
    // Gathers the frame's interface for a screen of `width` x `height` pixels...
    void Prepare(int width, int height);
    // ... whether an opaque part of it covers the whole screen (what lies beneath never shows) ...
    bool CoversScreen() const { return coverPiece_ >= 0; }
    // ... and draws it into the bound framebuffer.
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
    // Which program a quad needs: a colour alone, colours shaded across it (bands), a picture
    // tinted, or glyph coverage tinted.
    enum class Fill { Plain, Shaded, Picture, Glyphs };
    struct DrawState {
        Fill fill = Fill::Plain;
        GLuint texture = 0;  // the picture's texture; for glyphs, their atlas page
        // Sampled texel for pixel (glyphs drawn upright at their own size, pictures at theirs):
        // the nearest texel then gives what filtering would, for less work.
        bool nearest = false;
        bool blend = true;
        bool clipped = false;
        Rect clip;
        bool operator==(const DrawState&) const = default;
    };
    // One element's quads of one state, with the screen bounds they cover.
    struct Piece {
        DrawState state;
        int element;
        GLsizei first, count;
        Rect bounds;
    };
    struct Batch {
        DrawState state;
        GLsizei first, count;
    };

    // Quads and fans are given in the current frame's units. A quad's colours are at its
    // bottom-left, bottom-right, top-right and top-left corners.
    void Quad(Rect rect, Uv uv, Color color) { Quad(rect, uv, color, color, color, color); }
    void Quad(Rect rect, Uv uv, Color bl, Color br, Color tr, Color tl);
    void Fan(Vector2 centre, const std::vector<Vector2>& rim, Rect rect, Uv uv, Color color);
    void Add(const Vertex& v);
    // Starts the current element's quads of this state (a piece), unless they are already going.
    void Use(Fill fill, GLuint texture, bool blend, const UIDrawItem& item, bool nearest = false);
    // A tinted picture, drawn without blending where both the tint and the picture are opaque.
    void UsePicture(const GlTexture& texture, Color tint, const UIDrawItem& item, bool nearest = false);
    // Whether the quad shows its texels one for one on whole pixels, upright.
    bool TexelForPixel(Rect rect, Uv uv, const GlTexture& texture) const;
    void UsePlain(Color color, const UIDrawItem& item);
    // One quad of a picture (none: of the colour alone), as bands where the picture allows.
    void DrawPicture(Rect rect, Uv uv, const GlTexture* texture, Color color, const UIDrawItem& item);
    // Notes the quad just drawn as the screen's cover when it is opaque and spans the screen.
    void NoteCover(Rect rect, const UIDrawItem& item);
    // A picture of one colour per row or column over `rect`, as colour bands that interpolate
    // exactly as the texture's linear filtering would.
    void DrawBands(Rect rect, Uv uv, const GlTexture& texture, Color tint, const UIDrawItem& item);
    void DrawImage(Image& image, const UIDrawItem& item);
    void DrawSliced(Rect rect, Uv uv, Vector4 border, Vector2 texturePixels, Color color);
    void DrawTiled(Rect rect, Uv uv, Vector2 tile, Color color);
    void DrawRadial(Image& image, Rect rect, Uv uv, Color color);
    void DrawRawImage(RawImage& image, const UIDrawItem& item);
    void DrawText(Text& text, const UIDrawItem& item);
    // Cuts away the parts of plain and shaded quads that a later opaque quad hides: a software
    // rasteriser pays for every pixel of every layer.
    // Glyph quads are laid down the page in rows; made texture coordinates once the pages have
    // their height for the frame.
    void RowsToTextureCoordinates();
    void CutHidden();
    // Orders the pieces into batches (OrderUiPieces) and draws them.
    void Flush(int width, int height);
    void Gather();
    // The label's glyphs, kept from the last frame while nothing that places them changed.
    struct TextLayout;
    const TextLayout& LaidOut(Text& text, Color color, int pixelSize, Vector2 box);
    // Whether anything of the item would show: not transparent, not shrunk away, on screen and
    // inside its clipping.
    static bool Shows(const UIDrawItem& item, int width, int height);

    GlTextures& textures_;
    FontLibrary& fonts_;
    GlGlyphAtlas& glyphs_;
    GlProgram plainProgram_, shadedProgram_, pictureProgram_, glyphProgram_;
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, clampSampler_ = 0, nearestSampler_ = 0;
    std::vector<Vertex> vertices_, ordered_;
    std::vector<Piece> pieces_;
    std::vector<Batch> batches_;
    std::vector<DrawState> states_;
    std::vector<UiPiece> orderPieces_;
    UiBatchOrderer orderer_;
    std::vector<size_t> orderSource_;
    std::vector<float> cuts_;
    struct Occluder {
        size_t piece;
        Rect rect;
    };
    std::vector<Occluder> occluders_;
    std::vector<Vertex> kept_;
    std::vector<Rect> remaining_, split_;
    int element_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;
    int coverPiece_ = -1;  // the last piece that covers the screen
    Frame frame_;
    struct TextLayout {
        std::string text;
        Color color;
        bool rich = false;
        int pixelSize = 0;
        Vector2 box;
        TextAnchor alignment = TextAnchor::UpperLeft;
        std::vector<PlacedGlyph> glyphs;
        std::vector<const GlGlyph*> atlas;  // each glyph's place in the atlas, found once
        std::uint64_t drawn = 0;
    };
    std::unordered_map<const Text*, TextLayout> layouts_;
    std::uint64_t drawNumber_ = 0;
    int lastDrawCalls_ = 0;
};

}  // namespace engine
