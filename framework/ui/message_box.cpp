/*
 * Shows one shared message box and routes its button clicks to the caller's callbacks. The static
 * functions for messages get the box from Instance(), which caches it in _instance, and pass texts
 * and callbacks to Show(), which picks the layout and stores the callbacks in the action members.
 * Awake() connects the buttons to OnButtonClick(), which compares the sender with each button and
 * runs the action of the one that matches. A click does not close the box by itself;
 * CloseMessageBox() has to be called for that.
 */
#include "framework/ui/message_box.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace {

// Null counts as going, so a box without an object is turned down in the same way as one that is
// about to be destroyed.
bool IsGoing(const engine::Object* object) { return !object || object->IsDestroyRequested(); }

// A box closed in this frame still exists until the frame ends; it must not be handed out again.
bool Usable(const MessageBox* box) { return box && !IsGoing(box) && !IsGoing(box->gameObject); }

void SetButtonShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject->SetActive(shown);
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

ENGINE_REGISTER(MessageBox)
void MessageBox::Reflect(engine::TypeBuilder<MessageBox>& t) {
    // The four action callbacks are not registered; Show() sets them in code.
    t.Field("okButton", &MessageBox::okButton)
        .Field("okButtonText", &MessageBox::okButtonText)
        .Field("yesButton", &MessageBox::yesButton)
        .Field("yesButtonText", &MessageBox::yesButtonText)
        .Field("noButton", &MessageBox::noButton)
        .Field("noButtonText", &MessageBox::noButtonText)
        .Field("cancelButton", &MessageBox::cancelButton)
        .Field("messageText", &MessageBox::messageText)
        .Field("rateText", &MessageBox::rateText)
        .Field("messageBoxRoot", &MessageBox::messageBoxRoot)
        .Field("starRoot", &MessageBox::starRoot)
        .Method("OnButtonClick", &MessageBox::OnButtonClick)
        .Method("CloseMessageBox", &MessageBox::CloseMessageBox);
}

void MessageBox::Awake() {
    // The listener tests both refs before it uses them, so a click that arrives after the box or
    // the button is gone does nothing.
    engine::Ref<MessageBox> self = this;
    for (engine::Button* button : {okButton.Get(), yesButton.Get(), noButton.Get(), cancelButton.Get()}) {
        if (!button) continue;
        engine::Ref<engine::Button> pressed = button;
        button->onClick.AddListener([self, pressed] {
            if (self && pressed) self->OnButtonClick(pressed.Get());
        });
    }
}

// Tries the cached box, then a usable one among the loaded objects, then a fresh copy of the
// prefab. The result can be null, so callers test it.
MessageBox* MessageBox::Instance() {
    if (Usable(_instance.Get())) return _instance.Get();
    // Cleared before the search, so that a failed load does not leave a reference to a box that is
    // going away.
    _instance = nullptr;
    for (MessageBox* box : engine::FindObjectsOfType<MessageBox>()) {
        if (Usable(box)) {
            _instance = box;
            return box;
        }
    }
    auto* prefab = engine::Resources::Load<engine::GameObject>(kResourceName);
    engine::GameObject* made = prefab ? engine::Instantiate(prefab) : nullptr;
    MessageBox* box = made ? made->GetComponent<MessageBox>() : nullptr;
    if (!box) {
        engine::Log::Error(std::string("No MessageBox in the scene and none made from the resource ") + kResourceName);
        // A copy without the component cannot serve as a box and would otherwise stay in the
        // scene.
        if (made) engine::Destroy(made);
        return nullptr;
    }
    _instance = box;
    return box;
}

// The empty `no` text selects the one-button layout, in which Show() puts the yes text and
// callback on the ok button.
void MessageBox::ShowTip(const std::string& message, const std::string& ok, Callback okCallBackAction) {
    if (MessageBox* box = Instance()) box->Show(message, ok, std::move(okCallBackAction), "", nullptr, nullptr);
}

void MessageBox::ShowYesNoDialog(const std::string& message, const std::string& yes, Callback yesCallBackAction,
                                 const std::string& no, Callback noCallBackAction) {
    if (MessageBox* box = Instance())
        box->Show(message, yes, std::move(yesCallBackAction), no, std::move(noCallBackAction), nullptr);
}

void MessageBox::ShowOptions(const std::string& message, const std::string& option1, Callback option1CallBackAction,
                             const std::string& option2, Callback option2CallBackAction,
                             Callback cancelCallBackAction) {
    if (MessageBox* box = Instance())
        box->Show(message, option1, std::move(option1CallBackAction), option2, std::move(option2CallBackAction),
                  std::move(cancelCallBackAction));
}

// Swaps the message part for the star part; the button actions and the active state of the box's
// own object stay as they are.
void MessageBox::ShowRatepanel(const std::string& ratestring) {
    MessageBox* box = Instance();
    if (!box) return;
    SetLabel(box->rateText, "Show your love by giving " + ratestring + " 5 stars! Or tell us what do you think.");
    if (box->messageBoxRoot) box->messageBoxRoot->SetActive(false);
    if (box->starRoot) box->starRoot->SetActive(true);
}

void MessageBox::Show(const std::string& message, const std::string& yes, Callback yesCallBackAction,
                      const std::string& no, Callback noCallBackAction, Callback closeCallBackAction) {
    SetLabel(messageText, message);
    // Tested before the move below, because a moved-from std::function is left in an unspecified
    // state.
    SetButtonShown(cancelButton, static_cast<bool>(closeCallBackAction));
    cancelAction = std::move(closeCallBackAction);
    if (no.empty()) {
        SetButtonShown(noButton, false);
        SetButtonShown(yesButton, false);
        // The unused actions are cleared as well, so that callbacks from an earlier two-button
        // message are released and cannot run for this one.
        noAction = nullptr;
        yesAction = nullptr;
        SetButtonShown(okButton, true);
        SetLabel(okButtonText, yes);
        okAction = std::move(yesCallBackAction);
    } else {
        SetButtonShown(noButton, true);
        SetLabel(noButtonText, no);
        noAction = std::move(noCallBackAction);
        SetButtonShown(yesButton, true);
        SetLabel(yesButtonText, yes);
        yesAction = std::move(yesCallBackAction);
        SetButtonShown(okButton, false);
        okAction = nullptr;
    }
    // Comes last, so the box is activated with its texts, buttons and actions already in place.
    gameObject->SetActive(true);
}

// The remaining checks still run after a callback has closed the box. That works because Destroy()
// leaves the object in place until the frame ends.
void MessageBox::OnButtonClick(engine::Object* evt) {
    InvokeAction(evt, okButton.Get(), okAction);
    InvokeAction(evt, yesButton.Get(), yesAction);
    InvokeAction(evt, noButton.Get(), noAction);
    InvokeAction(evt, cancelButton.Get(), cancelAction);
}

// Returns true on every path, so the result does not tell whether the action ran.
bool MessageBox::InvokeAction(engine::Object* evt, engine::Button* targetButton, const Callback& targetAction) {
    if (!evt || !targetButton || !targetAction) return true;
    if (evt != targetButton && evt != targetButton->gameObject) return true;
    // A copy runs, so the callback may show new content on this box (replacing the actions).
    Callback action = targetAction;
    action();
    return true;
}

void MessageBox::CloseMessageBox() {
    // Only the cached box clears the cache; closing another one leaves the current box in use.
    if (_instance.Get() == this) _instance = nullptr;
    engine::Destroy(gameObject);
}
