#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace engine {

enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// Face of the whole text; rich-text tags add to it.
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// A text label. The renderer draws Runs() (rich text parsed, colours final) inside the rect,
// placed by `alignment`, at `fontSize` canvas units (times the canvas scale on screen).
class Text : public Graphic {
    ENGINE_COMPONENT(Text, Graphic)
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    FontStyle fontStyle = FontStyle::Normal;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    // The runs to draw, in FinalColor() outside tags; one run of the raw text without rich text.
    std::vector<TextRun> Runs();
    // The text without tags (what shows).
    std::string DisplayText() const;
    // Size of the text at its font size, in canvas units, from the measurer.
    Vector2 PreferredSize() override;

    // Measures plain text (lines split at '\n') at a font size. The window backend plugs in its
    // font; the default estimates 0.55 em per character and 1.15 em per line.
    using Measurer = std::function<Vector2(const std::string& plainText, int fontSize)>;
    static void SetMeasurer(Measurer measurer);
    static Vector2 Measure(const std::string& plainText, int fontSize);
};

}  // namespace engine
