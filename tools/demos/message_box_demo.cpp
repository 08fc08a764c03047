/*
 * Each handler opens one box through MessageBox, and the button callbacks lead back to Tip, which
 * opens a plain tip to name the answer.
 */
#include "tools/demos/message_box_demo.h"

#include "engine/core/reflection.h"
#include "framework/ui/message_box.h"

ENGINE_REGISTER(MessageBoxDemo)
void MessageBoxDemo::Reflect(engine::TypeBuilder<MessageBoxDemo>& t) {
    t.Method("ShowOkTip", &MessageBoxDemo::ShowOkTip)
        .Method("ShowYesNo", &MessageBoxDemo::ShowYesNo)
        .Method("ShowOption", &MessageBoxDemo::ShowOption)
        .Method("ShowMessage", &MessageBoxDemo::ShowMessage);
}

void MessageBoxDemo::ShowOkTip() {
    MessageBox::ShowTip("this is a tip!", "Get it", [] { Tip("You click Ok"); });
}

void MessageBoxDemo::ShowYesNo() {
    MessageBox::ShowYesNoDialog(
        "Do you want to have a test!", "Yes", [] { Tip("You click Yes"); }, "No",
        [] { Tip("You click No"); });
}

void MessageBoxDemo::ShowOption() {
    // The third callback has no button label paired with it; its text reports giving up, not a
    // choice.
    MessageBox::ShowOptions(
        "Which one would you choose?", "Die", [] { Tip("You choose Die"); }, "Live",
        [] { Tip("You choose Live"); }, [] { Tip("You just give up!"); });
}

// With no callback the chain ends here, after the second box at the latest.
void MessageBoxDemo::Tip(const std::string& text) { MessageBox::ShowTip(text, "Get it", nullptr); }
