/*
 * Edits one line of UTF-8 text while the field is focused and mirrors it into a text component.
 * Selection events turn focus on and off, and OnUpdateSelected applies a frame's typing, Backspace
 * and Return in that order. Changes to the value end in Show, which derives the placeholder's
 * state and the displayed string from text, focus and time. The caret exists only in the displayed
 * string, never in text.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace engine {

ENGINE_REGISTER(InputField)

void InputField::Reflect(TypeBuilder<InputField>& t) {
    t.Field("text", &InputField::text)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onSubmit", &InputField::onSubmit)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("SetText", &InputField::SetText)
        .Method("SetTextWithoutNotify", &InputField::SetTextWithoutNotify);
}

namespace {

// The caret is shown for this long, then hidden for as long.
constexpr double kCaretHalfPeriodSeconds = 0.5;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx; the others start a
// character.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (char c : text) count += IsContinuationByte(c) ? 0 : 1;
    return count;
}

}  // namespace

void InputField::SetText(const std::string& value) {
    // Setting the same value again raises no event.
    if (value == text) return;
    text = value;
    // The display is updated first, so listeners find it matching the new text.
    Show();
    onValueChanged.Invoke(text);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    text = value;
    Show();
}

void InputField::Awake() {
    Selectable::Awake();
    // What is typed shows as typed: a "<b>" in an address is not markup.
    if (Text* shown = textComponent.Get()) shown->supportRichText = false;
    Show();
}

void InputField::OnDisable() {
    // Focus goes without onEndEdit, and a deselect that arrives later returns early because
    // focused_ is already false.
    focused_ = false;
    Selectable::OnDisable();
    Show();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    // Runs each frame to make the caret blink, and also picks up text written straight to the
    // public field.
    Show();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    // A field that is not interactable can be selected but does not gain focus.
    if (!IsInteractable()) return;
    focused_ = true;
    // The blink is timed from here, so the caret starts visible; unscaled time keeps it
    // independent of the game's time scale.
    focusedAt_ = Time::unscaledTime;
    Show();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    if (!focused_) return;
    focused_ = false;
    Show();
    onEndEdit.Invoke(text);
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!focused_ || !IsInteractable()) return;
    std::string edited = text;
    // One line: control characters (a pasted line break, a tab) are left out.
    size_t count = CharacterCount(edited);
    const std::string& typed = Input::InputString();
    // Goes by whole characters, so the limit never splits a multi-byte one. Once the limit is
    // reached, further characters are skipped, but existing text that is already longer is not
    // cut.
    for (size_t i = 0; i < typed.size();) {
        size_t length = 1;
        while (i + length < typed.size() && IsContinuationByte(typed[i + length])) ++length;
        const auto first = static_cast<unsigned char>(typed[i]);
        if (first >= 0x20 && first != 0x7F &&
            (characterLimit <= 0 || count < static_cast<size_t>(characterLimit))) {
            edited.append(typed, i, length);
            ++count;
        }
        i += length;
    }
    if (Input::GetKeyDown("Backspace") && !edited.empty()) {
        // Steps back to the character's first byte: in "aé", bytes 61 C3 A9, cut goes from 2 to 1
        // and "a" remains.
        size_t cut = edited.size() - 1;
        while (cut > 0 && IsContinuationByte(edited[cut])) --cut;
        edited.erase(cut);
    }
    if (edited != text) {
        // The caret shows at once after each change.
        focusedAt_ = Time::unscaledTime;
        SetText(edited);
    }
    // Comes after SetText, so a submit includes characters typed in the same frame.
    if (Input::GetKeyDown("Return") || Input::GetKeyDown("KeypadEnter")) {
        onSubmit.Invoke(text);
        // A listener may have moved the selection during onSubmit; only this field's own selection
        // is cleared.
        if (EventSystem::Current().CurrentSelectedGameObject() == gameObject)
            EventSystem::Current().SetSelectedGameObject(nullptr);
    }
}

void InputField::Show() {
    const bool empty = text.empty();
    if (Graphic* hint = placeholder.Get()) {
        if (hint->Enabled() != (empty && !focused_)) hint->SetEnabled(empty && !focused_);
    }
    Text* shown = textComponent.Get();
    if (!shown) return;
    // With a period of 1 second, 1.2 seconds after focus leaves 0.2 and shows the caret, while 0.7
    // hides it.
    const bool caret = focused_ && std::fmod(Time::unscaledTime - focusedAt_, 2 * kCaretHalfPeriodSeconds) <
                                       kCaretHalfPeriodSeconds;
    // Compared in place: this runs every frame, and a new string a frame would be an allocation.
    const std::string& now = shown->text;
    // The length check tells the caret from a '|' that belongs to the text.
    const bool same =
        caret ? now.size() == text.size() + 1 && now.back() == '|' && now.compare(0, text.size(), text) == 0
              : now == text;
    if (!same) shown->SetText(caret ? text + "|" : text);
}

}  // namespace engine
