/*
 * Turns a label's stored string into coloured runs for drawing and into a size for layout. Both
 * paths branch on supportRichText, so with it on, tags shape the runs but add nothing to the size.
 * Measuring goes through one process-wide function that can be swapped; a rough estimate answers
 * while none is set.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/core/reflection.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

ENGINE_REGISTER(Text)

void Text::Reflect(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("supportRichText", &Text::supportRichText)
        .Field("fontStyle", &Text::fontStyle)
        .Method("SetText", &Text::SetText);
}

namespace {

// Built on first use, so it can be set at any point of start-up. It begins empty, which Measure
// takes as the sign to estimate.
Text::Measurer& CurrentMeasurer() {
    static Text::Measurer measurer;
    return measurer;
}

// Rough metrics of a sans-serif face, for when no font is loaded (headless).
Vector2 EstimateSize(const std::string& plainText, int fontSize) {
    // For "ab\ncde" at size 20 the longest line is 3 and there are 2 lines, giving 33 by 46. An
    // empty string is still one line high, and a negative size counts as 0.
    float em = static_cast<float>(std::max(fontSize, 0));
    int lines = 1;
    int longest = 0;
    int current = 0;
    for (unsigned char c : plainText) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else if ((c & 0xC0) != 0x80) {  // count code points, not UTF-8 continuation bytes
            longest = std::max(longest, ++current);
        }
    }
    return {static_cast<float>(longest) * 0.55f * em, static_cast<float>(lines) * 1.15f * em};
}

}  // namespace

std::vector<TextRun> Text::Runs() {
    Color base = FinalColor();
    std::vector<TextRun> runs;
    if (supportRichText) {
        runs = ParseRichText(text, base);
    } else if (!text.empty()) {
        runs.emplace_back();
        runs.back().text = text;
        runs.back().color = base;
    }
    // The face is or-ed into the runs, so a tag can add bold or italic but cannot take away what
    // fontStyle sets.
    const bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    const bool italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    for (TextRun& run : runs) {
        run.bold = run.bold || bold;
        run.italic = run.italic || italic;
    }
    return runs;
}

std::string Text::DisplayText() const { return supportRichText ? StripRichText(text) : text; }

Vector2 Text::PreferredSize() { return Measure(DisplayText(), fontSize); }

void Text::SetMeasurer(Measurer measurer) {
    CurrentMeasurer() = std::move(measurer);
    // Sizes laid out so far came from the previous measurer.
    LayoutRebuilder::MarkAllDirty();
}

Vector2 Text::Measure(const std::string& plainText, int fontSize) {
    const Measurer& m = CurrentMeasurer();
    return m ? m(plainText, fontSize) : EstimateSize(plainText, fontSize);
}

}  // namespace engine
