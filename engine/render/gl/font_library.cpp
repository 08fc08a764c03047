/*
 * Reads the two faces on first use, opens them at each size and style asked for, and turns text
 * into placed glyphs. Ready() guards the loading, Font() caches the open handles, and Layout() and
 * Measure() take advances and kerning from those handles. Layout() works in two passes: it breaks
 * the runs into lines with pens counted from x = 0, then shifts each line to its alignment. Open
 * fonts read straight from `regular_` and `bold_`, so those bytes must not change once a font is
 * open.
 */
#include "engine/render/gl/font_library.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu/";
// Larger texts draw at this size: a glyph must fit the atlas, and a font size from broken content
// must not ask for a picture of gigabytes.
constexpr int kMaxPixelSize = 400;

// Read at its size: the faces read from these bytes for as long as the game runs.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    // The file was opened at its end, so the position is its size. A failed tellg() gives -1 and
    // leaves by the same test as an empty file.
    const std::streamoff size = in.tellg();
    if (size <= 0) return {};
    std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
    return bytes;
}

// The shipped face, else the system's copy of the same face.
std::vector<std::uint8_t> ReadFace(const std::string& name) {
    std::string shipped = Resources::Locate("Fonts/" + name, {".ttf"});
    auto bytes = shipped.empty() ? std::vector<std::uint8_t>() : ReadFile(shipped);
    // Also taken when a shipped file was found but is empty or could not be read.
    if (bytes.empty()) bytes = ReadFile(kSystemFonts + name + ".ttf");
    return bytes;
}

// A line while it is being built: `glyphs` and `advances` run in parallel, and pens count from the
// line's own start until alignment.
struct Line {
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> advances;
    float width = 0;
};

}  // namespace

