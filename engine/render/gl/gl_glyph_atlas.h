#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/gl/font_library.h"

namespace engine {

// Where one rasterised glyph sits: its page, its pixel box relative to the pen (y down from the
// baseline) and its texture coordinates.
struct GlGlyph {
    GLuint texture = 0;
    Rect box;  // x, y from the pen, y down; empty for blank glyphs
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// Glyphs drawn once with SDL_ttf and kept in single-channel textures of 1024x1024 (a new page
// when one is full), packed in shelves.
class GlGlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    explicit GlGlyphAtlas(FontLibrary& fonts) : fonts_(fonts) {}
    ~GlGlyphAtlas();
    GlGlyphAtlas(const GlGlyphAtlas&) = delete;
    GlGlyphAtlas& operator=(const GlGlyphAtlas&) = delete;

    const GlGlyph& Get(const FontKey& font, std::uint32_t codepoint);

private:
    struct Page {
        GLuint texture = 0;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
    };
    GlGlyph Rasterise(const FontKey& font, std::uint32_t codepoint);
    bool Reserve(int width, int height, Page*& page, int& x, int& y);
    void AddPage();

    FontLibrary& fonts_;
    std::vector<Page> pages_;
    std::map<std::tuple<int, bool, bool, std::uint32_t>, GlGlyph> glyphs_;
};

}  // namespace engine
