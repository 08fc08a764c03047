/*
 * Turns each appended message into tagged lines and adds them to one text. Append has SplitMessage
 * fill nowMessage, wraps the lines there in colorFormat, copies them to messages, sizes the text
 * for their number and then extends its string. Update only measures widthCharLimit for later
 * messages, so lines already added keep their cuts when the width or font size changes. Start
 * empties the log, so text set beforehand is dropped.
 */
#include "framework/ui/scrollable_text.h"

#include <algorithm>

#include "engine/core/reflection.h"
#include "engine/math/mathf.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "framework/ui/utf8_characters.h"

ENGINE_REGISTER(ScrollableText)
void ScrollableText::Reflect(engine::TypeBuilder<ScrollableText>& t) {
    // Append is overloaded, so the cast picks the form without a colour for registration.
    t.Field("pageCount", &ScrollableText::pageCount)
        .Field("textCompoment", &ScrollableText::textCompoment)
        .Field("fontSizeScale", &ScrollableText::fontSizeScale)
        .Field("scrollbar", &ScrollableText::scrollbar)
        .Field("colorFormat", &ScrollableText::colorFormat)
        .Method("Append", static_cast<void (ScrollableText::*)(const std::string&)>(&ScrollableText::Append))
        .Method("ClearMessage", &ScrollableText::ClearMessage);
}

namespace {

bool IsBlank(const std::string& character) {
    return character == " " || character == "\t" || character == "\r" || character == "\v" || character == "\f";
}

std::string Join(const std::vector<std::string>& characters, size_t from, size_t to) {
    std::string text;
    for (size_t i = from; i < to; ++i) text += characters[i];
    return text;
}

// The search resumes behind the inserted text, so a replacement that itself contains the marker is
// not expanded again. `what` must not be empty.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

void ScrollableText::Start() { ClearMessage(); }

void ScrollableText::Update() {
    engine::Text* text = textCompoment.Get();
    if (!text) return;
    auto* rect = engine::ComponentCast<engine::RectTransform>(text->transform);
    float characterWidth = fontSizeScale.x * static_cast<float>(text->fontSize);
    // Zero turns cutting off, and returning here keeps the division below from running on a zero
    // width. A text 400 wide at font size 20 and scale 0.5 gives 400 / 10 = 40 characters.
    if (!rect || characterWidth <= 0) {
        widthCharLimit = 0;
        return;
    }
    widthCharLimit = static_cast<int>(rect->GetRect().width / characterWidth);
}

float ScrollableText::GetTargetHeight(int count) const {
    engine::Text* text = textCompoment.Get();
    float fontSize = text ? static_cast<float>(text->fontSize) : 0;
    return fontSizeScale.y * fontSize * static_cast<float>(count);
}

void ScrollableText::SetTextHeight(float height) {
    engine::Text* text = textCompoment.Get();
    if (auto* rect = text ? engine::ComponentCast<engine::RectTransform>(text->transform) : nullptr)
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

void ScrollableText::ClearMessage() {
    if (engine::Scrollbar* bar = scrollbar.Get()) bar->SetValue(1);
    messages.clear();
    nowMessage.clear();
    if (engine::Text* text = textCompoment.Get()) text->text.clear();
    SetTextHeight(GetTargetHeight(pageCount));
}

void ScrollableText::Append(const std::string& message) { Append(message, engine::Color::White()); }

void ScrollableText::SplitMessage(const std::string& message) {
    nowMessage.clear();
    if (message.empty()) return;
    size_t start = 0;
    while (start <= message.size()) {
        size_t end = message.find('\n', start);
        if (end == std::string::npos) end = message.size();
        std::vector<std::string> piece = Utf8Characters(message.substr(start, end - start));
        // Trailing blanks go before the length is compared, which also drops the carriage return
        // of a CRLF line end; a line of blanks only adds nothing.
        size_t length = piece.size();
        while (length > 0 && IsBlank(piece[length - 1])) --length;
        // A limit below 1 (before the first frame measured it, or a text narrower than one
        // character) cannot cut anything: the piece stays whole.
        size_t limit = widthCharLimit >= 1 ? static_cast<size_t>(widthCharLimit) : length;
        size_t at = 0;
        bool first = true;
        // With a limit of 10, 25 characters become pieces of 10, 10 and 5, the last two indented;
        // exactly 10 stay in one piece, because the comparison is strict.
        while (length - at > limit) {
            nowMessage.push_back((first ? "" : "    ") + Join(piece, at, at + limit));
            at += limit;
            first = false;
        }
        if (length > at) nowMessage.push_back((first ? "" : "    ") + Join(piece, at, length));
        if (end == message.size()) break;
        start = end + 1;
    }
}

std::string ScrollableText::ColorText(engine::Color color) {
    static const char* kDigits = "0123456789ABCDEF";
    std::string text = "#";
    for (float channel : {color.r, color.g, color.b, color.a}) {
        // 0.5 gives 127, written as 7F: 127 / 16 is 7 and 127 % 16 is 15.
        int value = static_cast<int>(engine::Mathf::Clamp01(channel) * 255);
        text += kDigits[value / 16];
        text += kDigits[value % 16];
    }
    return text;
}

void ScrollableText::Append(const std::string& messageStr, engine::Color targetColor) {
    SplitMessage(messageStr);
    std::string colour = ColorText(targetColor);
    // The colour goes in first, so a "{0}" within the message itself stays as typed.
    for (std::string& line : nowMessage) line = ReplaceAll(ReplaceAll(colorFormat, "{0}", colour), "{1}", line);
    messages.insert(messages.end(), nowMessage.begin(), nowMessage.end());
    // With pageCount 10, 3 lines keep the height of 10 and 12 lines get the height of 12.
    SetTextHeight(GetTargetHeight(std::max(pageCount, static_cast<int>(messages.size()))));
    std::string added;
    for (size_t i = 0; i < nowMessage.size(); ++i) added += (i ? "\n" : "") + nowMessage[i];
    if (engine::Text* text = textCompoment.Get()) text->text += "\n" + added;
}
