#pragma once
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace engine {

// One face at one pixel size: regular, bold (the bold face), italic (slanted) or both.
struct FontKey {
    int pixelSize = 14;
    bool bold = false;
    bool italic = false;
    auto operator<=>(const FontKey&) const = default;
};

// A glyph placed by the layout: its pen position on the baseline, in pixels from the top left of
// the text's box (y down).
struct PlacedGlyph {
    std::uint32_t codepoint = 0;
    FontKey font;
    Vector2 pen;
    Color color;
};

// The game's fonts (DejaVu Sans and Sans Bold from Resources/Fonts, else the system's copy) with
// SDL_ttf: metrics, line breaking and alignment, shared by the measurer of Text and the renderer
// so that what layout plans is what shows.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False (logged once) when no font file can be read; the library then lays out nothing.
    bool Ready();
    TTF_Font* Font(const FontKey& key);
    int LineHeight(int pixelSize);
    int Ascent(int pixelSize);

    // Lays the runs out at `pixelSize`, breaking lines at spaces to fit `box` width (no breaking
    // when `wrap` is false), aligned in the box. Pens are relative to the box's top left.
    std::vector<PlacedGlyph> Layout(const std::vector<TextRun>& runs, int pixelSize, Vector2 box, TextAnchor alignment,
                                    bool wrap);
    // Width of the widest line and height of all lines of plain text ('\n' breaks), unwrapped.
    Vector2 Measure(const std::string& plainText, int pixelSize);

private:
    bool LoadFaces();

    std::vector<std::uint8_t> regular_, bold_;
    std::map<FontKey, TTF_Font*> fonts_;
    bool tried_ = false;
    bool ready_ = false;
};

// Decodes UTF-8, replacing broken sequences with U+FFFD.
std::vector<std::uint32_t> DecodeUtf8(const std::string& text);

}  // namespace engine