std::vector<std::uint32_t> DecodeUtf8(const std::string& text) {
    std::vector<std::uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length, 0 marking a byte that cannot start a sequence. For E2 82
        // AC the length is 3 and cp starts at 0x2; the next bytes add six bits each, giving 0x82
        // and then 0x20AC.
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        std::uint32_t cp = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = length > 0 && i + length <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Skips just one byte, so a good character right after a broken lead byte survives: C3
            // 41 gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) Log::Error(std::string("Fonts: SDL_ttf could not start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts close before TTF_Quit(), and while the face bytes they read from still exist, since
    // members go only after this body. Keys that failed to open hold null.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

bool FontLibrary::LoadFaces() {
    regular_ = ReadFace("DejaVuSans");
    bold_ = ReadFace("DejaVuSans-Bold");
    if (bold_.empty()) bold_ = regular_;
    if (regular_.empty()) Log::Error("Fonts: DejaVuSans.ttf is neither in Resources/Fonts nor installed; texts stay blank");
    return !regular_.empty();
}

bool FontLibrary::Ready() {
    if (!tried_) {
        // Set before loading, so a failure is neither retried nor logged again on later calls.
        tried_ = true;
        ready_ = TTF_WasInit() && LoadFaces();
    }
    return ready_;
}

TTF_Font* FontLibrary::Font(const FontKey& key) {
    if (!Ready()) return nullptr;
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const auto& bytes = key.bold ? bold_ : regular_;
    // SDL reads this memory in place and makes no copy. The 1 passed to TTF_OpenFontRW hands
    // `source` over to SDL_ttf, which closes it.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* font = source ? TTF_OpenFontRW(source, 1, std::max(1, key.pixelSize)) : nullptr;
    if (!font) Log::Error(std::string("Fonts: could not open a face: ") + TTF_GetError());
    else if (key.italic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    // A failed open is stored as null too, so each key is tried and logged once.
    fonts_[key] = font;
    return font;
}

int FontLibrary::LineHeight(int pixelSize) {
    TTF_Font* font = Font({pixelSize, false, false});
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

int FontLibrary::Ascent(int pixelSize) {
    TTF_Font* font = Font({pixelSize, false, false});
    return font ? TTF_FontAscent(font) : pixelSize;
}

std::vector<PlacedGlyph> FontLibrary::Layout(const std::vector<TextRun>& runs, int pixelSize, Vector2 box,
                                             TextAnchor alignment, bool wrap) {
    std::vector<PlacedGlyph> placed;
    if (!Ready() || pixelSize <= 0) return placed;
    pixelSize = std::min(pixelSize, kMaxPixelSize);
    std::vector<Line> lines(1);
    float x = 0;
    // Index of the current line's latest space, -1 when it has none. A word without a space before
    // it is not broken and may run past the box.
    int lastSpace = -1;
    std::uint32_t previous = 0;
    TTF_Font* previousFont = nullptr;
    auto newLine = [&] {
        lines.emplace_back();
        x = 0;
        lastSpace = -1;
        previous = 0;
    };
    for (const TextRun& run : runs) {
        FontKey key{pixelSize, run.bold, run.italic};
        TTF_Font* font = Font(key);
        if (!font) continue;
        for (std::uint32_t cp : DecodeUtf8(run.text)) {
            if (cp == '\n') {
                lines.back().width = x;
                newLine();
                continue;
            }
            if (cp == '\r' || cp == '\t') cp = ' ';
            int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
            if (TTF_GlyphMetrics32(font, cp, &minX, &maxX, &minY, &maxY, &advance) != 0) advance = 0;
            // Kerning applies only between neighbours from the same handle. `previous` is cleared
            // at a line break, so the first glyph of a line is not kerned against the line above.
            if (previous && previousFont == font) x += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, previous, cp));
            Line* line = &lines.back();
            // Spaces never cause a break, so they may hang over the edge. The half pixel keeps
            // rounding in the sums from breaking a line that just fits.
            if (wrap && cp != ' ' && lastSpace >= 0 && x + advance > box.x + 0.5f) {
                // Move the word after the last space to a new line; the space itself goes.
                float spaceX = line->glyphs[lastSpace].pen.x;
                std::vector<PlacedGlyph> word(line->glyphs.begin() + lastSpace + 1, line->glyphs.end());
                std::vector<float> wordAdvances(line->advances.begin() + lastSpace + 1, line->advances.end());
                line->glyphs.resize(lastSpace);
                line->advances.resize(lastSpace);
                line->width = spaceX;
                // Example with a box 50 wide, advances of 10 and no kerning: in "aaa bbb" the
                // second b would end at 60. The space is at 30 and the first b at 40, so shift is
                // 40 and carried is 10; the first b moves to 0 and the second lands at 10.
                float shift = word.empty() ? x : word.front().pen.x;
                // The pen on the new line: after the carried word (newLine resets x to 0).
                float carried = x - shift;
                // Adding a line may move the earlier ones in memory, so `line` is fetched again
                // below, and the word was copied out beforehand.
                newLine();
                line = &lines.back();
                for (auto& glyph : word) glyph.pen.x -= shift;
                line->glyphs = std::move(word);
                line->advances = std::move(wordAdvances);
                x = carried;
            }
            // Taken before the push, so it is the index of the space itself.
            if (cp == ' ') lastSpace = static_cast<int>(line->glyphs.size());
            line->glyphs.push_back({cp, key, {x, 0}, run.color});
            line->advances.push_back(static_cast<float>(advance));
            x += static_cast<float>(advance);
            previous = cp;
            previousFont = font;
        }
    }
    lines.back().width = x;
    const float lineHeight = static_cast<float>(LineHeight(pixelSize));
    const float ascent = static_cast<float>(Ascent(pixelSize));
    const float total = lineHeight * static_cast<float>(lines.size());
    // Relies on the anchors being numbered row by row with three columns each: 5 gives column 2
    // (right) and row 1 (middle).
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    // Text taller than the box overflows instead of being clipped: 60 pixels of lines centred in a
    // box of 40 start at -10.
    float top = row == 0 ? 0 : row == 1 ? (box.y - total) / 2 : box.y - total;
    for (size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        // Trailing spaces do not count for alignment.
        float width = line.width;
        for (size_t k = line.glyphs.size(); k > 0 && line.glyphs[k - 1].codepoint == ' '; --k)
            width = line.glyphs[k - 1].pen.x;
        float left = column == 0 ? 0 : column == 1 ? (box.x - width) / 2 : box.x - width;
        float baseline = top + lineHeight * static_cast<float>(i) + ascent;
        for (auto& glyph : line.glyphs) {
            if (glyph.codepoint == ' ') continue;
            glyph.pen = {std::round(left + glyph.pen.x), std::round(baseline)};
            placed.push_back(glyph);
        }
    }
    return placed;
}

// Uses the same size limit, advances and kerning as Layout(), with the regular face only. Empty
// text still measures one line high, and "a\n" measures two. Trailing spaces count towards the
// width here.
Vector2 FontLibrary::Measure(const std::string& plainText, int pixelSize) {
    if (!Ready() || pixelSize <= 0) return {0, 0};
    pixelSize = std::min(pixelSize, kMaxPixelSize);
    TTF_Font* font = Font({pixelSize, false, false});
    if (!font) return {0, 0};
    float widest = 0, x = 0;
    int lines = 1;
    std::uint32_t previous = 0;
    for (std::uint32_t cp : DecodeUtf8(plainText)) {
        if (cp == '\n') {
            widest = std::max(widest, x);
            x = 0;
            previous = 0;
            ++lines;
            continue;
        }
        int minX, maxX, minY, maxY, advance = 0;
        if (TTF_GlyphMetrics32(font, cp, &minX, &maxX, &minY, &maxY, &advance) != 0) advance = 0;
        if (previous) x += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, previous, cp));
        x += static_cast<float>(advance);
        previous = cp;
    }
    widest = std::max(widest, x);
    return {widest, static_cast<float>(lines * LineHeight(pixelSize))};
}

}  // namespace engine
