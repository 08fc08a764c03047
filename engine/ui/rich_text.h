#pragma once
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

// A stretch of text drawn in one style.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
};

// Splits text with rich-text tags into runs: <color=#RRGGBB>, <color=#RRGGBBAA> and named
// colours (<color=red>) up to </color>, <b>..</b>, <i>..</i>, nested. A tag that is malformed,
// unknown or closes nothing open stays in the text as written; an unclosed tag runs to the end.
// `baseColor` is the colour outside any tag; a tag's colour keeps the base alpha multiplied in.
std::vector<TextRun> ParseRichText(const std::string& text, Color baseColor);
// The text as it shows, without the tags ParseRichText understands.
std::string StripRichText(const std::string& text);

}  // namespace engine
