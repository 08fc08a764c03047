// Rich-text colour, bold and italic tags split into runs; anything else stays literal.
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Checks how tagged text becomes styled runs, and what of it is shown and measured. ParseRichText
// turns a string and a base colour into runs, which are compared with a table, while StripRichText
// gives the visible characters alone. The Text tests then check that the component applies its own
// colour, its rich-text switch and a measurer to the same kind of input. The measurer is static,
// so the test that sets it also takes it out.
struct Expected {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
};

TEST(RichText_Parse, SplitsTextIntoStyledRuns) {
    const Color base{0.2f, 0.2f, 0.2f, 1};
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    struct Case {
        std::string input;
        std::vector<Expected> runs;
    };
    // Closing a nested colour returns to the outer one, and an unclosed tag lasts to the end. A
    // tag that is not accepted stays in the text together with its closing tag, and still makes a
    // single run. Tags around nothing make no run at all.
    const std::vector<Case> cases = {
        {"plain", {{"plain", base}}},
        {"", {}},
        {"a<color=#FF0000>b</color>c", {{"a", base}, {"b", red}, {"c", base}}},
        {"<color=red>x</color>", {{"x", red}}},
        {"<color=RED>x</color>", {{"x", red}}},
        {"<color=\"blue\">x</color>", {{"x", blue}}},
        {"<color=#00FF0080>x</color>", {{"x", {0, 1, 0, 128 / 255.0f}}}},
        {"<color=red>a<color=blue>b</color>c</color>", {{"a", red}, {"b", blue}, {"c", red}}},
        {"<color=red>abc", {{"abc", red}}},
        {"a</color>b", {{"a</color>b", base}}},
        {"<color=nothex>x</color>", {{"<color=nothex>x</color>", base}}},
        {"<color=#12345>x</color>", {{"<color=#12345>x</color>", base}}},
        {"<u>x</u>", {{"<u>x</u>", base}}},
        {"<color=red", {{"<color=red", base}}},
        {"1 < 2 > 0", {{"1 < 2 > 0", base}}},
        {"<b>bold</b> <i>it</i>", {{"bold", base, true}, {" ", base}, {"it", base, false, true}}},
        {"<b><color=red>x</color></b>", {{"x", red, true}}},
        {"<color=red></color>", {}},
    };
    for (const Case& c : cases) {
        auto runs = ParseRichText(c.input, base);
        // Stops the test on a different count, since the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.input;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.input;
            EXPECT_EQ(runs[i].color, c.runs[i].color) << c.input << " run " << i;
            EXPECT_EQ(runs[i].bold, c.runs[i].bold) << c.input;
            EXPECT_EQ(runs[i].italic, c.runs[i].italic) << c.input;
        }
    }
}

TEST(RichText_Parse, TagColoursKeepTheBaseAlpha) {
    auto runs = ParseRichText("<color=#FFFFFF80>a</color>b", Color(0, 0, 0, 0.5f));
    ASSERT_EQ(runs.size(), 2u);
    // Alphas are multiplied: 128 / 255 times 0.5 is about 0.25. After the closing tag the base
    // alpha of 0.5 is back.
    EXPECT_NEAR(runs[0].color.a, 0.5f * 128 / 255.0f, 1e-4f);
    EXPECT_NEAR(runs[1].color.a, 0.5f, 1e-6f);
}

TEST(RichText_Strip, LeavesWhatShows) {
    EXPECT_EQ(StripRichText("Score: <color=#FFCC00>120</color> <b>pts</b>"), "Score: 120 pts");
    EXPECT_EQ(StripRichText("a</color>b"), "a</color>b");
}

class TextTest : public testing_support::UIFixture {};

TEST_F(TextTest, Runs_UseTheFinalColourAndHonourTheRichTextSwitch) {
    auto* canvas = MakeCanvas();
    auto* text = MakeRect("Label", canvas->transform, {}, {200, 40})->gameObject->AddComponent<Text>();
    text->text = "Hi <color=red>you</color>";
    text->color = Color(1, 1, 1, 0.5f);
    auto runs = text->Runs();
    ASSERT_EQ(runs.size(), 2u);
    // The tag replaces red, green and blue, while the alpha still comes from the component's
    // colour.
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(text->DisplayText(), "Hi you");
    text->supportRichText = false;
    runs = text->Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "Hi <color=red>you</color>");
}

TEST_F(TextTest, PreferredSize_ComesFromThePluggedMeasurer) {
    auto* canvas = MakeCanvas();
    auto* text = MakeRect("Label", canvas->transform, {}, {200, 40})->gameObject->AddComponent<Text>();
    text->text = "<b>ab</b>\nc";
    text->fontSize = 20;
    Vector2 estimate = text->PreferredSize();
    // Without a measurer the size is estimated: the longest line has two characters, 2 * 0.55 * 20
    // = 22, and two lines are 2 * 1.15 * 20 = 46 high. The tags add no width.
    EXPECT_NEAR(estimate.x, 2 * 0.55f * 20, 1e-3f);
    EXPECT_NEAR(estimate.y, 2 * 1.15f * 20, 1e-3f);
    std::string measured;
    Text::SetMeasurer([&](const std::string& plain, int size) {
        measured = plain;
        return Vector2{static_cast<float>(size), 7};
    });
    EXPECT_EQ(text->PreferredSize(), (Vector2{20, 7}));
    // The measurer gets the text without its tags but with the line break, so it has to handle
    // several lines itself.
    EXPECT_EQ(measured, "ab\nc");
    // The lambda holds a reference to a local variable, so it must be gone before this test
    // returns.
    Text::SetMeasurer(nullptr);
}

}  // namespace
