/*
 * Draws glyphs on the CPU into shelf-packed pages and copies changed pages to GL textures. Get()
 * is the cache; on a miss Rasterise() renders the glyph, finds its inked box, has Reserve() find
 * room and writes the alpha into the page's pixels. Reserve() marks the page as changed, and the
 * texture follows only at the next Upload(). Upload() and the destructor need the GL context
 * current.
 */
#include "engine/render/gl/gl_glyph_atlas.h"

#include <algorithm>

namespace engine {

GlGlyphAtlas::~GlGlyphAtlas() {
    for (auto& page : pages_)
        if (page.texture) glDeleteTextures(1, &page.texture);
}

const GlGlyph& GlGlyphAtlas::Get(const FontKey& font, std::uint32_t codepoint) {
    auto key = std::make_tuple(font.pixelSize, font.bold, font.italic, codepoint);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    // Counters and clocks show new digits as they run: all ten come at once, so a running clock
    // sends its page once rather than at every digit it has not shown yet.
    if (codepoint >= '0' && codepoint <= '9')
        for (std::uint32_t digit = '0'; digit <= '9'; ++digit) {
            auto digitKey = std::make_tuple(font.pixelSize, font.bold, font.italic, digit);
            if (digit != codepoint && !glyphs_.count(digitKey)) glyphs_.emplace(digitKey, Rasterise(font, digit));
        }
    // Blank and failed glyphs are cached too, with page -1, so they are not rendered again. Map
    // elements stay in place, so the returned reference survives later insertions.
    return glyphs_.emplace(key, Rasterise(font, codepoint)).first->second;
}

void GlGlyphAtlas::Upload() {
    for (Page& page : pages_) {
        if (!page.changed) continue;
        page.changed = false;
        // The old texture lives on until the drawing queued with it is done.
        if (page.texture) glDeleteTextures(1, &page.texture);
        glGenTextures(1, &page.texture);
        glBindTexture(GL_TEXTURE_2D, page.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kPageSize, page.rows, 0, GL_RED, GL_UNSIGNED_BYTE, page.pixels.data());
        // Only level 0 is supplied; without this limit a mipmapping filter, GL's default for
        // minifying, would treat the texture as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    }
}

void GlGlyphAtlas::AddPage() { pages_.emplace_back(); }

bool GlGlyphAtlas::Reserve(int width, int height, int& page, int& x, int& y) {
    if (width > kPageSize || height > kPageSize) return false;
    // Only the last page is tried. A glyph too wide for the rest of the shelf closes it: with
    // shelfHeight 20 and cursorX 1010, a width of 18 moves shelfY from 0 to 21 and cursorX to 0.
    // The one-pixel gaps keep filtering from picking up a neighbour.
    if (pages_.empty() || [&] {
            Page& last = pages_.back();
            if (last.cursorX + width > kPageSize) {
                last.shelfY += last.shelfHeight + 1;
                last.shelfHeight = 0;
                last.cursorX = 0;
            }
            return last.shelfY + height > kPageSize;
        }())
        AddPage();
    page = static_cast<int>(pages_.size()) - 1;
    Page& last = pages_.back();
    x = last.cursorX;
    y = last.shelfY;
    last.cursorX += width + 1;
    last.shelfHeight = std::max(last.shelfHeight, height);
    last.changed = true;
    // Example: a glyph 20 high at y = 50 needs 71 rows with the blank one below, so a page of 64
    // rows doubles to 128.
    int rows = std::max(last.rows, 64);
    while (rows < kPageSize && rows < y + height + 1) rows *= 2;
    if (rows != last.rows) {
        // Rows are kPageSize wide: the page grows at its end.
        last.rows = rows;
        last.pixels.resize(static_cast<size_t>(kPageSize) * static_cast<size_t>(rows), 0);
    }
    return true;
}

GlGlyph GlGlyphAtlas::Rasterise(const FontKey& font, std::uint32_t codepoint) {
    GlGlyph glyph;
    TTF_Font* face = fonts_.Font(font);
    if (!face) return glyph;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    // This format keeps alpha in the top byte of each 32-bit pixel, which the shift in alphaAt
    // depends on.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return glyph;
    // Keep only the inked box of the surface, whose top sits at the ascent above the baseline and
    // whose left at the glyph's left bearing when that is negative.
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(face, codepoint, &minX, &maxX, &minY, &maxY, &advance);
    SDL_LockSurface(surface);
    auto alphaAt = [&](int x, int y) {
        auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] >> 24;
    };
    // Starts as an inside-out box. Without any ink `right` stays -1, no room is reserved and the
    // glyph keeps page -1.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    int page = -1;
    int atlasX = 0, atlasY = 0;
    int width = right - left + 1, height = bottom - top + 1;
    if (right >= 0 && Reserve(width, height, page, atlasX, atlasY)) {
        // Fetched only after Reserve(), which may add a page or resize this one's pixels.
        std::uint8_t* pixels = pages_[static_cast<size_t>(page)].pixels.data();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[static_cast<size_t>(atlasY + y) * kPageSize + atlasX + x] =
                    static_cast<std::uint8_t>(alphaAt(left + x, top + y));
        const float size = kPageSize;
        glyph.page = page;
        // Example: with an ascent of 15 and the first inked row at 4, y is -11, so the box starts
        // 11 pixels above the baseline.
        glyph.box = Rect(static_cast<float>(left + std::min(0, minX)),
                         static_cast<float>(top - TTF_FontAscent(face)), static_cast<float>(width),
                         static_cast<float>(height));
        glyph.u0 = atlasX / size;
        glyph.u1 = (atlasX + width) / size;
        glyph.top = atlasY;
        glyph.bottom = atlasY + height;
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return glyph;
}

}  // namespace engine
