#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/gl/font_library.h"

namespace engine {

// Where one rasterised glyph sits: its atlas page, its pixel box relative to the pen (y down from
// the baseline), its texture columns and its rows in the page.
struct GlGlyph {
    int page = -1;  // none for blank glyphs
    Rect box;       // x, y from the pen, y down; empty for blank glyphs
    float u0 = 0, u1 = 0;
    int top = 0, bottom = 0;  // the page's rows it covers, bottom excluded
};

// Glyphs drawn once with SDL_ttf and kept in single-channel pages 1024 wide (a new page when one
// is full), packed in shelves. A page is only as tall as its shelves need, in powers of two up to
// 1024 rows, with a blank row below the lowest glyph (so filtering finds what a full page holds
// there). Each page keeps its pixels here too: a page that gained glyphs goes to the card as a
// fresh texture, once a frame, because writing into a texture that queued drawing still samples
// makes a software rasteriser finish all of that drawing first.
class GlGlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    explicit GlGlyphAtlas(FontLibrary& fonts) : fonts_(fonts) {}
    ~GlGlyphAtlas();
    GlGlyphAtlas(const GlGlyphAtlas&) = delete;
    GlGlyphAtlas& operator=(const GlGlyphAtlas&) = delete;

    // The glyph, rasterised on first use; it shows once Upload() has run.
    const GlGlyph& Get(const FontKey& font, std::uint32_t codepoint);
    // Sends every page that gained glyphs since the last call, each as a new texture. A page may
    // grow taller with its glyphs: texture coordinates down a page are known after this call.
    void Upload();
    // The page's texture as of the last Upload().
    GLuint PageTexture(int page) const { return pages_[static_cast<size_t>(page)].texture; }
    // The page's height in rows (its texture's after Upload()).
    int PageRows(int page) const { return pages_[static_cast<size_t>(page)].rows; }

private:
    struct Page {
        GLuint texture = 0;
        std::vector<std::uint8_t> pixels;  // kPageSize wide, `rows` tall
        int rows = 0;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
        bool changed = false;
    };
    GlGlyph Rasterise(const FontKey& font, std::uint32_t codepoint);
    bool Reserve(int width, int height, int& page, int& x, int& y);
    void AddPage();

    FontLibrary& fonts_;
    std::vector<Page> pages_;
    std::map<std::tuple<int, bool, bool, std::uint32_t>, GlGlyph> glyphs_;
};

}  // namespace engine
