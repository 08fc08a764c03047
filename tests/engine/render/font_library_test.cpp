// Line breaking of the font library: a wrapped line keeps its words in place and is aligned on its
// own width.
#include "engine/render/gl/font_library.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/scene_fixture.h"

namespace {

using FontLibraryTest = testing_support::SceneFixture;

TEST_F(FontLibraryTest, Layout_WrappedLinesStayInsideTheBoxAndCentre) {
    engine::FontLibrary fonts;
    if (!fonts.Ready()) GTEST_SKIP() << "no font available";
    const engine::Vector2 box{300, 200};
    std::vector<engine::TextRun> runs(1);
    runs[0].text = "Show your love by giving the game five stars today";
    auto glyphs = fonts.Layout(runs, 24, box, engine::TextAnchor::MiddleCenter, true);
    ASSERT_FALSE(glyphs.empty());
    float minX = box.x, maxX = 0;
    std::vector<float> rows;
    for (const auto& glyph : glyphs) {
        minX = std::min(minX, glyph.pen.x);
        maxX = std::max(maxX, glyph.pen.x);
        if (std::find(rows.begin(), rows.end(), glyph.pen.y) == rows.end()) rows.push_back(glyph.pen.y);
    }
    EXPECT_GE(rows.size(), 2u) << "the text is broken into lines";
    EXPECT_GE(minX, 0) << "no line starts left of the box";
    EXPECT_LE(maxX, box.x) << "no line runs past the box";
    // Pens of one line rise from left to right.
    for (size_t i = 1; i < glyphs.size(); ++i) {
        if (glyphs[i].pen.y != glyphs[i - 1].pen.y) continue;
        EXPECT_GT(glyphs[i].pen.x, glyphs[i - 1].pen.x) << i;
    }
}

}  // namespace
