/*
 * Defines a float colour for calculation and a byte colour for storage and exact comparison.
 * Color32::From and ToColor convert between them; From loses precision and anything outside [0,
 * 1].
 */
#pragma once
#include <cstdint>
#include <string>

namespace engine {

struct Color {
    // Alpha defaults to 1, so a default Color is opaque black, unlike Clear().
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    static Color Lerp(Color a, Color b, float t);  // t clamped to [0, 1]
    // "#RRGGBB" or "#RRGGBBAA" (the leading # optional); false and `out` untouched when malformed.
    static bool TryParseHtml(const std::string& text, Color& out);
    std::string ToHtmlRGB() const;   // "RRGGBB"
    std::string ToHtmlRGBA() const;  // "RRGGBBAA"
    // The weights sum to 1, so white stays 1 and greys keep their value; alpha is ignored.
    float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Indices 0 to 2 select r, g and b; any other index, even a negative one, reaches alpha
    // instead of failing.
    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
};

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    static Color32 From(Color c);  // clamped, rounded
    // Dividing by 255 mirrors the scaling in From, so a byte such as 128 survives the round trip.
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    // Exact, byte by byte, unlike the comparison of Color.
    bool operator==(const Color32&) const = default;
};

Color operator+(Color a, Color b);
Color operator-(Color a, Color b);
Color operator*(Color a, Color b);
Color operator*(Color a, float s);
Color operator*(float s, Color a);
Color operator/(Color a, float s);
bool operator==(Color a, Color b);  // approximate
inline bool operator!=(Color a, Color b) { return !(a == b); }

}  // namespace engine
