// Text fields: a tap focuses one, typed characters go in at the end, Backspace takes out the last
// character (a whole one, however many bytes), Return submits and lets go, a tap elsewhere ends the
// edit; the caret blinks while focused and the placeholder shows while the field is empty and idle.
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Drives a text field through simulated clicks, typed characters and key presses, then checks its
// text, focus, caret and events. SetUp builds a field with a text and a placeholder child, and a
// second image to tap on. The three listeners write into one shared list, so a test can compare
// both the reported values and their order. The helpers Type and Press run the frames in which the
// field takes in the input, while a bare SimulateClick needs a later Step before its effect is
// checked.
class InputFieldTest : public testing_support::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        Canvas* canvas = MakeCanvas();
        Image* box = MakeImage("Field", canvas->transform, {}, {300, 40});
        // The box stays inactive until the text, the placeholder and the listeners are set, so the
        // field first becomes active fully wired.
        box->gameObject->SetActive(false);
        shown = MakeRect("Text", box->transform, {}, {280, 30})->gameObject->AddComponent<Text>();
        hint = MakeRect("Placeholder", box->transform, {}, {280, 30})->gameObject->AddComponent<Text>();
        hint->text = "Mail address";
        field = box->gameObject->AddComponent<InputField>();
        field->textComponent = shown;
        field->placeholder = hint;
        field->onValueChanged.AddListener([this](const std::string& v) { events.push_back("changed " + v); });
        field->onSubmit.AddListener([this](const std::string& v) { events.push_back("submit " + v); });
        field->onEndEdit.AddListener([this](const std::string& v) { events.push_back("end " + v); });
        box->gameObject->SetActive(true);
        elsewhere = MakeImage("Elsewhere", canvas->transform, {0, 200}, {300, 40})->gameObject;
        Step();
    }
    void Type(const std::string& text) {
        Input::AddInputString(text);
        Step();
    }
    // Down for one frame and up for the next, so that a second Press of the same key starts from a
    // released key.
    void Press(const std::string& key) {
        Input::PressKey(key, true);
        Step();
        Input::PressKey(key, false);
        Step();
    }

    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* hint = nullptr;
    GameObject* elsewhere = nullptr;
    std::vector<std::string> events;
};

TEST_F(InputFieldTest, TapTypeEraseAndSubmit) {
    EXPECT_TRUE(hint->Enabled()) << "empty and idle: the placeholder shows";
    Type("ignored");
    EXPECT_EQ(field->text, "") << "typing reaches only a focused field";

    EventSystem::SimulateClick(field->gameObject);
    Step();
    EXPECT_TRUE(field->IsFocused());
    EXPECT_FALSE(hint->Enabled()) << "focused: the placeholder goes";
    EXPECT_EQ(shown->text, "|") << "the caret shows at once";
    Type("gam");
    // The last two bytes are one character in UTF-8; erasing a single byte would leave half of it
    // behind.
    Type("es\xc3\xa9");
    EXPECT_EQ(field->text, "games\xc3\xa9");
    Press("Backspace");
    EXPECT_EQ(field->text, "games") << "the whole two-byte character goes";
    EXPECT_EQ(shown->text, "games|");
    StepSeconds(0.6);
    // The bar belongs to the shown text alone; field->text never contains it.
    EXPECT_EQ(shown->text, "games") << "the caret blinks";
    StepSeconds(0.5);
    EXPECT_EQ(shown->text, "games|");

    Press("Return");
    EXPECT_FALSE(field->IsFocused()) << "a submit lets go";
    EXPECT_EQ(shown->text, "games");
    EXPECT_FALSE(hint->Enabled()) << "not empty: no placeholder";
    // One change is reported per Type call, not per character, and the submit comes before the end
    // of the edit.
    EXPECT_EQ(events, (std::vector<std::string>{"changed gam", "changed games\xc3\xa9", "changed games", "submit games",
                                                "end games"}));
    Type("x");
    EXPECT_EQ(field->text, "games");
}

TEST_F(InputFieldTest, TapElsewhereEndsTheEditAndTheTextIsKeptAsTyped) {
    field->characterLimit = 6;
    EventSystem::SimulateClick(field->gameObject);
    // Without the tab and the line break nine characters are left, and the limit cuts them to six.
    // Cutting first would keep only "<b>ab".
    Type("<b>a\tb\ncdef");
    EXPECT_EQ(field->text, "<b>abc") << "control characters left out, then the limit of six";
    EXPECT_FALSE(shown->supportRichText) << "a typed tag shows as typed";
    // Drops the change event from typing, so the comparison below also proves that a tap elsewhere
    // does not submit.
    events.clear();
    EventSystem::SimulateClick(elsewhere);
    Step();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(events, (std::vector<std::string>{"end <b>abc"}));

    EventSystem::SimulateClick(field->gameObject);
    // The field holds six characters, so the seventh press meets an empty text.
    for (int i = 0; i < 7; ++i) Press("Backspace");
    EXPECT_EQ(field->text, "") << "and one more on an empty field does nothing";
    EventSystem::SimulateClick(elsewhere);
    Step();
    EXPECT_TRUE(hint->Enabled()) << "emptied and idle: the placeholder is back";
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoFocus) {
    field->SetInteractable(false);
    EventSystem::SimulateClick(field->gameObject);
    Type("abc");
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(field->text, "");
}

}  // namespace
