#pragma once
#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Text;

using UIEventString = BasicUIEvent<std::string>;

// A one-line text entry. A tap focuses it (it becomes the selected object); while focused, the
// characters typed (Input::InputString) go in at the end, Backspace takes the last one out and
// Return (or the keypad's Enter) submits and lets go, as does a press anywhere else. `textComponent`
// shows the text as typed (no rich text) with a blinking caret while focused; `placeholder` shows
// instead while the field is empty and not focused.
class InputField : public Selectable, public IUpdateSelectedHandler {
    ENGINE_COMPONENT(InputField, Selectable)
public:
    std::string text;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // in characters; 0 for none
    UIEventString onValueChanged;
    UIEventString onSubmit;   // Return pressed
    UIEventString onEndEdit;  // focus lost, by a submit or otherwise

    const std::string& GetText() const { return text; }
    // Notifies onValueChanged when the text changes.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    bool IsFocused() const { return focused_; }

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;

private:
    void Show();

    bool focused_ = false;
    double focusedAt_ = 0;
};

}  // namespace engine
