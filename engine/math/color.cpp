/*
 * Converts colours between float channels, bytes and hex text, and does per-channel arithmetic.
 * Text output goes through Color32::From, so it is clamped and rounded; the arithmetic operators
 * do not clamp.
 */
#include "engine/math/color.h"

#include "engine/math/mathf.h"
#include "engine/math/vector.h"

namespace engine {

namespace {

// Accepts either case; -1 marks a character that is not a hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::uint8_t ToByte(float channel) {
    // Clamping first keeps the result within 0..255, so the narrowing cast loses nothing. Halves
    // go to even: 0.5 gives 127.5, then 128. NaN passes through the clamp and ends as 0.
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

void AppendHex(std::string& out, std::uint8_t byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 15];
}

Vector4 AsVector(Color c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {Mathf::LerpUnclamped(a.r, b.r, t), Mathf::LerpUnclamped(a.g, b.g, t),
            Mathf::LerpUnclamped(a.b, b.b, t), Mathf::LerpUnclamped(a.a, b.a, t)};
}

bool Color::TryParseHtml(const std::string& text, Color& out) {
    const std::size_t start = !text.empty() && text[0] == '#' ? 1 : 0;
    const std::size_t digits = text.size() - start;
    if (digits != 6 && digits != 8) return false;
    // Alpha starts at 255, so six-digit text gives an opaque colour.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < digits; i += 2) {
        const int high = HexDigit(text[start + i]);
        const int low = HexDigit(text[start + i + 1]);
        if (high < 0 || low < 0) return false;
        // Each pair fills one byte: in "#FF8000", "80" becomes 8 * 16 + 0 = 128.
        bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    // Written only after all the digits have parsed, which keeps `out` untouched on failure.
    out = Color32{bytes[0], bytes[1], bytes[2], bytes[3]}.ToColor();
    return true;
}

std::string Color::ToHtmlRGB() const {
    const Color32 c = Color32::From(*this);
    std::string out;
    AppendHex(out, c.r);
    AppendHex(out, c.g);
    AppendHex(out, c.b);
    return out;
}

std::string Color::ToHtmlRGBA() const {
    std::string out = ToHtmlRGB();
    AppendHex(out, Color32::From(*this).a);
    return out;
}

Color32 Color32::From(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Color operator+(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
// Alpha is subtracted too, so the difference of two opaque colours has alpha 0.
Color operator-(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
Color operator*(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}
Color operator*(float s, Color a) {
    return a * s;
}
Color operator/(Color a, float s) {
    return {a.r / s, a.g / s, a.b / s, a.a / s};
}
bool operator==(Color a, Color b) {
    // Equality is left to Vector4, so its comparison sets the tolerance.
    return AsVector(a) == AsVector(b);
}

}  // namespace engine
