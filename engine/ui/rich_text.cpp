/*
 * Splits marked-up text into runs of uniform style. The parser scans once, gathering characters in
 * `pending` and keeping the open tags on a stack; a tag that opens or closes a style first flushes
 * the gathered text under the old style. Whatever is not a recognized tag stays in the text as
 * written, and tags left open last to the end. StripRichText reuses the same parser, so both agree
 * on what counts as a tag.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace engine {
namespace {

const std::map<std::string, std::string>& NamedColors() {
    static const std::map<std::string, std::string> names = {
        {"aqua", "00ffff"},    {"black", "000000"},   {"blue", "0000ff"},      {"brown", "a52a2a"},
        {"cyan", "00ffff"},    {"darkblue", "0000a0"}, {"fuchsia", "ff00ff"},  {"green", "008000"},
        {"grey", "808080"},    {"gray", "808080"},    {"lightblue", "add8e6"}, {"lime", "00ff00"},
        {"magenta", "ff00ff"}, {"maroon", "800000"},  {"navy", "000080"},      {"olive", "808000"},
        {"orange", "ffa500"},  {"purple", "800080"},  {"red", "ff0000"},       {"silver", "c0c0c0"},
        {"teal", "008080"},    {"white", "ffffff"},   {"yellow", "ffff00"},
    };
    return names;
}

// Accepts a value in matching quotes or none, either as # with 6 or 8 digits or as a name in any
// letter case. Other digit counts are refused before the colour parser sees them.
bool ParseColorValue(std::string value, Color& out) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value[0] == '#') {
        std::string hex = value.substr(1);
        return (hex.size() == 6 || hex.size() == 8) && Color::TryParseHtml(hex, out);
    }
    std::string lower = value;
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    auto it = NamedColors().find(lower);
    return it != NamedColors().end() && Color::TryParseHtml(it->second, out);
}

enum class TagKind { Color, Bold, Italic };

struct OpenTag {
    TagKind kind;
    Color color;
};

// Reads the tag starting at text[start] == '<'. Returns its length (0 when it is no tag we know).
size_t ReadTag(const std::string& text, size_t start, bool& closing, TagKind& kind, Color& color) {
    size_t end = text.find('>', start);
    if (end == std::string::npos) return 0;
    std::string body = text.substr(start + 1, end - start - 1);
    closing = !body.empty() && body[0] == '/';
    if (closing) body = body.substr(1);
    if (body == "b") kind = TagKind::Bold;
    else if (body == "i") kind = TagKind::Italic;
    else if (body == "color" && closing) kind = TagKind::Color;
    else if (!closing && body.rfind("color=", 0) == 0 && ParseColorValue(body.substr(6), color)) kind = TagKind::Color;
    else return 0;
    // Counts both brackets: <b> gives 3.
    return end - start + 1;
}

}  // namespace

std::vector<TextRun> ParseRichText(const std::string& text, Color baseColor) {
    std::vector<TextRun> runs;
    std::vector<OpenTag> open;
    std::string pending;

    auto style = [&]() {
        TextRun run;
        run.color = baseColor;
        // Walks from outermost to innermost, so the inner colour wins and the outer one returns
        // when it closes. Alpha is multiplied by the base: a tag alpha of 0.5 on a base of 0.5
        // gives 0.25, so fading the base fades coloured text too.
        for (const OpenTag& tag : open) {
            if (tag.kind == TagKind::Color) run.color = Color(tag.color.r, tag.color.g, tag.color.b, tag.color.a * baseColor.a);
            if (tag.kind == TagKind::Bold) run.bold = true;
            if (tag.kind == TagKind::Italic) run.italic = true;
        }
        return run;
    };
    auto flush = [&]() {
        if (pending.empty()) return;
        TextRun run = style();
        // Joins text whose style did not really change: "a<b></b>c" ends as the single run "ac".
        if (!runs.empty() && runs.back().color == run.color && runs.back().bold == run.bold &&
            runs.back().italic == run.italic) {
            runs.back().text += pending;
        } else {
            run.text = pending;
            runs.push_back(std::move(run));
        }
        pending.clear();
    };

    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            bool closing = false;
            TagKind kind = TagKind::Bold;
            Color color;
            if (size_t length = ReadTag(text, i, closing, kind, color)) {
                if (!closing) {
                    // Must precede the change to `open`, because flush reads the stack to style
                    // the text gathered so far.
                    flush();
                    open.push_back({kind, color});
                    i += length;
                    continue;
                }
                // Searches from the innermost tag and removes that one alone, so badly nested tags
                // work: after <b><i></b> italic stays open. A closing tag with no match falls
                // through and is kept as text.
                auto match = std::find_if(open.rbegin(), open.rend(), [&](const OpenTag& t) { return t.kind == kind; });
                if (match != open.rend()) {
                    flush();
                    // A reverse iterator's base is one element further on, so stepping once first
                    // makes it point at the match itself.
                    open.erase(std::next(match).base());
                    i += length;
                    continue;
                }
            }
        }
        // Advances by a single character even after a failed tag, so in "a < b <i>x" the later <i>
        // is still recognized.
        pending += text[i];
        ++i;
    }
    flush();
    return runs;
}

std::string StripRichText(const std::string& text) {
    std::string plain;
    // The base colour has no effect on the result, since only the text is taken.
    for (const TextRun& run : ParseRichText(text, Color::White())) plain += run.text;
    return plain;
}

}  // namespace engine
