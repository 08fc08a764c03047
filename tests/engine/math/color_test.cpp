/*
 * Checks colours as floats, as bytes and as hex text. Parsed text is compared in bytes, formatted
 * text must come back in upper case, and the arithmetic is compared through the colour's own
 * tolerant equality.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {

// GoogleTest prints a failed comparison through this. It sits in the colour's own namespace,
// outside the unnamed one, because argument-dependent lookup searches there.
std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

namespace {

TEST(Color, TryParseHtmlReadsSixOrEightHexDigits) {
    struct Case {
        const char* text;
        bool ok;
        Color32 expected;
    };
    // Six digits leave alpha at 255 and eight set it, so 80 at the end gives 128. One leading # is
    // optional; a second one, a space, or any other length is refused.
    const Case cases[] = {
        {"#FF8000", true, {255, 128, 0, 255}},
        {"ff8000", true, {255, 128, 0, 255}},
        {"#0a1B2c80", true, {10, 27, 44, 128}},
        {"00000000", true, {0, 0, 0, 0}},
        {"", false, {}},
        {"#", false, {}},
        {"#FFF", false, {}},
        {"#FF80001", false, {}},
        {"#FF8000FF00", false, {}},
        {"##FF8000", false, {}},
        {"#GG8000", false, {}},
        {"#FF 800", false, {}},
        {"FF8000#", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A failed parse must leave the caller's colour as it was, so the starting value is one
        // that no parse here would produce.
        const Color untouched{0.25f, 0.5f, 0.75f, 0.125f};
        Color parsed = untouched;
        EXPECT_EQ(Color::TryParseHtml(c.text, parsed), c.ok);
        if (c.ok) {
            EXPECT_EQ(Color32::From(parsed), c.expected);
        } else {
            EXPECT_EQ(parsed.r, untouched.r);
            EXPECT_EQ(parsed.a, untouched.a);
        }
    }
}

TEST(Color, HtmlRoundTripsInUppercase) {
    for (const char* text : {"FF8000", "0A1B2C", "FFFFFF", "000000"}) {
        Color c;
        ASSERT_TRUE(Color::TryParseHtml(text, c));
        EXPECT_EQ(c.ToHtmlRGB(), text);
        EXPECT_EQ(c.ToHtmlRGBA(), std::string(text) + "FF");
    }
    Color translucent;
    ASSERT_TRUE(Color::TryParseHtml("#12ab34cd", translucent));
    EXPECT_EQ(translucent.ToHtmlRGBA(), "12AB34CD");
    // Out-of-range channels clamp; 127.5 rounds to the even 128.
    EXPECT_EQ((Color{1.5f, -0.2f, 0.5f, 2}).ToHtmlRGBA(), "FF0080FF");
}

TEST(Color, ArithmeticLerpAndEquality) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    // The blend factor is held to 0..1: 4 gives the end colour and -1 the start.
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 4), Color::White());
    EXPECT_EQ(Color::Lerp(Color::Clear(), Color::White(), -1), Color::Clear());
    // Sums are not clamped, so two opaque colours add up to an alpha of 2.
    EXPECT_EQ(Color::Red() + Color::Blue(), (Color{1, 0, 1, 2}));
    EXPECT_EQ(Color::White() * Color::Gray(), Color::Gray());
    EXPECT_EQ(Color::White() / 2, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // Equality allows a difference of a millionth in a channel but not one of a thousandth.
    EXPECT_EQ(Color::Yellow(), (Color{1, 0.92f + 1e-6f, 0.016f, 1}));
    EXPECT_NE(Color::Yellow(), (Color{1, 0.921f, 0.016f, 1}));
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<std::uint8_t>(value);
        // Green runs down while red and blue run up, so swapped channels would show as well as a
        // byte lost in the trip through floats.
        const Color32 c{byte, static_cast<std::uint8_t>(255 - value), byte, 255};
        ASSERT_EQ(Color32::From(c.ToColor()), c);
    }
}

}  // namespace
}  // namespace engine
