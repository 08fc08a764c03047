// The on-screen log: wrapping at the width's character limit with indented continuation lines,
// colour tags, the text's growing height, clearing, and the guard for a limit below one.
#include "framework/ui/scrollable_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "tests/framework/ui/list_controls_test_support.h"

using namespace engine;
using Strings = std::vector<std::string>;

namespace {

// Feeds messages to a ScrollableText and compares its stored lines, the rich text it writes to the
// Text component and the height it gives that text. Build sets the text's width, which fixes the
// character limit, then activates the log and runs a frame. Append turns a message into coloured
// lines that collect in the log, while ClearMessage empties it and resets the scroll bar.
class ScrollableTextTest : public testing_support::ListControlsFixture {
protected:
    // A log whose text is `width` wide at font size 10, so a width of 100 holds 10 characters.
    void Build(float width) {
        Canvas* canvas = MakeCanvas();
        RectTransform* textRect = MakeRect("Console", canvas->transform, {}, {width, 50});
        text = textRect->gameObject->AddComponent<Text>();
        text->fontSize = 10;
        GameObject* barObject = Create("Bar");
        barObject->AddComponent<RectTransform>();
        bar = barObject->AddComponent<Scrollbar>();
        GameObject* logObject = Create("Log");
        // Inactive until the text and scroll bar are assigned, so the log finds both when it
        // starts.
        logObject->SetActive(false);
        log = logObject->AddComponent<ScrollableText>();
        log->textCompoment = text;
        log->scrollbar = bar;
        logObject->SetActive(true);
        Step();
    }
    // The tags do not count towards the width limit, and each wrapped line carries its own pair.
    static std::string White(const std::string& line) { return "<color=#FFFFFFFF>" + line + "</color>"; }

    Text* text = nullptr;
    Scrollbar* bar = nullptr;
    ScrollableText* log = nullptr;
};

TEST_F(ScrollableTextTest, Append_WrapsAtTheWidthAndIndentsContinuations) {
    Build(100);
    EXPECT_EQ(log->widthCharLimit, 10);
    struct Case {
        std::string message;
        Strings lines;
    };
    // The 25 letters split into 10, 10 and 5; the four-space indent is added on top of the limit.
    // Trailing blanks are dropped before wrapping, otherwise the third message would spill onto a
    // second line, and empty lines vanish.
    const Case cases[] = {
        {"abcdefghijklmnopqrstuvwxy", {White("abcdefghij"), White("    klmnopqrst"), White("    uvwxy")}},
        {"a\nb", {White("a"), White("b")}},
        {"abcdefghij   \t", {White("abcdefghij")}},
        {"one\n\ntwo", {White("one"), White("two")}},
        {"", {}},
    };
    for (const Case& c : cases) {
        log->ClearMessage();
        log->Append(c.message);
        EXPECT_EQ(log->messages, c.lines) << c.message;
        // The text opens with a newline even when the message gave no lines, so an empty message
        // still leaves "\n".
        std::string expectedText = "\n";
        for (size_t i = 0; i < c.lines.size(); ++i) expectedText += (i ? "\n" : "") + c.lines[i];
        EXPECT_EQ(text->text, expectedText) << c.message;
    }
}

TEST_F(ScrollableTextTest, Append_KeepsEveryLineAndStartsEachMessageOnANewLine) {
    Build(100);
    log->Append("first");
    log->Append("second", Color(1, 0, 0, 1));
    EXPECT_EQ(text->text, "\n" + White("first") + "\n<color=#FF0000FF>second</color>");
    EXPECT_EQ(log->messages.size(), 2u);
    // nowMessage holds the latest message's lines only, while messages keeps them all.
    EXPECT_EQ(log->nowMessage, (Strings{"<color=#FF0000FF>second</color>"}));
}

TEST_F(ScrollableTextTest, ColorText_ClampsScalesAndTruncatesEachChannel) {
    struct Case {
        Color color;
        const char* expected;
    };
    // Channels are clamped to 0..1, multiplied by 255 and cut, not rounded: 0.5 gives 127.5, so
    // 7F, and 0.25 gives 63.75, so 3F.
    const Case cases[] = {{Color(1, 0, 0, 1), "#FF0000FF"},
                          {Color(0, 0.5f, 1, 1), "#007FFFFF"},
                          {Color(2, -1, 0.25f, 0), "#FF003F00"},
                          {Color::White(), "#FFFFFFFF"}};
    for (const Case& c : cases) EXPECT_EQ(ScrollableText::ColorText(c.color), c.expected);
}

TEST_F(ScrollableTextTest, Height_GrowsWithTheLinesBeyondAPage) {
    Build(100);
    // An empty log is already one page high, ten lines of 10, in place of the 50 it was built
    // with.
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(text->transform)->GetRect().height, 10 * 10);
    log->fontSizeScale = {1, 1.5f};
    // Each message is shorter than ten characters and stays on one line, so 25 lines of 15 make
    // 375.
    for (int i = 0; i < 25; ++i) log->Append("line " + std::to_string(i));
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(text->transform)->GetRect().height, 25 * 1.5f * 10);
    // The bare calculation has no one-page minimum: four lines give 60.
    EXPECT_FLOAT_EQ(log->GetTargetHeight(4), 4 * 1.5f * 10);

    // Moved away from 1 so that the reset by ClearMessage shows.
    bar->SetValue(0.2f);
    log->ClearMessage();
    EXPECT_TRUE(log->messages.empty());
    EXPECT_EQ(text->text, "");
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(text->transform)->GetRect().height, 10 * 1.5f * 10);
}

TEST_F(ScrollableTextTest, WidthBelowOneCharacter_KeepsLinesWhole) {
    Build(5);
    // 5 / 10 truncates to 0. Cutting by zero characters would never use up the line, so only the
    // message's own newlines split it.
    EXPECT_EQ(log->widthCharLimit, 0);
    log->Append("a line that cannot be cut\nand another");
    EXPECT_EQ(log->messages, (Strings{White("a line that cannot be cut"), White("and another")}));
    // Wider now: the next frame measures again and later lines wrap at the new width.
    static_cast<RectTransform*>(text->transform)->sizeDelta = {40, 50};
    Step();
    EXPECT_EQ(log->widthCharLimit, 4);
    log->Append("abcdef");
    EXPECT_EQ(log->nowMessage, (Strings{White("abcd"), White("    ef")}));
}

TEST_F(ScrollableTextTest, Append_CutsByCharacterNotByte) {
    Build(30);
    // Each letter takes two bytes, so cutting after three bytes would split the second one.
    log->Append("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");  // four letters é
    EXPECT_EQ(log->messages, (Strings{White("\xC3\xA9\xC3\xA9\xC3\xA9"), White("    \xC3\xA9")}));
}

}  // namespace
