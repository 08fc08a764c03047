/*
 * Types into a text field as a player would: a simulated tap gives it focus, Backspace presses
 * clear the old text, and the new text arrives as input. The step callback runs after each event
 * so that the engine handles it before the next; Enter adds a Return press once typing has
 * succeeded.
 */
#include "tests/support/field_typing.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"

namespace testing_support {

void FieldTyping::Press(const std::string& key) const {
    engine::Input::PressKey(key, true);
    step_();
    engine::Input::PressKey(key, false);
    step_();
}

bool FieldTyping::TypeInto(engine::GameObject* field, const std::string& text) const {
    auto* input = field ? field->GetComponent<engine::InputField>() : nullptr;
    EXPECT_NE(input, nullptr) << "no text field to type into";
    if (!input) return false;
    engine::EventSystem::SimulateClick(field);
    step_();
    step_();
    EXPECT_TRUE(input->IsFocused()) << field->Name() << " was not focused by a tap";
    if (!input->IsFocused()) return false;
    // The starting length limits the presses, so the loop ends even if Backspace removes nothing,
    // and it stops early once the field is empty.
    for (size_t left = input->GetText().size(); left > 0 && !input->GetText().empty(); --left) Press("Backspace");
    engine::Input::AddInputString(text);
    step_();
    return true;
}

bool FieldTyping::Enter(engine::GameObject* field, const std::string& text) const {
    if (!TypeInto(field, text)) return false;
    Press("Return");
    return true;
}

}  // namespace testing_support
